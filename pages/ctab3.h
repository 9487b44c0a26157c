// CTab3: the GM(1,1) forecasting model page (dialog 131).
#pragma once

#include "qt_model_page.h"

class CTab3 : public QtModelPage {
public:
    CTab3() : QtModelPage("gm11") {}
    bool OnInitDialog() override;
};
