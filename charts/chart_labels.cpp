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

#include <algorithm>
#include <cmath>
#include <vector>

#include "charts_common.h"

namespace {

// The range an axis was asked to cover, kept so that its steps can be chosen
// again when the plot area changes size.
constexpr const char* kNiceLo = "qvNiceLo";
constexpr const char* kNiceHi = "qvNiceHi";
constexpr const char* kNiceSteps = "qvNiceSteps";

struct NiceRange {
    double first, last, step;
    int ticks, decimals;
};

// [lo, hi] widened to multiples of a round step, aiming at `target` steps.
NiceRange ComputeNiceRange(double lo, double hi, int target) {
    const double raw = (hi - lo) / target;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10.0;
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (f * power >= raw - 1e-12 * power) {
            step = f * power;
            break;
        }
    NiceRange r{std::floor(lo / step + 1e-9) * step, std::ceil(hi / step - 1e-9) * step, step, 0, 0};
    r.ticks = static_cast<int>(std::lround((r.last - r.first) / step)) + 1;
    r.decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    if (std::fabs(step / std::pow(10.0, -r.decimals) - std::round(step / std::pow(10.0, -r.decimals))) > 1e-9)
        ++r.decimals;
    // The axis places tick i at first + i (last - first) / (ticks - 1); where
    // that lands a hair below zero the label would read "-0.00", so the range
    // moves up by that hair.
    if (r.first < 0.0 && r.last > 0.0) {
        const double i0 = std::round(-r.first / step);
        for (int tries = 0; tries < 3; ++tries) {
            const double zero = r.first + (i0 * (r.last - r.first) / (r.ticks - 1));
            if (!(zero < 0.0)) break;
            r.first -= zero;
            r.last -= zero;
        }
    }
    return r;
}

}  // namespace

void SetNiceRange(QValueAxis* axis, double lo, double hi, int maxSteps) {
    if (!(hi > lo)) {
        lo -= 1.0;
        hi += 1.0;
    }
    maxSteps = std::max(1, maxSteps);
    // Widening to whole steps may add one at each end: aim lower until the
    // steps fit (eight for the default, as before).
    NiceRange r = ComputeNiceRange(lo, hi, std::min(8, maxSteps));
    for (int target = std::min(8, maxSteps) - 1; target >= 1 && maxSteps < 8 && r.ticks - 1 > maxSteps; --target)
        r = ComputeNiceRange(lo, hi, target);
    axis->setProperty(kNiceLo, lo);
    axis->setProperty(kNiceHi, hi);
    axis->setProperty(kNiceSteps, maxSteps);
    axis->setRange(r.first, r.last);
    axis->setTickCount(r.ticks);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(r.decimals));
    UseFittingNumberLabels(axis);
}

void UseFittingNumberLabels(QValueAxis* axis) {
    const double largest = std::max(std::abs(axis->min()), std::abs(axis->max()));
    // Past seven digits before the point, or with every value below a
    // thousandth, the plain form would not fit beside the plot.
    if (!(largest >= 1e7 || (largest > 0 && largest < 1e-3))) {
        if (axis->labelFormat().contains(QLatin1Char('g'))) axis->setLabelFormat(QString());
        return;
    }
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    const int digits =
        step > 0
            ? std::clamp(static_cast<int>(std::floor(std::log10(largest)) - std::floor(std::log10(step))) + 1, 2, 15)
            : 4;
    axis->setLabelFormat(QStringLiteral("%.%1g").arg(digits));
}

void FitNiceStepsToPlotArea(QChart* chart) {
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart](const QRectF& area) {
        for (QAbstractAxis* a : chart->axes()) {
            auto* axis = qobject_cast<QValueAxis*>(a);
            if (!axis || !axis->property(kNiceLo).isValid()) continue;
            const double lo = axis->property(kNiceLo).toDouble(), hi = axis->property(kNiceHi).toDouble();
            // The room one label takes along the axis, with a gap: its height
            // on a vertical axis, the wider end label on a horizontal one.
            const QFontMetricsF metrics(axis->labelsFont());
            const bool vertical = axis->orientation() == Qt::Vertical;
            const QString format = axis->labelFormat();
            const double room =
                vertical ? metrics.height() * 1.2 + 6.0
                         : std::max(metrics.horizontalAdvance(QString::asprintf(format.toLatin1().constData(), lo)),
                                    metrics.horizontalAdvance(QString::asprintf(format.toLatin1().constData(), hi))) +
                               2.0 * metrics.height();
            const double length = vertical ? area.height() : area.width();
            if (!(length > 0.0)) continue;
            const int steps = std::clamp(static_cast<int>(length / room) - 1, 1, 8);
            if (steps != axis->property(kNiceSteps).toInt()) SetNiceRange(axis, lo, hi, steps);
        }
    });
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
