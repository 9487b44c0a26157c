// The 灰色聚类评估 window: opened from the results page's menu and the
// 关联分析 window; the hand-worked run typed in gives the tool's report; the
// σ and δ table shows each object's class in bold; classes added and
// removed, the function plot following the selected indicator; refusals show
// one message; 取消 gives up a running computation; Esc closes; copy and save.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <chrono>
#include <cmath>

#include "cluster_analysis.h"
#include "cluster_table.h"
#include "cluster_window.h"
#include "gra_window.h"
#include "picture_output.h"
#include "picture_size_answer.h"
#include "save_dialog.h"
#include "window_driver.h"

namespace {

// The hand-worked run's classes as the window's class table takes them.
const QString kClasses = QStringLiteral(
    "优\t5,10,-,-\t6,10,-,-\t10,20,-,-\n中\t0,5,-,10\t[2,4,6,10]\t[0, 10, -, 20]\n差\t-,-,2,5\t-,-,3,6\t-,-,5,10\n");

class ClusterWindowTest : public WindowDriver {
protected:
    void TearDown() override {
        SetSaveDialogHook(nullptr);
        WindowDriver::TearDown();
    }
    // Computes and waits (handling events) until the window has shown the outcome.
    static void ComputeAndWait(ClusterWindow* w) {
        bool done = false;
        w->m_onFinished = [&done] { done = true; };
        w->Compute();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        w->m_onFinished = nullptr;
        ASSERT_TRUE(done) << "the computation did not finish";
    }
    // The lines drawn in the function plot, and the legend's entries.
    static int Curves(ClusterWindow* w, bool entries = false) {
        auto* view = qobject_cast<QChartView*>(w->FunctionPlot());
        if (!view) return -1;
        int n = 0;
        for (QAbstractSeries* series : view->chart()->series())
            n += entries || static_cast<QLineSeries*>(series)->count() > 0 ? 1 : 0;
        return n;
    }
};

TEST_F(ClusterWindowTest, OpensFromTheResultsMenuAndTheRelationalAnalysisWindow) {
    std::unique_ptr<QMenu> menu(Results()->CreateResultsMenu());
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("灰色聚类评估…")) entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ClusterWindow* w = ClusterWindowOf(Results());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("灰色聚类评估"));
    w->close();

    // The 关联分析 window's button opens the same window with its table.
    GraWindow* gra = OpenGraWindow(Results(), QStringLiteral("1\t2\n3\t4\n"));
    QPushButton* open = nullptr;
    for (QPushButton* b : gra->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("灰色聚类评估…")) open = b;
    ASSERT_NE(open, nullptr);
    open->click();
    EXPECT_EQ(ClusterWindowOf(gra), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->TableText(), QStringLiteral("1\t2\n3\t4\n"));
}

TEST_F(ClusterWindowTest, HandWorkedRunGivesTheToolsReportWithClassesInBold) {
    QString table, expected;
    ASSERT_TRUE(ReadGoldenFile(ReferenceRunDir("cluster-hand-worked"), QStringLiteral("objects.tsv"), &table));
    ASSERT_TRUE(ReadGoldenFile(ReferenceRunDir("cluster-hand-worked"), QStringLiteral("expected.out"), &expected));
    ClusterWindow* w = OpenClusterWindow(Results(), table);
    w->SetClassText(kClasses);
    ComputeAndWait(w);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(w->ReportText().toStdString(), expected.toStdString());

    QAbstractItemModel* table2 = w->CoefficientTable()->model();
    ASSERT_EQ(table2->rowCount(), 3);
    ASSERT_EQ(table2->columnCount(), 8);  // object, σ x 3, δ x 3, class
    EXPECT_EQ(table2->headerData(2, Qt::Horizontal).toString(), QStringLiteral("σ 中"));
    EXPECT_EQ(table2->index(1, 5).data().toString(), QStringLiteral("0.698630"));
    EXPECT_EQ(table2->index(1, 7).data().toString(), QStringLiteral("中"));
    // Object 2 is 中: its σ and δ of 中 and its class are bold, nothing else.
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(table2->index(1, c).data(Qt::FontRole).value<QFont>().bold(), c == 2 || c == 5 || c == 7) << c;

    w->Views()->setCurrentIndex(0);
    w->CopyDataToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("对象\tσ 优\tσ 中\tσ 差\tδ 优\tδ 中\tδ 差\t灰类\n1\t0.625000\t")));
    EXPECT_FALSE(RenderPicture(w->Picture(), 1.0).isNull());
    w->Views()->setCurrentIndex(1);
    EXPECT_FALSE(RenderPicture(w->Picture(), 1.0).isNull());
    QTemporaryDir dir;
    {
        // The δ chart as a paper figure, laid out at 15 cm.
        PictureSizeAnswer paper(kPaperFigure);
        const QSize shown = w->Picture().size;
        const QString figure = dir.filePath(QStringLiteral("delta.pdf"));
        SetSaveDialogHook([&](const QString&, const QString&, const QString&) { return figure; });
        w->ButtonByText(QStringLiteral("保存图片…"))->click();
        QFile pdf(figure);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.contains("/MediaBox [0 0 425.1969 ")) << bytes.left(800).toStdString();
        EXPECT_EQ(w->Picture().size, shown);
    }
    w->Views()->setCurrentIndex(2);
    EXPECT_FALSE(w->ButtonByText(QStringLiteral("复制图片"))->isEnabled());
    const QString path = dir.filePath(QStringLiteral("cluster.txt"));
    SetSaveDialogHook([&](const QString&, const QString&, const QString&) { return path; });
    w->SaveReportToFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xEF\xBB\xBF灰色聚类评估\r\n"));
}

