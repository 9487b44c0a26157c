// CTab3: the GM(1,1) forecasting model page (dialog 131).
#pragma once

#include "model_page.h"

class CTab3 : public ModelPage {
public:
    CTab3() : ModelPage(3, 131) {}
    bool OnInitDialog() override;
};
