// A series in a column on the one-row pages: a file dropped or opened there
// is read as the series (header skipped, an index column of consecutive
// integers set aside, beyond 15 values counted in the notice), a plain paste
// keeps its cells exactly, and 粘贴为一行 puts a pasted column across the row.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "companion_windows.h"
#include "main_menu.h"
#include "paste_notice.h"
#include "save_dialog.h"
#include "window_driver.h"

namespace {

class RowSeriesTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_companions = CompanionWindows();
        ClearCompanionWindows();
        RegisterCompanionWindow({QStringLiteral("模型比较…"),
                                 {},
                                 [this](QWidget*, const CompanionSeed& seed) { m_seeds.push_back(seed.table); },
                                 {},
                                 true});
        m_page = PageOf("gm11")->index;
        ShowTab(m_page);
    }
    void TearDown() override {
        ClearCompanionWindows();
        for (const CompanionWindow& companion : m_companions) RegisterCompanionWindow(companion);
        SetOpenDialogHook(nullptr);
        WindowDriver::TearDown();
    }

    grid_control& Grid() { return Page(m_page)->Grid(); }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static void Settle(grid_control& grid) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsReadingFile(); }, 20000));
        QApplication::processEvents();
    }
    static void Drop(grid_control& grid, const QString& path, int col) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = grid.visualRect(grid.model()->index(0, col)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &drop);
        Settle(grid);
    }
    // The first `cols` cells of row 0 joined by "|".
    static std::wstring Row(grid_control& grid, int cols = 15) {
        std::wstring all;
        for (int c = 0; c < cols; ++c) all += Cell(grid, c, 0) + L"|";
        return all;
    }
    QString NoticeText() {
        PasteNotice* notice = Grid().Notice();
        return notice && notice->isVisible() ? notice->Text() : QString();
    }

    int m_page = -1;
    QTemporaryDir m_dir;
    std::vector<CompanionWindow> m_companions;
    QStringList m_seeds;
};

constexpr const char* kOld = "9\t9\t9\t9\t9\t9";

