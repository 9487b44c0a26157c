// CTab0: the grey relational degree page (dialog 135).
#pragma once

#include "model_page.h"

class CTab0 : public ModelPage {
public:
    CTab0() : ModelPage(0, 135) {}
    bool OnInitDialog() override;
};
