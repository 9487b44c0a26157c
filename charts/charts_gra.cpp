// Grey relational analysis views (see charts_gra.h).
#include "charts_gra.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QFontMetrics>
#include <QHorizontalBarSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <memory>
#include <tuple>

#include "charts_common.h"
#include "ui_text.h"

namespace {

QString Name(const gra::Result& r, int sequence) { return QString::fromStdWString(gra::SequenceName(r, sequence)); }

// A model's headers are shown again in the window's new language.
void HeadersFollowLanguage(QAbstractTableModel* model) {
    OnUiLanguageChanged(model, [model] {
        if (model->columnCount() > 0) emit model->headerDataChanged(Qt::Horizontal, 0, model->columnCount() - 1);
    });
}

// Compared sequence c (0-based) at ranking place p.
int AtPlace(const gra::Result& r, int p) { return r.ranking[static_cast<std::size_t>(p)]; }

// The result is shared by the models and the window; it can be large.
class RankingModel : public QAbstractTableModel {
public:
    RankingModel(std::shared_ptr<const gra::Result> r, QObject* parent)
        : QAbstractTableModel(parent), m_keep(std::move(r)), m_r(*m_keep) {
        HeadersFollowLanguage(this);
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_r.ranking.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int c = AtPlace(m_r, index.row());
        if (role == Qt::TextAlignmentRole)
            return index.column() == 1 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                       : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
        case 0: return m_r.ranks[static_cast<std::size_t>(c)];
        case 1: return Name(m_r, m_r.compared[static_cast<std::size_t>(c)]);
        default: return Number(m_r.degrees[static_cast<std::size_t>(c)]);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        static const char* const titles[] = {"名次", "序列", "关联度"};
        return UiText(titles[section]);
    }

private:
    std::shared_ptr<const gra::Result> m_keep;
    const gra::Result& m_r;
};

// White at t = 0 (the smallest coefficient), blue at t = 1 (the largest), as
// the superiority matrices are coloured.
QColor HeatColour(double t) {
    auto mix = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
    return QColor(mix(255, 110), mix(255, 165), mix(255, 245));
}

class HeatModel : public QAbstractTableModel {
public:
    HeatModel(std::shared_ptr<const gra::Result> r, QObject* parent)
        : QAbstractTableModel(parent), m_keep(std::move(r)), m_r(*m_keep) {
        std::tie(m_lo, m_hi) = CoefficientRange(m_r);
    }
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_r.compared.size());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : m_r.positions; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const double v = m_r.Coefficient(index.row(), index.column());
        if (role == Qt::DisplayRole) return Number(v);
        if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::BackgroundRole) return HeatColour(m_hi > m_lo ? (v - m_lo) / (m_hi - m_lo) : 1.0);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (orientation == Qt::Horizontal) return QString::fromStdWString(gra::IndicatorName(m_r, section));
        return Name(m_r, m_r.compared[static_cast<std::size_t>(section)]);
    }

private:
    std::shared_ptr<const gra::Result> m_keep;
    const gra::Result& m_r;
    double m_lo = 0.0, m_hi = 1.0;
};

}  // namespace

std::pair<double, double> CoefficientRange(const gra::Result& r) {
    if (r.coefficients.empty()) return {0.0, 1.0};
    const auto [lo, hi] = std::minmax_element(r.coefficients.begin(), r.coefficients.end());
    return {*lo, *hi};
}

HeatLegend::HeatLegend(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Its caption is drawn in the window's language.
    OnUiLanguageChanged(this, [this] {
        updateGeometry();
        update();
    });
}

void HeatLegend::SetRange(double lo, double hi) {
    m_lo = lo;
    m_hi = hi;
    update();
}

QSize HeatLegend::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(UiText("关联系数 ξ：0.000000 … 0.000000")) + 40, metrics.height() * 2 + 14};
}

void HeatLegend::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QString caption = UiText("关联系数 ξ：");
    const int left = metrics.horizontalAdvance(caption) + 8;
    const int right = width() - metrics.horizontalAdvance(Number(m_hi)) / 2 - 8;
    const int barHeight = metrics.height();
    const QRect bar(left, 4, std::max(right - left, 10), barHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (double t : {0.0, 0.5, 1.0}) gradient.setColorAt(t, HeatColour(t));
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    painter.drawText(QRect(0, bar.top(), left - 4, barHeight), Qt::AlignRight | Qt::AlignVCenter, caption);
    // The values at both ends and in the middle, centred under their place.
    const double mid = (m_lo + m_hi) / 2;
    const std::pair<double, double> marks[] = {{0.0, m_lo}, {0.5, mid}, {1.0, m_hi}};
    for (const auto& [t, value] : marks) {
        const QString text = Number(value);
        const int x = bar.left() + static_cast<int>(t * bar.width());
        painter.drawLine(x, bar.bottom(), x, bar.bottom() + 3);
        const int w = metrics.horizontalAdvance(text);
        painter.drawText(QRect(std::clamp(x - w / 2, 0, std::max(0, width() - w)), bar.bottom() + 4, w, barHeight),
                         Qt::AlignCenter, text);
    }
}

