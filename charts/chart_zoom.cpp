// Zooming and panning a chart's x axis (see chart_zoom.h).
#include "chart_zoom.h"
#include "ui_text.h"

#include <QMouseEvent>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

ZoomChartView::ZoomChartView(QChart* chart, QValueAxis* x, double lo, double hi, double minSpan, QWidget* parent)
    : QChartView(chart, parent), m_x(x), m_lo(lo), m_hi(hi), m_minSpan(std::min(minSpan, hi - lo)) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 180);
    auto tip = [this] { setToolTip(UiText("滚动鼠标滚轮缩放，按住左键拖动平移，双击显示全部")); };
    tip();
    OnUiLanguageChanged(this, tip);
}

void ZoomChartView::ShowRange(double lo, double hi) {
    double span = std::clamp(hi - lo, m_minSpan, m_hi - m_lo);
    lo = std::clamp(lo, m_lo, m_hi - span);
    m_x->setRange(lo, lo + span);
}

void ZoomChartView::Reset() { m_x->setRange(m_lo, m_hi); }

bool ZoomChartView::Zoomed() const { return m_x->min() > m_lo || m_x->max() < m_hi; }

void ZoomChartView::ZoomAbout(double at, double factor) {
    const double lo = m_x->min(), hi = m_x->max();
    at = std::clamp(at, lo, hi);
    ShowRange(at - (at - lo) * factor, at + (hi - at) * factor);
}

void ZoomChartView::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y();
    if (steps == 0) return QChartView::wheelEvent(event);
    const double at = chart()->mapToValue(event->position()).x();
    ZoomAbout(at, std::pow(0.8, steps / 120.0));
    event->accept();
}

void ZoomChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && chart()->plotArea().contains(event->position())) {
        m_dragging = true;
        m_dragX = event->position().x();
        setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void ZoomChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) return QChartView::mouseMoveEvent(event);
    const double width = chart()->plotArea().width();
    if (width <= 0) return;
    const double shift = (event->position().x() - m_dragX) / width * (m_x->max() - m_x->min());
    m_dragX = event->position().x();
    ShowRange(m_x->min() - shift, m_x->max() - shift);
    event->accept();
}

void ZoomChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        unsetCursor();
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

void ZoomChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    Reset();
    event->accept();
}
