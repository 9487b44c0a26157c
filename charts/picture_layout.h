// A widget's charts drawn at another size than the window shows them: the
// widget is laid out again at that size with its charts' texts at a set
// point size, painted, and given back its own size and fonts, all before the
// window paints again. Axis titles, labels and legends so keep their size in
// points whatever the window's size was.
#pragma once

#include <QSize>

class QPainter;
class QWidget;

// True when `widget` is or holds a chart, whose layout follows its size
// (tables and painted pictures are scaled instead).
bool HoldsCharts(const QWidget* widget);

// Paints `widget` laid out at `size` logical pixels, the charts' interface-font
// texts at `points` (titles keep their proportion to them).
void PaintLaidOut(QWidget* widget, QPainter& painter, const QSize& size, double points);
