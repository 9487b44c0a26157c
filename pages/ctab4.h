// CTab4: the GM(1,N) model (no parameter edit) page (dialog 132).
#pragma once

#include "qt_model_page.h"

class CTab4 : public QtModelPage {
public:
    CTab4() : QtModelPage("gm1n") {}
    bool OnInitDialog() override;
};
