// CTab2: the superiority analysis (mother and child grids) page (dialog 130).
#pragma once

#include "qt_model_page.h"

class CTab2 : public QtModelPage {
public:
    CTab2() : QtModelPage("superiority") {}
    bool OnInitDialog() override;
};
