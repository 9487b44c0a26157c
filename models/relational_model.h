// GUI-free logic of the grey relational degree page (灰关联定理1).
#pragma once

#include "page_model.h"

class RelationalModel : public PageModel {
public:
    int PageIndex() const override { return 0; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;
};
