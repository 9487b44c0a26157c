// Round axis steps and bar value labels (see chart_labels.h).
#include "chart_labels.h"

#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QValueAxis>

#include <cmath>
#include <vector>

#include "charts_common.h"

void SetNiceRange(QValueAxis* axis, double lo, double hi) {
    if (!(hi > lo)) {
        lo -= 1.0;
        hi += 1.0;
    }
    const double raw = (hi - lo) / 8.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10.0;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * power >= raw - 1e-12 * power) {
            step = f * power;
            break;
        }
    const double first = std::floor(lo / step + 1e-9) * step;
    const double last = std::ceil(hi / step - 1e-9) * step;
    const int ticks = static_cast<int>(std::lround((last - first) / step)) + 1;
    int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    if (std::fabs(step / std::pow(10.0, -decimals) - std::round(step / std::pow(10.0, -decimals))) > 1e-9) ++decimals;
    axis->setRange(first, last);
    axis->setTickCount(ticks);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

namespace {

// The labels of one series, moved whenever the plot area changes.
class BarLabels : public QObject {
    Q_OBJECT
public:
    BarLabels(QChart* chart, QAbstractBarSeries* series) : QObject(chart), m_chart(chart), m_series(series) {
        const QFont font = QApplication::font();
        for (QBarSet* set : series->barSets())
            for (int i = 0; i < set->count(); ++i) {
                auto* item = new QGraphicsSimpleTextItem(Number(set->at(i)), chart);
                item->setFont(font);
                item->setZValue(10);
                m_items.push_back({item, set->at(i)});
            }
        connect(chart, &QChart::plotAreaChanged, this, [this] { Place(); });
    }

private:
    void Place() {
        const bool horizontal = qobject_cast<QHorizontalBarSeries*>(m_series) != nullptr;
        const QList<QBarSet*> sets = m_series->barSets();
        const int n = static_cast<int>(sets.size());
        const double width = m_series->barWidth();
        std::size_t at = 0;
        for (int k = 0; k < n; ++k)
            for (int i = 0; i < sets[k]->count() && at < m_items.size(); ++i, ++at) {
                auto& [item, value] = m_items[at];
                const double middle = i - width / 2 + (k + 0.5) * width / n;
                const QPointF base =
                    m_chart->mapToPosition(horizontal ? QPointF(0, middle) : QPointF(middle, 0), m_series);
                const QPointF end =
                    m_chart->mapToPosition(horizontal ? QPointF(value, middle) : QPointF(middle, value), m_series);
                const QRectF text = item->boundingRect();
                const double length = horizontal ? end.x() - base.x() : base.y() - end.y();
                // Inside the bar's end in white when it fits, else beyond it in black.
                const bool inside = length > text.width() + 8;
                item->setBrush(inside ? Qt::white : Qt::black);
                if (horizontal) {
                    item->setRotation(0);
                    const double x = inside ? end.x() - text.width() - 4 : end.x() + 4;
                    item->setPos(x, end.y() - text.height() / 2);
                } else {
                    // Turned to run up the bar, so that labels of narrow bars never touch.
                    item->setRotation(-90);
                    const double y = inside ? end.y() + 4 + text.width() : end.y() - 4;
                    item->setPos(end.x() - text.height() / 2, y);
                }
            }
    }

    QChart* m_chart;
    QAbstractBarSeries* m_series;
    std::vector<std::pair<QGraphicsSimpleTextItem*, double>> m_items;
};

}  // namespace

void AddBarValueLabels(QChart* chart, QAbstractBarSeries* series) {
    series->setLabelsVisible(false);
    new BarLabels(chart, series);
}

#include "chart_labels.moc"
