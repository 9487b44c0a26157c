// The 关联分析 window: opened from the 灰关联定理1 grid menu with that page's
// table and from the results page menu; pasting and dropping grow its table;
// its report matches the command-line tool's; refusals show one message; a
// large table is computed while the window keeps handling events; the views,
// copy and save.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cmath>

#include "file_paste.h"
#include "gra_window.h"
#include "picture_output.h"
#include "picture_size_answer.h"
#include "relational_model.h"
#include "report_saving.h"
#include "save_dialog.h"
#include "window_driver.h"

namespace {

class GraWindowTest : public WindowDriver {
protected:
    void TearDown() override {
        SetSaveDialogHook(nullptr);
        WindowDriver::TearDown();
    }
    // Computes and waits (handling events) until the window has shown the outcome.
    static void ComputeAndWait(GraWindow* w) {
        bool done = false;
        w->m_onFinished = [&done] { done = true; };
        w->Compute();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done && std::chrono::steady_clock::now() < until)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        w->m_onFinished = nullptr;
        ASSERT_TRUE(done) << "the computation did not finish";
    }
    // Chooses the menu entry `text` of the popup that `open` shows.
    static void ChooseInNextMenu(const QString& text) {
        QTimer::singleShot(0, [text] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions())
                if (a->text() == text) menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }
};

TEST_F(GraWindowTest, PageGridMenuOpensTheWindowWithThePageTableAndTheSameDegrees) {
    SelectModelPage("relational");
    grid_control& grid = Page("relational")->Grid();
    PasteTable(grid, QStringLiteral("1\t2\t3\n1\t3\t2\n2\t2\t2\n"));
    QMenu* menu = grid.PrepareContextMenu(0, 0, CUGCtrl::AreaCells);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 6);  // the four commands, a separator, the window
    EXPECT_EQ(menu->actions().back()->text(), QStringLiteral("关联分析…"));

    ChooseInNextMenu(QStringLiteral("关联分析…"));
    const QPoint at = grid.visualRect(grid.model()->index(0, 0)).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &click);
    GraWindow* w = GraWindowOf(Page("relational"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->TableText(), QStringLiteral("1\t2\t3\n1\t3\t2\n2\t2\t2\n"));

    Click("relational", IDC_COMPUTE);
    const PageLogic* page = Page("relational")->Model();
    ASSERT_NE(page, nullptr);
    ComputeAndWait(w);
    ASSERT_NE(w->Result(), nullptr);
    EXPECT_EQ(w->Result()->degrees, (*std::get<const RelationalResult*>(page->Result())).degrees);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(GraWindowTest, ResultsMenuOpensTheWindow) {
    std::unique_ptr<QMenu> menu(Results()->CreateResultsMenu());
    QAction* entry = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("关联分析…")) entry = a;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    GraWindow* w = GraWindowOf(Results());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("关联分析"));
}