QWidget* BuildGraRankingChart(const gra::Result& r, double rho, int maxBars) {
    const int shown = std::min(maxBars, static_cast<int>(r.ranking.size()));
    const int total = static_cast<int>(r.ranking.size());
    QChart* chart = NewChart(QString());
    auto* set = new QBarSet(QString());
    set->setColor(QColor(31, 119, 180));
    set->setLabelColor(Qt::black);
    set->setLabelFont(QApplication::font());
    QStringList categories;
    double hi = 0.0;
    // Horizontal bars stack from the bottom: the best goes last.
    for (int p = shown - 1; p >= 0; --p) {
        const int c = AtPlace(r, p);
        const double v = r.degrees[static_cast<std::size_t>(c)];
        set->append(v);
        hi = std::max(hi, v);
        // Categories must differ: a place number keeps equal names apart. The
        // axis draws its labels as rich text: a name stays text.
        categories << QStringLiteral("%1. %2").arg(p + 1).arg(
            Name(r, r.compared[static_cast<std::size_t>(c)]).toHtmlEscaped());
    }
    auto* series = new QHorizontalBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(6);
    chart->addSeries(series);
    auto* y = new QBarCategoryAxis;
    y->append(categories);
    UseInterfaceFont(y);
    auto* x = new QValueAxis;
    x->setRange(0.0, hi > 0 ? std::min(1.0, hi) * 1.15 : 1.0);
    x->applyNiceNumbers();
    x->setLabelFormat(QStringLiteral("%.2f"));
    UseInterfaceFont(x);
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(y);
    series->attachAxis(x);
    chart->legend()->hide();
    QChartView* view = NewChartView(chart);
    FollowUiLanguage(view, [chart, set, x, rho, shown, total] {
        QString subtitle = QStringLiteral("ρ = %1").arg(QString::number(rho, 'g', 6));
        if (shown < total) subtitle += UiText("，前 %1 名（共 %2 个）").arg(shown).arg(total);
        chart->setTitle(QStringLiteral("%1<br><span style=\"font-weight:normal; font-size:small\">%2</span>")
                            .arg(UiText("灰色关联度排序"), subtitle));
        set->setLabel(UiText("关联度"));
        x->setTitleText(UiText("关联度"));
    });
    // Every bar keeps room for its label: Qt Charts writes "…" for a label
    // whose share of the axis is less than its text with the text item's
    // margins and the label padding. A pane too short for them scrolls.
    view->setMinimumHeight((shown + 1) * (QFontMetrics(QApplication::font()).height() + 16) + 160);
    return view;
}

QAbstractTableModel* NewGraRankingModel(std::shared_ptr<const gra::Result> r, QObject* parent) {
    return new RankingModel(std::move(r), parent);
}

QAbstractTableModel* NewGraHeatModel(std::shared_ptr<const gra::Result> r, QObject* parent) {
    return new HeatModel(std::move(r), parent);
}

QString GraRankingText(const gra::Result& r) {
    QString text = UiText("名次\t序列\t关联度\n");
    for (int p = 0; p < static_cast<int>(r.ranking.size()); ++p) {
        const int c = AtPlace(r, p);
        text +=
            QStringLiteral("%1\t%2\t%3\n")
                .arg(r.ranks[static_cast<std::size_t>(c)])
                .arg(Name(r, r.compared[static_cast<std::size_t>(c)]), Number(r.degrees[static_cast<std::size_t>(c)]));
    }
    return text;
}

QString GraCoefficientText(const gra::Result& r) {
    QString text = UiText("序列");
    for (int k = 0; k < r.positions; ++k) text += QLatin1Char('\t') + QString::fromStdWString(gra::IndicatorName(r, k));
    text += QLatin1Char('\n');
    for (int c = 0; c < static_cast<int>(r.compared.size()); ++c) {
        text += Name(r, r.compared[static_cast<std::size_t>(c)]);
        for (int k = 0; k < r.positions; ++k) text += QLatin1Char('\t') + Number(r.Coefficient(c, k));
        text += QLatin1Char('\n');
    }
    return text;
}
