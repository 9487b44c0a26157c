// CTab5: the grey Verhulst model page (dialog 133) with its simple plot.
#pragma once

#include "qt_model_page.h"

class CTab5 : public QtModelPage {
public:
    CTab5() : QtModelPage("verhulst") {}
    bool OnInitDialog() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Right click on the plot: "复制图片" and "保存图片…".
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Repaints the page at once (DrawPlot + UpdateWindow).
    void DrawPlotNow() override;
};