// The suppliers run typed into the window gives the tool's report, and the
// views show its ranking and coefficients.
TEST_F(GraWindowTest, ChoicesGiveTheToolsReportAndViews) {
    QString table, expected;
    ASSERT_TRUE(ReadGoldenFile(ReferenceRunDir("gra-suppliers"), QStringLiteral("suppliers.tsv"), &table));
    ASSERT_TRUE(ReadGoldenFile(ReferenceRunDir("gra-suppliers"), QStringLiteral("expected.out"), &expected));
    GraWindow* w = OpenGraWindow(Results());
    w->Table()->GotoCell(0, 0);
    QApplication::clipboard()->setText(table);
    QTest::keyClick(w->Table(), Qt::Key_V, Qt::ControlModifier);
    w->Labels()->setChecked(true);
    w->Normalization()->setCurrentIndex(3);  // 区间值化
    w->Along()->setCurrentIndex(1);          // 各指标
    w->Cost()->setText(QStringLiteral("成本，交货天数"));
    w->Reference()->setCurrentText(QStringLiteral("理想序列"));
    w->Weights()->setCurrentIndex(1);  // 熵权法
    ComputeAndWait(w);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(w->ReportText().toStdString(), expected.toStdString());

    QAbstractItemModel* ranking = w->RankingTable()->model();
    ASSERT_EQ(ranking->rowCount(), 4);
    EXPECT_EQ(ranking->index(0, 1).data().toString(), QStringLiteral("丙"));
    EXPECT_EQ(ranking->index(0, 2).data().toString(), QStringLiteral("0.692067"));
    QAbstractItemModel* heat = w->HeatMap()->model();
    ASSERT_EQ(heat->rowCount(), 4);
    ASSERT_EQ(heat->columnCount(), 4);
    EXPECT_EQ(heat->headerData(1, Qt::Horizontal).toString(), QStringLiteral("成本"));
    EXPECT_EQ(heat->index(3, 1).data().toString(), QStringLiteral("0.409836"));
    // The largest coefficient is the bluest, the smallest white.
    EXPECT_EQ(heat->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(110, 165, 245));
    EXPECT_EQ(heat->index(1, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));

    w->Views()->setCurrentIndex(0);
    w->CopyDataToClipboard();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("名次\t序列\t关联度\n1\t丙\t0.692067\n")));
    EXPECT_FALSE(RenderPicture(w->Picture(), 1.0).isNull());
    // Both pictures at a paper figure's width: the bars laid out again, the heat map scaled.
    QTemporaryDir dir;
    {
        PictureSizeAnswer paper(kPaperFigure);
        for (int view : {0, 1}) {
            w->Views()->setCurrentIndex(view);
            const QSize shown = w->Picture().size;
            const QString figure = dir.filePath(QStringLiteral("gra%1.png").arg(view));
            SetSaveDialogHook([&](const QString&, const QString&, const QString&) { return figure; });
            w->ButtonByText(QStringLiteral("保存图片…"))->click();
            const QImage saved(figure);
            EXPECT_EQ(saved.size(), QSize(1772, static_cast<int>(std::lround(1772.0 * shown.height() / shown.width()))))
                << view;
            // Drawn across the whole width (the bars' scroll area must not size the chart back).
            int drawn = 0;
            for (int y = 0; y < saved.height(); y += 4)
                drawn += saved.pixelColor(saved.width() * 3 / 4, y) != Qt::white;
            EXPECT_GT(drawn, saved.height() / 40) << view;
            EXPECT_EQ(w->Picture().size, shown);
        }
        EXPECT_EQ(paper.proposals.size(), 2u);
    }
    w->Views()->setCurrentIndex(2);
    EXPECT_FALSE(w->ButtonByText(QStringLiteral("复制图片"))->isEnabled());

    const QString path = dir.filePath(QStringLiteral("gra.txt"));
    SetSaveDialogHook([&](const QString&, const QString&, const QString&) { return path; });
    w->SaveReportToFile();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF灰色关联分析\r\n"));
}

TEST_F(GraWindowTest, RefusalShowsOneMessageAndKeepsTheViews) {
    GraWindow* w = OpenGraWindow(Results(), QStringLiteral("1\t2\n2\t3\n"));
    ComputeAndWait(w);
    ASSERT_NE(w->Result(), nullptr);
    const QString report = w->ReportText();
    w->SetTableText(QStringLiteral("1\t2\n0\t3\n"));
    ComputeAndWait(w);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].caption, L"错误提示");
    EXPECT_EQ(m_boxes[0].text, L"序列 X(2) 的初值为 0，无法进行初值化(除数为0)，请重新输入！");
    EXPECT_EQ(w->ReportText(), report);
    w->Reference()->setCurrentText(QStringLiteral("丁"));
    ComputeAndWait(w);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, L"参考序列“丁”不在表格中，请重新输入！");
}

// A table larger than the window's grid, dropped as a file: the grid grows
// to take it, and the computation runs while the window handles events.
TEST_F(GraWindowTest, LargeDroppedTableIsComputedOffTheWindowThread) {
    const int rows = 2000, cols = 40;
    QString csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            csv += (c ? QStringLiteral(",") : QString()) + QString::number(1 + (r * 7 + c * 13) % 97);
        csv += QLatin1Char('\n');
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(csv.toUtf8());
    file.close();
    GraWindow* w = OpenGraWindow(Results());
    ASSERT_TRUE(PasteFileIntoGrid(w->Table(), path, 0, 0));
    // The file is read off the GUI thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Table()->IsReadingFile(); }, 20000));
    EXPECT_GE(w->Table()->GetNumberRows(), rows);
    EXPECT_GE(w->Table()->GetNumberCols(), cols);
    w->Weights()->setCurrentIndex(1);
    w->Reference()->setCurrentText(QStringLiteral("理想序列"));
    w->Normalization()->setCurrentIndex(3);
    w->Along()->setCurrentIndex(1);

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ticks += w->Busy() ? 1 : 0; });
    tick.start(1);
    ComputeAndWait(w);
    tick.stop();
    EXPECT_FALSE(w->Busy());
    EXPECT_GT(ticks, 0) << "no event was handled while computing";
    ASSERT_NE(w->Result(), nullptr);
    EXPECT_EQ(w->Result()->degrees.size(), static_cast<std::size_t>(rows));
    EXPECT_EQ(w->HeatMap()->model()->rowCount(), rows);
    // The report lists the first 200 sequences of each long section.
    EXPECT_TRUE(w->ReportText().contains(QStringLiteral("……(共 2000 个序列，只列出前 200 个)")));
}

}  // namespace
