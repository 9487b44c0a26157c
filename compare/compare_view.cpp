// The comparison's table and chart (see compare_view.h).
#include "compare_view.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QTableWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "chart_labels.h"
#include "chart_zoom.h"
#include "charts_common.h"
#include "ui_text.h"

namespace {

const char* const kModelProperty = "compareModel";

QString Percent(double fraction) { return QString::asprintf("%.4f %%", fraction * 100); }

QColor ModelColour(int index) {
    static const QColor colours[] = {{214, 39, 40},   {255, 127, 14}, {44, 160, 44},  {148, 103, 189}, {140, 86, 75},
                                     {227, 119, 194}, {23, 190, 207}, {188, 189, 34}, {127, 127, 127}};
    return colours[index % static_cast<int>(std::size(colours))];
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& colour, Qt::PenStyle style,
                     const std::string& model) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2.0);
    pen.setStyle(style);
    series->setPen(pen);
    series->setProperty(kModelProperty, QString::fromStdString(model));
    chart->addSeries(series);
    return series;
}

void HideFromLegend(QChart* chart, QAbstractSeries* series) {
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(false);
}

QString CsvField(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The 说明 of a ranked row: with a rolling evaluation its error, which the rank follows.
QString RankNote(const CompareResult& result, const CompareRow& row) {
    if (result.options.rolling == 0) return {};
    return UiText("滚动一步预测（W = %1）平均相对误差 %2")
        .arg(result.options.rolling)
        .arg(Percent(row.rollingMeanRelativeError));
}

// A series longer than twice this opens on its last this many values.
constexpr int kFirstShown = 50;

// Whole-number ticks 1, 2, 5, 10, 20, 50 ... apart over k in [a, b]: at
// most twelve, and no more than the plot's width has room for whole labels.
void FitTicks(QChart* chart, QValueAxis* x, double a, double b) {
    const QFontMetricsF metrics(x->labelsFont());
    const double label = metrics.horizontalAdvance(QString::number(static_cast<int>(b) + 10)) + metrics.height();
    const double width = chart->plotArea().width();
    const double most = width > 0 ? std::clamp(width / label, 2.0, 12.0) : 5.0;
    double step = 1.0;
    const double factors[] = {2.0, 2.5, 2.0};
    for (int i = 0; (b - a) / step > most; ++i) step *= factors[i % 3];
    x->setTickAnchor(step > 1.0 ? 0.0 : 1.0);
    x->setTickInterval(step);
}

// The y range over k in [a, b]: the actual values shown there, widened for
// the models' lines but by at most the actual values' span on each side, so
// a model far off is cut at the edge rather than flattening every other line.
void FitValueRange(QChart* chart, QValueAxis* y, double a, double b) {
    double lo = 0, hi = 0;
    bool any = false;
    std::vector<const QLineSeries*> models;
    for (QAbstractSeries* s : chart->series()) {
        const auto* line = qobject_cast<const QLineSeries*>(s);
        if (!line) continue;
        if (!line->property(kModelProperty).toString().isEmpty()) {
            models.push_back(line);
            continue;
        }
        for (const QPointF& p : line->points())
            if (p.x() >= a && p.x() <= b) {
                lo = any ? std::min(lo, p.y()) : p.y();
                hi = any ? std::max(hi, p.y()) : p.y();
                any = true;
            }
    }
    const double span = std::max(hi - lo, 0.1 * std::abs(hi) + 1e-9);
    // Where no actual value is shown (the forecast alone), the models' lines set the range.
    const double floor = any ? lo - span : -HUGE_VAL, ceiling = any ? hi + span : HUGE_VAL;
    double shownLo = lo, shownHi = hi;
    for (const QLineSeries* line : models)
        for (const QPointF& p : line->points())
            if (p.x() >= a && p.x() <= b && std::isfinite(p.y())) {
                if (!any) {
                    shownLo = shownHi = p.y();
                    any = true;
                }
                shownLo = std::max(floor, std::min(shownLo, p.y()));
                shownHi = std::min(ceiling, std::max(shownHi, p.y()));
            }
    if (shownLo == shownHi) {
        shownLo -= 1.0;
        shownHi += 1.0;
    }
    // Round steps, as many as the plot's height has room for whole labels
    // (Qt Charts cuts a label that stands closer than its height to "...").
    const double room = QFontMetricsF(y->labelsFont()).height() * 1.2 + 6.0;
    const double height = chart->plotArea().height();
    SetNiceRange(y, shownLo, shownHi, height > 0 ? std::clamp(static_cast<int>(height / room) - 1, 1, 8) : 5);
}

}  // namespace

