// Laying a widget's charts out again for a picture (see picture_layout.h).
#include "picture_layout.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLayout>
#include <QLegend>
#include <QPainter>
#include <QScrollArea>

#include <functional>
#include <vector>

namespace {

QList<QChartView*> ViewsOf(QWidget* widget) {
    QList<QChartView*> views = widget->findChildren<QChartView*>();
    if (auto* view = qobject_cast<QChartView*>(widget)) views.prepend(view);
    return views;
}

// Every font of a chart that its texts are drawn in, each with a way to set
// it: the title, the legend, the axes' labels and titles, the bar labels
// and the value labels placed on bars.
struct FontSlot {
    QFont font;
    std::function<void(const QFont&)> set;
};

std::vector<FontSlot> FontsOf(QChart* chart) {
    std::vector<FontSlot> list;
    list.push_back({chart->titleFont(), [chart](const QFont& f) { chart->setTitleFont(f); }});
    list.push_back({chart->legend()->font(), [chart](const QFont& f) { chart->legend()->setFont(f); }});
    for (QAbstractAxis* axis : chart->axes()) {
        list.push_back({axis->labelsFont(), [axis](const QFont& f) { axis->setLabelsFont(f); }});
        list.push_back({axis->titleFont(), [axis](const QFont& f) { axis->setTitleFont(f); }});
    }
    for (QAbstractSeries* series : chart->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            for (QBarSet* set : bars->barSets())
                list.push_back({set->labelFont(), [set](const QFont& f) { set->setLabelFont(f); }});
    for (QGraphicsItem* item : chart->childItems())
        if (item->type() == QGraphicsSimpleTextItem::Type) {
            auto* text = static_cast<QGraphicsSimpleTextItem*>(item);
            list.push_back({text->font(), [text](const QFont& f) { text->setFont(f); }});
        }
    return list;
}

QFont Scaled(QFont font, double factor) {
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0) font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    return font;
}

// Lets the widget's layouts and the charts' layouts follow a new size now,
// without an event loop: resize events of hidden widgets and the posted
// layout requests are delivered here.
void LayOutNow(QWidget* widget, const QList<QChartView*>& views) {
    std::vector<QWidget*> widgets{widget};
    for (QWidget* child : widget->findChildren<QWidget*>()) widgets.push_back(child);
    for (QWidget* w : widgets) {
        if (QLayout* layout = w->layout()) layout->activate();
        QCoreApplication::sendPostedEvents(w, QEvent::LayoutRequest);
        if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent event(w->size(), QSize());
            QCoreApplication::sendEvent(w, &event);
            w->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
    }
    // A chart's plot area decides its round steps, which ask for another layout.
    for (int pass = 0; pass < 3; ++pass)
        for (QChartView* view : views) {
            QCoreApplication::sendPostedEvents(view->chart(), QEvent::LayoutRequest);
            if (QGraphicsLayout* layout = view->chart()->layout()) layout->activate();
        }
}

}  // namespace

bool HoldsCharts(const QWidget* widget) {
    return qobject_cast<const QChartView*>(widget) || !widget->findChildren<QChartView*>().isEmpty();
}

void PaintLaidOut(QWidget* widget, QPainter& painter, const QSize& size, double points) {
    const QList<QChartView*> views = ViewsOf(widget);
    // The charts' texts are the interface font, titles a proportion of it.
    const double base = QApplication::font().pointSizeF();
    const double factor = base > 0 ? points / base : 1.0;
    std::vector<FontSlot> fonts;
    for (QChartView* view : views)
        for (FontSlot& slot : FontsOf(view->chart())) fonts.push_back(std::move(slot));
    // The sizes the window's layouts ask for would stop a smaller picture.
    struct Limits {
        QWidget* widget;
        QSize minimum, maximum;
    };
    std::vector<Limits> limits;
    limits.push_back({widget, widget->minimumSize(), widget->maximumSize()});
    for (QWidget* w : widget->findChildren<QWidget*>()) limits.push_back({w, w->minimumSize(), w->maximumSize()});
    const QSize shown = widget->size();
    // A scroll area that sizes the widget to its view would size it back at once.
    QScrollArea* scroll =
        widget->parentWidget() ? qobject_cast<QScrollArea*>(widget->parentWidget()->parentWidget()) : nullptr;
    const bool resizable = scroll && scroll->widget() == widget && scroll->widgetResizable();
    if (resizable) scroll->setWidgetResizable(false);

    // A figure stands on white, not on the window's colour around the chart.
    std::vector<QBrush> grounds;
    for (QChartView* view : views) {
        grounds.push_back(view->backgroundBrush());
        view->setBackgroundBrush(Qt::white);
    }
    for (const FontSlot& slot : fonts) slot.set(Scaled(slot.font, factor));
    for (const Limits& l : limits) {
        l.widget->setMinimumSize(0, 0);
        l.widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    widget->resize(size);
    LayOutNow(widget, views);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);

    for (const FontSlot& slot : fonts) slot.set(slot.font);
    for (qsizetype i = 0; i < views.size(); ++i) views[i]->setBackgroundBrush(grounds[static_cast<std::size_t>(i)]);
    for (const Limits& l : limits) {
        l.widget->setMinimumSize(l.minimum);
        l.widget->setMaximumSize(l.maximum);
    }
    widget->resize(shown);
    if (resizable) scroll->setWidgetResizable(true);
    LayOutNow(widget, views);
}
