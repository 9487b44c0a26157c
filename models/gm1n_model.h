// GUI-free logic of the GM(1,N) page.
#pragma once

#include "page_model.h"

class Gm1nModel : public PageModel {
public:
    int PageIndex() const override { return 4; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;
};
