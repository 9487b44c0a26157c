// GUI-free logic of the grey Verhulst page.
#pragma once

#include "page_model.h"

class VerhulstModel : public PageModel {
public:
    int PageIndex() const override { return 5; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;
};
