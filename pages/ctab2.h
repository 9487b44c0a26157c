// CTab2: the superiority analysis (mother and child grids) page (dialog 130).
#pragma once

#include "model_page.h"

class CTab2 : public ModelPage {
public:
    CTab2() : ModelPage(2, 130) {}
    bool OnInitDialog() override;
};
