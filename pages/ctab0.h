// CTab0: the grey relational degree page (dialog 135).
#pragma once

#include "qt_model_page.h"

class CTab0 : public QtModelPage {
public:
    CTab0() : QtModelPage(0) {}
    bool OnInitDialog() override;
};
