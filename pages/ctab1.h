// CTab1: the absolute, relative and synthetic relational degree page (dialog 129).
#pragma once

#include "qt_model_page.h"

class CTab1 : public QtModelPage {
public:
    CTab1() : QtModelPage("incidence") {}
    bool OnInitDialog() override;
};