TEST_F(ClusterWindowTest, FixedWeightsAndLabelsGiveTheAnalysisNumbers) {
    ClusterWindow* w =
        OpenClusterWindow(Results(), QStringLiteral("\tx\ty\tz\nA\t12\t8\t15\nB\t4\t5\t8\nC\t1\t2\t4\n"));
    w->SetClassText(kClasses);
    w->Labels()->setChecked(true);
    w->Weights()->setCurrentIndex(1);
    EXPECT_TRUE(w->WeightList()->isEnabled());
    w->WeightList()->setText(QStringLiteral("2, 1，1"));
    ComputeAndWait(w);
    ASSERT_NE(w->Result(), nullptr);
    const std::vector<double> sigma{.75, .25, 0, 0, .85, .35, 0, .2, 1};
    ASSERT_EQ(w->Result()->coefficients.size(), sigma.size());
    for (std::size_t i = 0; i < sigma.size(); ++i) EXPECT_NEAR(w->Result()->coefficients[i], sigma[i], 1e-12);
    EXPECT_EQ(w->Result()->classes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(w->CoefficientTable()->model()->index(0, 0).data().toString(), QStringLiteral("A"));
}

TEST_F(ClusterWindowTest, ClassesAreAddedAndRemovedAndThePlotFollowsTheIndicator) {
    ClusterWindow* w = OpenClusterWindow(Results(), QStringLiteral("1\t2\t3\n"));
    w->SetClassText(kClasses);
    EXPECT_EQ(Curves(w), 3);
    // Typed into 优's first indicator: not a function, left out of that plot.
    QAbstractItemModel* cells = w->Classes()->model();
    cells->setData(cells->index(0, 1), QStringLiteral("5,x,-,-"));
    QApplication::processEvents();
    EXPECT_EQ(Curves(w), 2);
    EXPECT_EQ(Curves(w, true), 3);  // named in the legend as 优（有误）
    w->Classes()->GotoCell(3, 2);   // indicator 3
    EXPECT_EQ(w->PlotIndicator()->value(), 3);
    EXPECT_EQ(Curves(w), 3);

    const QString first = QStringLiteral("优\t5,x,-,-\t6,10,-,-\t10,20,-,-\n");
    w->AddClass();
    EXPECT_TRUE(w->ClassText().startsWith(first));
    EXPECT_TRUE(w->ClassText().endsWith(QStringLiteral("\n4\t\t\t\n"))) << w->ClassText().toStdString();
    w->Classes()->GotoCell(0, 1);
    w->RemoveClass();  // 中
    EXPECT_TRUE(w->ClassText().startsWith(first + QStringLiteral("差\t-,-,2,5\t")));
    EXPECT_TRUE(w->ClassText().endsWith(QStringLiteral("\n4\t\t\t\n")));
    EXPECT_EQ(w->ClassText().count(QLatin1Char('\n')), 3);
}

TEST_F(ClusterWindowTest, RefusalShowsOneMessageAndKeepsTheViews) {
    ClusterWindow* w = OpenClusterWindow(Results(), QStringLiteral("12\t8\t15\n"));
    w->SetClassText(kClasses);
    ComputeAndWait(w);
    ASSERT_NE(w->Result(), nullptr);
    const QString report = w->ReportText();
    w->SetClassText(QStringLiteral("优\t5,10,-,-\t10,6,-,-\t10,20,-,-\n"));
    ComputeAndWait(w);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, L"错误提示");
    EXPECT_EQ(m_boxes[0].text,
              L"灰类 优、指标 2 的转折点 10,6,-,- 不是递增的(上限测度白化权函数须满足 x1<x2)，请重新输入！");
    EXPECT_EQ(w->ReportText(), report);
    w->SetClassText(kClasses);
    w->Weights()->setCurrentIndex(1);
    w->WeightList()->setText(QStringLiteral("1,-1,1"));
    ComputeAndWait(w);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, L"权重不能为负数，请重新输入！");
}

