// GUI-free logic of the GM(1,1) page.
#pragma once

#include "page_model.h"

class Gm11Model : public PageModel {
public:
    int PageIndex() const override { return 3; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;
};
