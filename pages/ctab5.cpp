// CTab5: the Verhulst page's grid, forecast-count field and plot painting.
#include "ctab5.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "plot_picture.h"
#include "verhulst_model.h"
#include "verhulst_plot.h"

bool CTab5::OnInitDialog() {
    CreateMainGrid(QRect(QPoint(30, 300), QPoint(675 - 1, 345 - 1)), 1, 15);
    InitParamEdit(2, L"1");
    return true;
}

void CTab5::paintEvent(QPaintEvent* event) {
    ModelPage::paintEvent(event);
    const auto* model = dynamic_cast<const VerhulstModel*>(Model());
    QPainter painter(this);
    DrawVerhulstPlot(painter, model ? model->m_n : 0, model ? model->m_values : nullptr);
}

void CTab5::contextMenuEvent(QContextMenuEvent* event) {
    if (!VerhulstPlotArea().contains(event->pos())) return ModelPage::contextMenuEvent(event);
    const auto* model = dynamic_cast<const VerhulstModel*>(Model());
    QMenu* menu = CreatePlotMenu(this, model ? model->m_n : 0, model ? model->m_values : nullptr);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CTab5::DrawPlotNow() { repaint(); }
