// GUI-free logic of the absolute, relative and synthetic degree page (灰关联定理2).
#pragma once

#include "page_model.h"

class IncidenceModel : public PageModel {
public:
    int PageIndex() const override { return 1; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;
};