std::vector<const CompareRow*> TableOrder(const CompareResult& result) {
    std::vector<const CompareRow*> rows;
    for (const CompareRow& row : result.rows) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(), [](const CompareRow* a, const CompareRow* b) {
        if ((a->rank > 0) != (b->rank > 0)) return a->rank > 0;
        return a->rank > 0 && a->rank < b->rank;
    });
    return rows;
}

QString ModelTitle(const std::string& model) {
    for (const auto& [name, title] : ComparableModels())
        if (name == model) return CatalogueText(title.c_str());
    return QString::fromStdString(model);
}

QString ParametersText(const CompareRow& row) {
    QStringList parts;
    for (const auto& [name, value] : row.parameters)
        parts << QStringLiteral("%1 = %2").arg(QString::fromStdString(name), Number(value));
    return parts.join(QStringLiteral(", "));
}

void FillRankTable(QTableWidget* table, const CompareResult& result) {
    const QStringList header = {UiText("排名"),
                                UiText("模型"),
                                UiText("拟合平均相对误差"),
                                UiText("检验平均相对误差"),
                                UiText("检验 MAE"),
                                UiText("检验 RMSE"),
                                UiText("参数"),
                                UiText("说明")};
    table->clear();
    table->setColumnCount(static_cast<int>(header.size()));
    table->setHorizontalHeaderLabels(header);
    const std::vector<const CompareRow*> rows = TableOrder(result);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const CompareRow& row = *rows[static_cast<std::size_t>(r)];
        QStringList cells = {row.rank > 0 ? QString::number(row.rank) : QStringLiteral("—"), ModelTitle(row.model)};
        if (row.ok)
            cells << Percent(row.fitMeanRelativeError) << Percent(row.holdoutMeanRelativeError)
                  << Number(row.holdoutMae) << Number(row.holdoutRmse) << ParametersText(row) << RankNote(result, row);
        else
            cells << QString() << QString() << QString() << QString() << QString()
                  << QString::fromStdString(row.message);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c >= 2 && c <= 5) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (c >= 6) item->setToolTip(cells[c]);
            table->setItem(r, c, item);
        }
        table->item(r, 0)->setData(Qt::UserRole, QString::fromStdString(row.model));
        table->item(r, 1)->setToolTip(QString::fromStdString(row.model));
    }
    table->resizeColumnsToContents();
    table->setColumnWidth(6, std::min(table->columnWidth(6), 320));
}

QString RankTableText(const CompareResult& result, QChar separator) {
    const bool csv = separator == QLatin1Char(',');
    auto line = [&](const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields) out << (csv ? CsvField(f) : QString(f).replace(separator, QLatin1Char(' ')));
        return out.join(separator) + QLatin1Char('\n');
    };
    QString text =
        line({UiText("排名"), UiText("模型"), UiText("代号"), UiText("拟合平均相对误差(%)"),
              UiText("检验平均相对误差(%)"), UiText("检验MAE"), UiText("检验RMSE"), UiText("参数"), UiText("说明")});
    for (const CompareRow* row : TableOrder(result)) {
        QStringList fields = {row->rank > 0 ? QString::number(row->rank) : QString(), ModelTitle(row->model),
                              QString::fromStdString(row->model)};
        if (row->ok)
            fields << QString::asprintf("%.6f", row->fitMeanRelativeError * 100)
                   << QString::asprintf("%.6f", row->holdoutMeanRelativeError * 100) << Number(row->holdoutMae)
                   << Number(row->holdoutRmse) << ParametersText(*row) << RankNote(result, *row);
        else
            fields << QString() << QString() << QString() << QString() << QString()
                   << QString::fromStdString(row->message);
        text += line(fields);
    }
    return text;
}

