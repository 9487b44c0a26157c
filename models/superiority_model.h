// GUI-free logic of the superiority analysis page (优势分析).
#pragma once

#include "page_model.h"

class SuperiorityModel : public PageModel {
public:
    int PageIndex() const override { return 2; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;
};
