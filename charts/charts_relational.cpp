// Relational report views: degree bars in ranking order.
#include "charts_relational.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QValueAxis>

#include <algorithm>

#include "chart_labels.h"
#include "charts_common.h"
#include "ui_text.h"

namespace {

// The value of 1-based sequence `label`, 0 when the label is out of range.
double ValueOf(const std::vector<double>& values, int label) {
    const auto i = static_cast<std::size_t>(label - 1);
    return label >= 1 && i < values.size() ? values[i] : 0.0;
}

QString RhoSubtitle(const QString& title, double rho) {
    return QStringLiteral("%1<br><span style=\"font-weight:normal; font-size:small\">ρ = %2</span>")
        .arg(title, QString::number(rho, 'g', 6));
}

// A value axis from 0 (or below, for negative degrees) over the values with
// round steps: degrees of at most 1 run to 1.
QValueAxis* DegreeAxis(double lo, double hi) {
    auto* axis = new QValueAxis;
    SetNiceRange(axis, std::min(0.0, lo), std::max(hi, lo >= 0.0 && hi <= 1.0 ? 1.0 : 0.0));
    UseInterfaceFont(axis);
    return axis;
}

}  // namespace

QWidget* BuildRelationalChart(const RelationalResult& r) {
    QChart* chart = NewChart(RhoSubtitle(UiText("灰色关联度排序"), r.rho));
    auto* set = new QBarSet(UiText("关联度 R(i)"));
    set->setColor(QColor(31, 119, 180));
    set->setLabelColor(Qt::black);
    set->setLabelFont(QApplication::font());
    QStringList categories;
    double lo = 0.0, hi = 0.0;
    // Horizontal bars stack from the bottom: the first of the ranking goes last.
    for (auto it = r.ranking.rbegin(); it != r.ranking.rend(); ++it) {
        const double v = ValueOf(r.degrees, *it);
        set->append(v);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        categories << SequenceLabel(QLatin1Char('X'), *it);
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(categories);
    UseInterfaceFont(y);
    QValueAxis* x = DegreeAxis(lo, hi);
    x->setTitleText(UiText("关联度"));
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    FitNiceStepsToPlotArea(chart);
    series->attachAxis(y);
    series->attachAxis(x);
    chart->legend()->hide();
    AddBarValueLabels(chart, series);
    return NewChartView(chart);
}

QWidget* BuildIncidenceChart(const IncidenceResult& r) {
    QChart* chart = NewChart(RhoSubtitle(UiText("绝对、相对与综合关联度（按综合关联度排序）"), r.rho));
    struct Group {
        QString name;
        const std::vector<double>* values;
        QColor color;
    };
    const Group groups[] = {{UiText("绝对关联度 ε"), &r.absolute, QColor(31, 119, 180)},
                            {UiText("相对关联度 r"), &r.relative, QColor(255, 127, 14)},
                            {UiText("综合关联度 θ"), &r.synthetic, QColor(44, 160, 44)}};
    auto* series = new QBarSeries;
    double lo = 0.0, hi = 0.0;
    for (const Group& g : groups) {
        auto* set = new QBarSet(g.name);
        set->setColor(g.color);
        set->setLabelColor(Qt::black);
        set->setLabelFont(QApplication::font());
        for (int label : r.ranking) {
            const double v = ValueOf(*g.values, label);
            set->append(v);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        series->append(set);
    }
    chart->addSeries(series);
    QStringList categories;
    for (int label : r.ranking) categories << SequenceLabel(QLatin1Char('X'), label);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    UseInterfaceFont(x);
    QValueAxis* y = DegreeAxis(lo, hi);
    // The degrees of grey incidence, which English names apart from the relational grade.
    y->setTitleText(UiText("关联度", "incidence"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    FitNiceStepsToPlotArea(chart);
    series->attachAxis(x);
    series->attachAxis(y);
    AddBarValueLabels(chart, series);
    return NewChartView(chart);
}

QString RelationalDataText(const RelationalResult& r) {
    QString text = UiText("排序\t序列\t关联度\n");
    int rank = 0;
    for (int label : r.ranking)
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(++rank)
                    .arg(SequenceLabel(QLatin1Char('X'), label), Number(ValueOf(r.degrees, label)));
    return text;
}

QString IncidenceDataText(const IncidenceResult& r) {
    QString text = UiText("排序\t序列\t绝对关联度 ε\t相对关联度 r\t综合关联度 θ\n");
    int rank = 0;
    for (int label : r.ranking)
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(++rank)
                    .arg(SequenceLabel(QLatin1Char('X'), label), Number(ValueOf(r.absolute, label)),
                         Number(ValueOf(r.relative, label)), Number(ValueOf(r.synthetic, label)));
    return text;
}