QChartView* BuildCompareChart(const CompareResult& result) {
    QChart* chart = NewChart(UiText("实际数据与各模型的模拟、检验和预测数据"));
    const int n = static_cast<int>(result.actual.size());
    const int m = n - result.options.holdout;
    int h = 0;
    for (const CompareRow& row : result.rows) h = std::max(h, static_cast<int>(row.forecast.size()));

    // The hold-out span, shaded from k = m + 0.5 to n + 0.5 over the whole
    // height; added first so that every line is drawn over it.
    QAreaSeries* band = nullptr;
    if (result.options.holdout > 0 && n > 0) {
        band = new QAreaSeries;
        band->setUpperSeries(new QLineSeries(band));
        band->setLowerSeries(new QLineSeries(band));
        band->setName(UiText("检验区间"));
        band->setColor(QColor(127, 127, 127, 40));
        band->setBorderColor(Qt::transparent);
        chart->addSeries(band);
    }

    QLineSeries* actual = AddLine(chart, UiText("实际数据"), QColor(31, 119, 180), Qt::SolidLine, {});
    actual->setPointsVisible(n <= 60);
    actual->setMarkerSize(7.0);
    // Points go in as whole lists: 10,000 values appended one by one would
    // redraw the chart each time.
    QList<QPointF> points;
    for (int k = 1; k <= n; ++k) points << QPointF(k, result.actual[static_cast<std::size_t>(k - 1)]);
    actual->replace(points);
    if (!result.buffered.empty()) {
        // The series every model fitted, beside the values it was buffered from.
        QLineSeries* buffered =
            AddLine(chart, UiText("缓冲后序列"), QColor(31, 119, 180).lighter(150), Qt::DashDotLine, {});
        QList<QPointF> bufferedPoints;
        for (std::size_t i = 0; i < result.buffered.size(); ++i)
            bufferedPoints << QPointF(result.bufferedStart + static_cast<int>(i), result.buffered[i]);
        buffered->replace(bufferedPoints);
    }

    int index = 0;
    for (const CompareRow* row : TableOrder(result)) {
        if (!row->ok) continue;
        const QColor colour = ModelColour(index++);
        const QString title = ModelTitle(row->model);
        QLineSeries* fitted = AddLine(chart, title, colour, Qt::SolidLine, row->model);
        QLineSeries* holdout = AddLine(chart, title, colour, Qt::DashLine, row->model);
        QLineSeries* forecast = AddLine(chart, title, colour, Qt::DotLine, row->model);
        HideFromLegend(chart, holdout);
        HideFromLegend(chart, forecast);
        int k = row->fitStart;
        auto take = [&](const std::vector<double>& values) {
            for (double v : values) points << QPointF(k++, v);
        };
        points.clear();
        take(row->fitted);
        fitted->replace(points);
        // The hold-out line starts at the last fitted point, the forecast line
        // at the last hold-out one, so each continues the line before it.
        points = points.isEmpty() ? QList<QPointF>() : QList<QPointF>{points.back()};
        take(row->holdoutForecast);
        holdout->replace(points);
        points = points.isEmpty() ? QList<QPointF>() : QList<QPointF>{points.back()};
        take(row->forecast);
        forecast->replace(points);
    }

    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("k"));
    const int last = std::max(n + h, 2);
    x->setRange(0.5, last + 0.5);
    x->setLabelFormat(QStringLiteral("%d"));
    x->setTickType(QValueAxis::TicksDynamic);
    UseInterfaceFont(x);
    auto* y = new QValueAxis;
    UseInterfaceFont(y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    // Up to ten models with long titles: the legend stands at the side.
    chart->legend()->setAlignment(Qt::AlignRight);

    auto* view = new ZoomChartView(chart, x, 0.5, last + 0.5, 4.0);
    // Whatever part of k is shown, the ticks and the y range follow it.
    QObject::connect(x, &QValueAxis::rangeChanged, y, [chart, x, y](double a, double b) {
        FitTicks(chart, x, a, b);
        FitValueRange(chart, y, a, b);
    });
    if (band)
        QObject::connect(y, &QValueAxis::rangeChanged, band, [band, m, n](double lo, double hi) {
            band->upperSeries()->replace({QPointF(m + 0.5, hi), QPointF(n + 0.5, hi)});
            band->lowerSeries()->replace({QPointF(m + 0.5, lo), QPointF(n + 0.5, lo)});
        });
    QObject::connect(chart, &QChart::plotAreaChanged, x, [chart, x] { FitTicks(chart, x, x->min(), x->max()); });
    FitNiceStepsToPlotArea(chart);
    // A long series starts on its last values and what follows them.
    if (n > kFirstShown * 2) view->ShowRange(n - kFirstShown + 0.5, last + 0.5);
    else Q_EMIT x->rangeChanged(x->min(), x->max());
    return view;
}

void EmphasiseModel(QChartView* view, const std::string& model) {
    const QString wanted = QString::fromStdString(model);
    for (QAbstractSeries* s : view->chart()->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        const QString name = s->property(kModelProperty).toString();
        if (!line || name.isEmpty()) continue;
        QPen pen = line->pen();
        pen.setWidthF(!wanted.isEmpty() && name == wanted ? 3.5 : 2.0);
        line->setPen(pen);
    }
}
