// CTab5: the Verhulst page's grid, forecast-count field and plot painting.
#include "ctab5.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "compare_entry.h"
#include "plot_picture.h"
#include "verhulst_plot.h"

bool CTab5::OnInitDialog() {
    CreateMainGrid(QRect(QPoint(30, 300), QPoint(675 - 1, 345 - 1)));
    // Its one row under the plot: a larger page widens it.
    KeepGridHeight();
    InitParamEdit();
    InstallGridCompareEntry(this);
    return true;
}

void CTab5::paintEvent(QPaintEvent* event) {
    QtModelPage::paintEvent(event);
    const PlotSeries series = PlotValues();
    QPainter painter(this);
    DrawVerhulstPlot(painter, series.n, series.values);
}

void CTab5::contextMenuEvent(QContextMenuEvent* event) {
    if (!VerhulstPlotArea().contains(event->pos())) return QtModelPage::contextMenuEvent(event);
    const PlotSeries series = PlotValues();
    QMenu* menu = CreatePlotMenu(this, series.n, series.values);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CTab5::DrawPlotNow() { repaint(); }
