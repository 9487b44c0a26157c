// CTab0: the grey relational degree page (dialog 135), whose grid menu
// also opens the 关联分析 window with the page's table.
#pragma once

#include "qt_model_page.h"

class CTab0 : public QtModelPage {
public:
    CTab0() : QtModelPage("relational") {}
    bool OnInitDialog() override;
    // The grid's cells as tab-separated rows ("" when the grid is empty).
    QString TableText();
};