// A large table: the busy bar and 取消 show while it runs, 取消 gives it up
// (nothing is shown), and a computation run to the end matches the analysis.
TEST_F(ClusterWindowTest, CancelGivesUpALargeComputation) {
    QString table;
    for (int r = 0; r < 3000; ++r) {
        for (int c = 0; c < 20; ++c)
            table += (c ? QStringLiteral("\t") : QString()) + QString::number((r * 7 + c * 13) % 97);
        table += QLatin1Char('\n');
    }
    QString classes;
    for (const char* row : {"低\t-,-,20,50", "中\t20,40,60,80", "高\t50,80,-,-"}) {
        classes += QString::fromUtf8(row).section(QLatin1Char('\t'), 0, 0);
        for (int c = 0; c < 20; ++c)
            classes += QLatin1Char('\t') + QString::fromUtf8(row).section(QLatin1Char('\t'), 1);
        classes += QLatin1Char('\n');
    }
    ClusterWindow* w = OpenClusterWindow(Results(), table);
    w->SetClassText(classes);
    bool finished = false;
    w->m_onFinished = [&] { finished = true; };
    w->Compute();
    EXPECT_TRUE(w->Busy());
    EXPECT_TRUE(w->BusyBar()->isVisible());
    QPushButton* cancel = w->ButtonByText(QStringLiteral("取消"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isVisible());
    QApplication::processEvents();  // the layout takes the busy bar in
    EXPECT_LE(w->minimumSizeHint().width(), 800) << "the busy bar widens the window";
    cancel->click();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(w->Busy());
    EXPECT_FALSE(w->BusyBar()->isVisible());
    EXPECT_EQ(w->Result(), nullptr);
    QTest::qWait(200);
    EXPECT_EQ(w->Result(), nullptr);  // the given-up job shows nothing when its thread ends
    EXPECT_TRUE(m_boxes.empty());
    w->m_onFinished = nullptr;

    ComputeAndWait(w);
    ASSERT_NE(w->Result(), nullptr);
    cluster::Table t;
    cluster::Functions fs;
    cluster::Result r;
    std::wstring message;
    ASSERT_TRUE(cluster::ParseTable(table.toStdWString(), false, t, message) &&
                cluster::ParseFunctions(classes.toStdWString(), t, fs, message) &&
                cluster::Analyse(t, fs, {}, r, message));
    EXPECT_EQ(w->Result()->coefficients, r.coefficients);
    EXPECT_EQ(w->Result()->classes, r.classes);
}

TEST_F(ClusterWindowTest, EscapeClosesTheWindowAndItFitsTheScreen) {
    ClusterWindow* w = OpenClusterWindow(Results(), QStringLiteral("12\t8\t15\n"));
    ASSERT_TRUE(w->isVisible());
    const QRect screen = w->screen()->availableGeometry();
    w->SetClassText(kClasses);
    ComputeAndWait(w);  // the outputs' views must not widen it either
    QApplication::processEvents();
    EXPECT_LE(w->width(), screen.width());
    EXPECT_LE(w->height(), screen.height());
    // With room to spare: a screen of half the size in logical pixels still takes it.
    EXPECT_LE(w->minimumSizeHint().width(), 800);
    EXPECT_LE(w->minimumSizeHint().height(), 500);
    // Also from a grid, which takes every other key.
    w->Classes()->setFocus();
    QTest::keyClick(w->Classes(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    w->show();
    QTest::keyClick(w->WeightList(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