// Files dropped on the row, opened with 文件 → 打开 or dropped on a later
// cell: the series fills the row from its first cell and nothing old stays.
TEST_F(RowSeriesTest, AFileOnTheRowIsReadAsTheSeries) {
    const struct {
        const char* what;
        QByteArray bytes;
        std::wstring row;  // the first 7 cells afterwards
        QString said;      // in the notice
    } cases[] = {
        {"a column with a header", "值\r\n2.874\r\n3.278\r\n3.337\r\n3.39\r\n3.679\r\n",
         L"2.874|3.278|3.337|3.39|3.679|||", QStringLiteral("读入第1列 值 的 5 个数值")},
        {"years and a column", "年份,产量\n2015,2.874\n2016,3.278\n2017,3.337\n2018,3.39\n2019,3.679\n",
         L"2.874|3.278|3.337|3.39|3.679|||", QStringLiteral("读入第2列 产量 的 5 个数值")},
        {"a numbered column without headers", "1;10\n2;20\n3;30\n4;40\n", L"10|20|30|40||||",
         QStringLiteral("读入第2列的 4 个数值")},
        {"a labelled row", "序列,4,5,6,7\n", L"4|5|6|7||||", QStringLiteral("读入第1行 序列 的 4 个数值")},
        {"labels beside a column", "名称,值\n甲,1.5\n乙,2.5\n丙,3.5\n丁,4.5\n", L"1.5|2.5|3.5|4.5||||",
         QStringLiteral("读入第2列 值 的 4 个数值")},
        {"a gap stays a gap", "x\n1\n2\n\n4\n5\n", L"1|2||4|5|||", QStringLiteral("读入第1列 x 的 4 个数值")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString csv = Write(QStringLiteral("s.csv"), c.bytes);
        for (int how = 0; how < 3; ++how) {
            PasteTable(Grid(), QString::fromLatin1(kOld));
            if (how == 0) {
                Drop(Grid(), csv, 0);
            } else if (how == 1) {
                Grid().GotoCell(4, 0);
                Grid().setFocus();
                m_dlg.Menu()->OpenFile(csv);
                Settle(Grid());
            } else {
                Drop(Grid(), csv, 9);
            }
            EXPECT_EQ(Row(Grid(), 7), c.row) << "way " << how;
            EXPECT_TRUE(NoticeText().contains(c.said)) << NoticeText().toStdString();
            EXPECT_FALSE(NoticeText().contains(QStringLiteral("粘贴的")));
            // One step back to the old cells.
            Grid().Undo();
            EXPECT_EQ(Row(Grid(), 7), L"9|9|9|9|9|9||");
        }
    }
    EXPECT_TRUE(m_boxes.empty());

    // The years and their column compute; the link carries the numbers only.
    Drop(Grid(),
         Write(QStringLiteral("p.csv"), "年份,产量\n2015,2.874\n2016,3.278\n2017,3.337\n2018,3.39\n2019,3.679\n"), 0);
    ASSERT_TRUE(Grid().Notice()->HasLink());
    Grid().Notice()->OpenLink();
    EXPECT_EQ(m_seeds.value(0), QStringLiteral("2.874\t3.278\t3.337\t3.39\t3.679"));
    Click(m_page, IDC_COMPUTE);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(ResultText().contains(QStringLiteral("a = -0.037204")));
}

// A column longer than the row: the first 15 values go in, the notice counts
// the rest and hands all of them to 模型比较; a table that is not one series
// still lands as pasted cells; the other pages keep reading files as pastes.
TEST_F(RowSeriesTest, LongColumnsAndTablesThatAreNoSeries) {
    QByteArray column = "值\n";
    QStringList all;
    for (int i = 1; i <= 20; ++i) {
        column += QByteArray::number(i * 1.5) + "\n";
        all << QString::number(i * 1.5);
    }
    PasteTable(Grid(), QString::fromLatin1(kOld));
    Drop(Grid(), Write(QStringLiteral("long.csv"), column), 0);
    EXPECT_EQ(Cell(Grid(), 0, 0), L"1.5");
    EXPECT_EQ(Cell(Grid(), 14, 0), L"22.5");
    EXPECT_TRUE(NoticeText().contains(QStringLiteral("读入第1列 值 的 20 个数值")));
    EXPECT_TRUE(NoticeText().contains(QStringLiteral("其余 5 个")));
    Grid().Notice()->OpenLink();
    EXPECT_EQ(m_seeds.value(0), all.join(QLatin1Char('\t')));

    // Two series side by side are no one series: the cells land as a paste would.
    PasteTable(Grid(), QString::fromLatin1(kOld));
    Drop(Grid(), Write(QStringLiteral("two.csv"), "a,b\n1,5\n3,2\n"), 0);
    EXPECT_EQ(Row(Grid(), 7), L"a|b|9|9|9|9||");
    EXPECT_TRUE(NoticeText().contains(QStringLiteral("粘贴的 6 个数值中有 4 个超出表格")));

    // A grid of many rows takes the column as its cells.
    const int many = PageOf("relational")->index;
    ShowTab(many);
    grid_control& table = Page(many)->Grid();
    table.ClearAllCells();
    Drop(table, Write(QStringLiteral("c.csv"), "值\n1\n2\n"), 0);
    EXPECT_EQ(Cell(table, 0, 0), L"值");
    EXPECT_EQ(Cell(table, 0, 2), L"2");
    EXPECT_TRUE(m_boxes.empty());
}

// Ctrl+V of a column keeps exactly what a paste does (cell 1 only, the old
// cells stay); the notice and the grid menu offer 粘贴为一行, which puts the
// column's numbers across the row as one step, and the link carries them.
TEST_F(RowSeriesTest, APastedColumnGoesAcrossTheRowOnRequest) {
    const QString column = QStringLiteral("值\n2.874\n3.278\n3.337\n3.39\n3.679");
    PasteTable(Grid(), QString::fromLatin1(kOld));
    Grid().GotoCell(0, 0);
    QApplication::clipboard()->setText(column);
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Row(Grid(), 7), L"值|9|9|9|9|9||");
    ASSERT_TRUE(Grid().Notice()->HasTranspose());
    Grid().Notice()->OpenLink();
    EXPECT_EQ(m_seeds.value(0), QStringLiteral("2.874\t3.278\t3.337\t3.39\t3.679"));

    // From the notice: the column's paste is replaced, so one undo goes back.
    Grid().Undo();
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(Grid().Notice()->isVisible());
    m_dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    Grid().Notice()->findChild<QLabel*>()->setFocus();  // as a click on the link leaves it
    Grid().Notice()->Transpose();
    EXPECT_EQ(Row(Grid(), 7), L"2.874|3.278|3.337|3.39|3.679|9||");
    EXPECT_EQ(QApplication::focusWidget(), &Grid());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(Grid(), 7), L"9|9|9|9|9|9||");

    // The grid menu's entry, from the current cell; absent on a grid of many rows.
    auto menuItems = [](grid_control& grid) {
        QMenu* menu = grid.PrepareContextMenu(0, 0, CUGCtrl::AreaCells);
        QStringList texts;
        for (QAction* a : menu->actions()) texts << a->text();
        return texts;
    };
    const QStringList items = menuItems(Grid());
    ASSERT_TRUE(items.contains(QStringLiteral("粘贴为一行")));
    EXPECT_FALSE(menuItems(Page(PageOf("relational")->index)->Grid()).contains(QStringLiteral("粘贴为一行")));
    QApplication::clipboard()->setText(QStringLiteral("7\n8\n9"));
    Grid().GotoCell(2, 0);
    Grid().PasteAsRow();
    EXPECT_EQ(Row(Grid(), 7), L"9|9|7|8|9|9||");
    Grid().Undo();
    EXPECT_EQ(Row(Grid(), 7), L"9|9|9|9|9|9||");
    EXPECT_TRUE(m_boxes.empty());
}

}  // namespace
