// Forecasting report views: the series chart, the residual bars and the checks.
#include "charts_forecast.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLineSeries>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

#include "chart_labels.h"
#include "charts_common.h"
#include "qt_string.h"
#include "ui_text.h"

namespace {

QLineSeries* AddLine(QChart* chart, const QString& name, const QColor& color, Qt::PenStyle style) {
    auto* series = new QLineSeries;
    series->setName(name);
    QPen pen(color);
    pen.setWidthF(2.0);
    pen.setStyle(style);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

// A value axis over [lo, hi] with round ticks.
QValueAxis* NiceAxis(double lo, double hi) {
    auto* axis = new QValueAxis;
    SetNiceRange(axis, lo, hi);
    UseInterfaceFont(axis);
    return axis;
}

QWidget* SeriesChart(const ForecastResult& r) {
    const int n = static_cast<int>(std::min(r.actual.size(), r.fitted.size()));
    const int m = static_cast<int>(r.forecast.size());
    QChart* chart = NewChart(UiText("实际数据、模拟数据与预测数据"));
    QLineSeries* actual = AddLine(chart, UiText("实际数据"), QColor(31, 119, 180), Qt::SolidLine);
    actual->setPointsVisible(true);
    actual->setMarkerSize(7.0);
    QLineSeries* fitted = AddLine(chart, UiText("模拟数据"), QColor(214, 39, 40), Qt::SolidLine);
    QLineSeries* forecast = AddLine(chart, UiText("预测数据"), QColor(255, 127, 14), Qt::DashLine);

    double lo = 0.0, hi = 0.0;
    bool any = false;
    auto widen = [&](double v) {
        lo = any ? std::min(lo, v) : v;
        hi = any ? std::max(hi, v) : v;
        any = true;
    };
    for (int k = 1; k <= n; ++k) {
        actual->append(k, r.actual[static_cast<std::size_t>(k - 1)]);
        fitted->append(k, r.fitted[static_cast<std::size_t>(k - 1)]);
        widen(r.actual[static_cast<std::size_t>(k - 1)]);
        widen(r.fitted[static_cast<std::size_t>(k - 1)]);
    }
    if (m > 0 && n > 0) forecast->append(n, r.fitted[static_cast<std::size_t>(n - 1)]);
    for (int j = 0; j < m; ++j) {
        forecast->append(n + 1 + j, r.forecast[static_cast<std::size_t>(j)]);
        widen(r.forecast[static_cast<std::size_t>(j)]);
    }

    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("k"));
    // Half a step beyond the first and last k, so their markers show whole.
    x->setRange(0.5, std::max(n + m, 2) + 0.5);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(1);
    x->setLabelFormat(QStringLiteral("%d"));
    UseInterfaceFont(x);
    QValueAxis* y = NiceAxis(lo, hi);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    FitNiceStepsToPlotArea(chart);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    return NewChartView(chart);
}

QWidget* ResidualChart(const AccuracyChecks& c) {
    QChart* chart = NewChart(UiText("残差 ε(k)"));
    auto* set = new QBarSet(UiText("残差 ε(k) = 实际数据 - 模拟数据"));
    set->setColor(QColor(44, 160, 44));
    QStringList categories;
    double lo = 0.0, hi = 0.0;
    for (std::size_t i = 0; i < c.residuals.size(); ++i) {
        const double e = c.residuals[i].value_or(0.0);
        set->append(e);
        lo = std::min(lo, e);
        hi = std::max(hi, e);
        categories << QString::number(i + 2);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setTitleText(QStringLiteral("k"));
    UseInterfaceFont(x);
    QValueAxis* y = NiceAxis(lo, hi);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    FitNiceStepsToPlotArea(chart);
    series->attachAxis(x);
    series->attachAxis(y);
    return NewChartView(chart);
}

QString FigureText(const Figure& v) { return v ? Number(*v) : UiText("无法计算"); }
QString PercentText(const Figure& v) { return v ? QString::asprintf("%.4f %%", *v * 100) : UiText("无法计算"); }
// A level's meaning in brackets after a space (its English form) goes on a
// line of its own, which keeps the column narrow beside the charts.
QString LevelText(const std::optional<int>& level) {
    return level ? ToQString(CString(CheckLevelName(*level))).replace(QStringLiteral(" ("), QStringLiteral("\n("))
                 : QString();
}

}  // namespace

QWidget* BuildForecastCharts(const ForecastResult& result, const AccuracyChecks& checks) {
    auto* box = new QWidget;
    box->setAutoFillBackground(true);
    box->setPalette(QPalette(Qt::white));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(SeriesChart(result), 3);
    layout->addWidget(ResidualChart(checks), 2);
    return box;
}

QTableWidget* BuildChecksTable(const AccuracyChecks& c) {
    struct Row {
        QString name, value, level;
    };
    std::vector<Row> rows;
    if (c.classRatio) {
        const ClassRatioCheck& r = *c.classRatio;
        rows.push_back({UiText("可容覆盖区间"), QStringLiteral("(%1, %2)").arg(Number(r.lower), Number(r.upper)), {}});
        // Three ratios a line: the cell grows downwards instead of being cut.
        QString ratios;
        for (std::size_t i = 0; i < r.ratios.size(); ++i)
            ratios += (i == 0 ? QString() : i % 3 == 0 ? UiText("、\n") : UiText("、")) + FigureText(r.ratios[i]);
        rows.push_back({UiText("级比 λ(k)"), ratios, {}});
        rows.push_back({UiText("级比检验"), r.pass ? UiText("通过") : UiText("未通过"), {}});
        if (!r.pass)
            rows.push_back({UiText("平移变换常数 c"), r.shift ? QString::number(*r.shift) : UiText("无法计算"), {}});
    }
    rows.push_back({UiText("平均相对误差 Δ̄"), PercentText(c.meanRelativeError), LevelText(c.levels.relativeError)});
    rows.push_back({UiText("平均绝对误差 MAE"), FigureText(c.mae), {}});
    rows.push_back({UiText("均方根误差 RMSE"), FigureText(c.rmse), {}});
    rows.push_back({UiText("实际数据标准差 S1"), FigureText(c.s1), {}});
    rows.push_back({UiText("残差标准差 S2"), FigureText(c.s2), {}});
    rows.push_back({UiText("后验差比值 C"), FigureText(c.c), LevelText(c.levels.c)});
    rows.push_back({UiText("小误差概率 P"), FigureText(c.p), LevelText(c.levels.p)});
    rows.push_back({UiText("绝对关联度"), FigureText(c.incidence), LevelText(c.levels.incidence)});
    rows.push_back({UiText("总精度等级"), {}, c.level ? LevelText(c.level) : UiText("无法计算")});

    auto* table = new QTableWidget(static_cast<int>(rows.size()), 3);
    table->setHorizontalHeaderLabels({UiText("检验指标"), UiText("数值"), UiText("精度等级")});
    table->verticalHeader()->hide();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        table->setItem(r, 0, new QTableWidgetItem(rows[i].name));
        auto* value = new QTableWidgetItem(rows[i].value);
        value->setToolTip(rows[i].value);
        table->setItem(r, 1, value);
        table->setItem(r, 2, new QTableWidgetItem(rows[i].level));
    }
    QFont bold = table->font();
    bold.setBold(true);
    for (int col = 0; col < 3; ++col) table->item(table->rowCount() - 1, col)->setFont(bold);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideNone);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    return table;
}

QString ForecastDataText(const ForecastResult& r, const AccuracyChecks& c) {
    QString text = UiText("k\t实际数据\t模拟数据\t残差\t相对误差(%)\t预测数据\n");
    const std::size_t n = std::min(r.actual.size(), r.fitted.size());
    for (std::size_t k = 1; k <= n; ++k) {
        text += QString::number(k) + QLatin1Char('\t') + Number(r.actual[k - 1]) + QLatin1Char('\t') +
                Number(r.fitted[k - 1]) + QLatin1Char('\t');
        // Time 1 is the starting value of the fit: no residual.
        if (k >= 2 && k - 2 < c.residuals.size()) {
            const Figure& e = c.residuals[k - 2];
            const Figure& d = c.relativeErrors[k - 2];
            text += (e ? Number(*e) : QString()) + QLatin1Char('\t') +
                    (d ? QString::asprintf("%.4f", *d * 100) : QString());
        } else {
            text += QLatin1Char('\t');
        }
        text += QStringLiteral("\t\n");
    }
    for (std::size_t j = 0; j < r.forecast.size(); ++j)
        text += QString::number(n + 1 + j) + QStringLiteral("\t\t\t\t\t") + Number(r.forecast[j]) + QLatin1Char('\n');
    return text;
}
