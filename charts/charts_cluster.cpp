// Grey clustering views (see charts_cluster.h).
#include "charts_cluster.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFont>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "charts_common.h"
#include "ui_text.h"

namespace {

QString Name(std::wstring name) { return QString::fromStdWString(name); }

// Ten distinct colours, repeated past ten classes.
QColor ClassColor(int k) {
    static const QColor colors[] = {{31, 119, 180}, {255, 127, 14},  {44, 160, 44},   {214, 39, 40},  {148, 103, 189},
                                    {140, 86, 75},  {227, 119, 194}, {127, 127, 127}, {188, 189, 34}, {23, 190, 207}};
    return colors[k % 10];
}

class CoefficientModel : public QAbstractTableModel {
public:
    CoefficientModel(std::shared_ptr<const cluster::Result> r, QObject* parent)
        : QAbstractTableModel(parent), m_keep(std::move(r)), m_r(*m_keep) {
        // Headers and class texts are shown again in the window's new language.
        OnUiLanguageChanged(this, [this] {
            const int columns = columnCount({});
            if (columns == 0) return;
            emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
            if (rowCount({}) > 0) emit dataChanged(index(0, 0), index(rowCount({}) - 1, columns - 1));
        });
    }
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_r.objects; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 2 * m_r.classCount + 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int i = index.row(), c = index.column(), s = m_r.classCount;
        const int cls = m_r.classes[static_cast<std::size_t>(i)];
        if (role == Qt::TextAlignmentRole)
            return c == 0 || c == 2 * s + 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                            : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::FontRole) {
            const bool own = cls > 0 && (c == cls || c == s + cls || c == 2 * s + 1);
            if (!own) return {};
            QFont bold = QApplication::font();
            bold.setBold(true);
            return bold;
        }
        if (role != Qt::DisplayRole) return {};
        if (c == 0) return Name(cluster::ObjectName(m_r, i));
        if (c <= s) return Number(m_r.Sigma(i, c - 1));
        if (c <= 2 * s) return cls ? Number(m_r.Delta(i, c - s - 1)) : QStringLiteral("—");
        return ClassText(i);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        const int s = m_r.classCount;
        if (section == 0) return UiText("对象");
        if (section <= s) return QStringLiteral("σ %1").arg(Name(cluster::ClassName(m_r, section - 1)));
        if (section <= 2 * s) return QStringLiteral("δ %1").arg(Name(cluster::ClassName(m_r, section - s - 1)));
        return UiText("灰类");
    }
    QString ClassText(int i) const {
        QStringList names;
        for (int k : cluster::TopClasses(m_r, i)) names << Name(cluster::ClassName(m_r, k));
        return names.isEmpty() ? UiText("无") : names.join(UiText("、"));
    }

private:
    std::shared_ptr<const cluster::Result> m_keep;
    const cluster::Result& m_r;
};

}  // namespace

QAbstractTableModel* NewClusterCoefficientModel(std::shared_ptr<const cluster::Result> r, QObject* parent) {
    return new CoefficientModel(std::move(r), parent);
}

