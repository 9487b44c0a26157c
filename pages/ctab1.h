// CTab1: the absolute, relative and synthetic relational degree page (dialog 129).
#pragma once

#include "model_page.h"

class CTab1 : public ModelPage {
public:
    CTab1() : ModelPage(1, 129) {}
    bool OnInitDialog() override;
};
