// CTab4: the GM(1,N) model (no parameter edit) page (dialog 132).
#pragma once

#include "model_page.h"

class CTab4 : public ModelPage {
public:
    CTab4() : ModelPage(4, 132) {}
    bool OnInitDialog() override;
};