QWidget* BuildClusterDeltaChart(const cluster::Result& r, int maxObjects) {
    const int shown = std::min(maxObjects, r.objects), objects = r.objects;
    QChart* chart = NewChart(QString());
    auto* series = new QStackedBarSeries;
    for (int k = 0; k < r.classCount; ++k) {
        auto* set = new QBarSet(Name(cluster::ClassName(r, k)));
        set->setColor(ClassColor(k));
        for (int i = 0; i < shown; ++i) set->append(r.classes[static_cast<std::size_t>(i)] ? r.Delta(i, k) : 0.0);
        series->append(set);
    }
    chart->addSeries(series);
    QStringList categories;
    // Categories must differ: the number keeps equal names apart. The axis
    // draws its labels as rich text: a name stays text.
    for (int i = 0; i < shown; ++i)
        categories << (r.objectLabels.empty()
                           ? QString::number(i + 1)
                           : QStringLiteral("%1. %2").arg(i + 1).arg(Name(cluster::ObjectName(r, i)).toHtmlEscaped()));
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    UseInterfaceFont(x);
    auto* y = new QValueAxis;
    y->setRange(0.0, 1.0);
    y->setTickCount(6);
    y->setLabelFormat(QStringLiteral("%.1f"));
    y->setTitleText(QStringLiteral("δ"));
    UseInterfaceFont(y);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    QChartView* view = NewChartView(chart);
    FollowUiLanguage(view, [chart, shown, objects] {
        QString subtitle = UiText("各对象的归一化聚类系数 δ");
        if (shown < objects) subtitle += UiText("，前 %1 个（共 %2 个）").arg(shown).arg(objects);
        chart->setTitle(
            UiText("灰色聚类评估<br><span style=\"font-weight:normal; font-size:small\">%1</span>").arg(subtitle));
    });
    return view;
}

QWidget* BuildClusterFunctionPlot(const std::vector<ClusterCurve>& curves, const QString& indicator) {
    // A small picture: small type, no room spent on margins.
    QChart* chart = NewChart(QString());
    QFont small = QApplication::font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    chart->setTitleFont(small);
    chart->legend()->setFont(small);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    double hi = 0.0;
    for (const ClusterCurve& c : curves)
        if (c.valid)
            for (double p : c.function.points)
                if (std::isfinite(p)) hi = std::max(hi, p);
    hi = hi > 0 ? hi * 1.25 : 1.0;
    auto* x = new QValueAxis;
    x->setRange(0.0, hi);
    x->applyNiceNumbers();
    x->setTickCount(3);
    x->setLabelFormat(QStringLiteral("%g"));
    hi = x->max();
    x->setLabelsFont(small);
    auto* y = new QValueAxis;
    y->setRange(0.0, 1.0);
    y->setTickCount(3);
    y->setLabelFormat(QStringLiteral("%.1f"));
    y->setLabelsFont(small);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    std::vector<std::pair<QLineSeries*, QString>> invalid;  // lines named as not functions
    for (std::size_t k = 0; k < curves.size(); ++k) {
        const ClusterCurve& c = curves[k];
        if (!c.valid && !c.typed) continue;
        auto* line = new QLineSeries;
        line->setName(c.name);
        line->setColor(ClassColor(static_cast<int>(k)));
        if (!c.valid) {
            invalid.emplace_back(line, c.name);
            chart->addSeries(line);  // a legend entry without a line
            continue;
        }
        // The corners of the function: 0, its present points and the right end.
        std::vector<double> xs{0.0, hi};
        for (double p : c.function.points)
            if (std::isfinite(p)) xs.push_back(p);
        std::sort(xs.begin(), xs.end());
        for (double v : xs) line->append(v, c.function(v));
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    QChartView* view = NewChartView(chart);
    FollowUiLanguage(view, [chart, indicator, invalid] {
        chart->setTitle(UiText("指标 %1").arg(indicator));
        for (const auto& [line, name] : invalid) line->setName(name + UiText("（有误）"));
    });
    return view;
}

QString ClusterCoefficientText(const cluster::Result& r) {
    // The model over `r` without owning it (an empty owner).
    const CoefficientModel model(std::shared_ptr<const cluster::Result>(std::shared_ptr<void>(), &r), nullptr);
    QString text;
    for (int c = 0; c < model.columnCount({}); ++c)
        text +=
            (c ? QStringLiteral("\t") : QString()) + model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    text += QLatin1Char('\n');
    for (int i = 0; i < r.objects; ++i) {
        for (int c = 0; c < model.columnCount({}); ++c)
            text += (c ? QStringLiteral("\t") : QString()) + model.data(model.index(i, c), Qt::DisplayRole).toString();
        text += QLatin1Char('\n');
    }
    return text;
}
