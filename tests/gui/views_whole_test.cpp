// Views that show their contents whole: the checks table's λ(k) cell, the
// 关联分析 heat map filling its pane with its colour scale, ranking bars with
// room for their names, and the reference list naming the sequences.
#include <QAbstractItemModel>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <chrono>

#include "accuracy_checks.h"
#include "charts_forecast.h"
#include "charts_gra.h"
#include "gra_window.h"
#include "window_driver.h"

namespace {

// Computes and waits (handling events) until the window has shown the outcome.
bool ComputeAndWait(GraWindow* w) {
    bool done = false;
    w->m_onFinished = [&done] { done = true; };
    w->Compute();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done && std::chrono::steady_clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 20);
    w->m_onFinished = nullptr;
    return done;
}

QString LabelledTable(int rows, int cols) {
    QString text;
    for (int c = 1; c <= cols; ++c) text += QStringLiteral("\t指标%1").arg(c);
    text += QLatin1Char('\n');
    static const QStringList names = {QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")};
    for (int r = 0; r < rows; ++r) {
        text += r < names.size() ? names[r] : QStringLiteral("序列%1").arg(r + 1);
        for (int c = 0; c < cols; ++c) text += QLatin1Char('\t') + QString::number(1 + (r * 7 + c * 13) % 23);
        text += QLatin1Char('\n');
    }
    return text;
}

}  // namespace

TEST_F(WindowDriver, TheClassRatioCellShowsEveryRatioWhole) {
    for (int n : {5, 15, 40}) {
        std::vector<double> actual, fitted;
        for (int k = 0; k < n; ++k) {
            actual.push_back(10.0 + k + 0.3 * (k % 3));
            fitted.push_back(10.0 + k);
        }
        QTableWidget* table = BuildChecksTable(ComputeAccuracyChecks(actual, fitted, true));
        table->show();
        int row = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QStringLiteral("级比 λ(k)")) row = r;
        ASSERT_GE(row, 0);
        const QString text = table->item(row, 1)->text();
        EXPECT_EQ(text.count(QStringLiteral("、")), n - 2) << "every ratio is there";
        const QFontMetrics metrics(table->font());
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), table->columnWidth(1)) << n << ": " << line.toStdString();
        EXPECT_GE(table->rowHeight(row), static_cast<int>(lines.size()) * metrics.height()) << n;
        delete table;
    }
}

TEST_F(WindowDriver, TheReferenceListNamesTheSequencesWhenTheTableHasNames) {
    GraWindow* w = OpenGraWindow(Results(), LabelledTable(3, 2));
    QComboBox* reference = w->Reference();
    auto items = [reference] {
        QStringList list;
        for (int i = 0; i < reference->count(); ++i) list << reference->itemText(i);
        return list;
    };
    w->Labels()->setChecked(true);
    EXPECT_EQ(items(), (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙"),
                                    QStringLiteral("理想序列")}));
    EXPECT_EQ(reference->currentText(), QStringLiteral("甲"));
    reference->setCurrentIndex(1);
    w->Labels()->setChecked(false);
    EXPECT_EQ(items().front(), QStringLiteral("1"));
    EXPECT_EQ(reference->currentText(), QStringLiteral("2")) << "the same sequence stays chosen";
    // By columns the sequences are the columns.
    w->Labels()->setChecked(true);
    w->Orientation()->setCurrentIndex(1);
    EXPECT_EQ(items(), (QStringList{QStringLiteral("指标1"), QStringLiteral("指标2"), QStringLiteral("理想序列")}));
    reference->setCurrentText(QStringLiteral("理想序列"));
    w->Orientation()->setCurrentIndex(0);
    EXPECT_EQ(reference->currentText(), QStringLiteral("理想序列"));
    ASSERT_TRUE(ComputeAndWait(w));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(WindowDriver, TheHeatMapFillsItsPaneWithAColourScaleAndBarsHaveRoomForTheirNames) {
    GraWindow* w = OpenGraWindow(Results(), LabelledTable(100, 4));
    w->Labels()->setChecked(true);
    w->resize(1180, 700);
    ASSERT_TRUE(ComputeAndWait(w));
    ASSERT_NE(w->Result(), nullptr);
    w->Views()->setCurrentIndex(1);
    QApplication::processEvents();

    QTableView* heat = w->HeatMap();
    int width = 0;
    for (int c = 0; c < heat->model()->columnCount(); ++c) width += heat->columnWidth(c);
    EXPECT_GE(width, heat->viewport()->width() - 4) << "the columns share the pane's width";
    auto* legend = w->findChild<HeatLegend*>();
    ASSERT_NE(legend, nullptr);
    EXPECT_TRUE(legend->isVisible());
    const auto [lo, hi] = CoefficientRange(*w->Result());
    EXPECT_EQ(legend->Low(), lo);
    EXPECT_EQ(legend->High(), hi);
    EXPECT_LT(lo, hi);

    // Thirty bars of a hundred, each with a line's room for its name.
    w->Views()->setCurrentIndex(0);
    QApplication::processEvents();
    auto* bars = w->findChild<QChartView*>();
    ASSERT_NE(bars, nullptr);
    EXPECT_GE(bars->height(), 30 * QFontMetrics(QApplication::font()).height());
    // Qt Charts writes "..." for a label that has no room.
    int names = 0;
    for (QGraphicsItem* item : bars->scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            const QString label = text->toPlainText();
            EXPECT_FALSE(label.endsWith(QStringLiteral("..."))) << label.toStdString();
            names += label.contains(QStringLiteral("序列")) ? 1 : 0;
        }
    EXPECT_EQ(names, 30);
}
