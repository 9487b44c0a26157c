// A chart view whose x axis the user zooms with the mouse wheel (about the
// point under the pointer) and pans by dragging; a double click shows the
// whole range again. Labels of long numbers turn to scientific notation.
#pragma once

#include <QChartView>

class QValueAxis;

class ZoomChartView : public QChartView {
    Q_OBJECT
public:
    // `x` is the chart's x axis; the user moves within [lo, hi] and sees at
    // least `minSpan` of it.
    ZoomChartView(QChart* chart, QValueAxis* x, double lo, double hi, double minSpan, QWidget* parent = nullptr);

    // Shows [lo, hi] of the x axis, kept within the whole range.
    void ShowRange(double lo, double hi);
    // Shows the whole range.
    void Reset();
    bool Zoomed() const;
    // Zooms by `factor` (below 1: closer) about the x value `at`.
    void ZoomAbout(double at, double factor);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QValueAxis* m_x;
    double m_lo, m_hi, m_minSpan;
    bool m_dragging = false;
    double m_dragX = 0;
};
