// Undo and redo per grid, the notice about pasted values left out, and the
// menu bar: its menus, the commands acting on the grid last used, opening a
// file, the companion list and the help page.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <thread>

#include "companion_windows.h"
#include "file_paste.h"
#include "help_window.h"
#include "main_menu.h"
#include "paste_notice.h"
#include "save_dialog.h"
#include "table_file.h"
#include "window_driver.h"

namespace {

class UndoMenuTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        m_companions = CompanionWindows();
        m_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    }
    void TearDown() override {
        // The windows the program registers stay; the tests' own entries go.
        ClearCompanionWindows();
        for (const CompanionWindow& companion : m_companions) RegisterCompanionWindow(companion);
        SetOpenDialogHook(nullptr);
        SetTableFileReader(nullptr);
        WindowDriver::TearDown();
    }
    static std::wstring Row(grid_control& grid, int row, int cols) {
        std::wstring all;
        for (int c = 0; c < cols; ++c) all += Cell(grid, c, row) + L"|";
        return all;
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QApplication::processEvents();
    }
    // Types one character into whatever has the focus.
    static void Type(char c) {
        QTest::keyClick(QApplication::focusWidget(), c);
        QApplication::processEvents();
    }
    static void Settle(grid_control& grid) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsReadingFile(); }, 20000));
        QApplication::processEvents();
    }
    MainMenu& Menu() { return *m_dlg.Menu(); }
    std::vector<CompanionWindow> m_companions;
};

// Each change is one step: Ctrl+Z brings back the cells before it, Ctrl+Y
// and Ctrl+Shift+Z the cells after it.
TEST_F(UndoMenuTest, EveryKindOfChangeIsOneStepBackAndForth) {
    SelectModelPage("gm11");  // GM(1,1): one row of 15 cells
    grid_control& grid = Page("gm11")->Grid();
    m_answerQuestion = [] { return IDYES; };
    const struct {
        const char* what;
        QString before;
        std::function<void()> change;
        std::wstring after;
    } cases[] = {
        {"typing", QStringLiteral("1\t2\t3"),
         [&] {
             grid.GotoCell(3, 0);
             Type('7');
             Key(Qt::Key_Return, Qt::NoModifier);
         },
         L"1|2|3|7||"},
        {"paste", QStringLiteral("1\t2\t3"),
         [&] {
             grid.GotoCell(1, 0);
             QApplication::clipboard()->setText(QStringLiteral("8\t9"));
             Key(Qt::Key_V);
         },
         L"1|8|9|||"},
        {"Delete on a selection", QStringLiteral("1\t2\t3"),
         [&] {
             grid.SelectRange(0, 0, 1, 0);
             Key(Qt::Key_Delete, Qt::NoModifier);
         },
         L"||3|||"},
        {"清除内容 with one cell selected", QStringLiteral("1\t2\t3"),
         [&] {
             grid.GotoCell(2, 0);
             Key(Qt::Key_D);
         },
         L"|||||"},
        {"清空数据", QStringLiteral("1\t2\t3"), [&] { Click("gm11", IDC_CLEAR); }, L"|||||"},
        {"fill before computing", QStringLiteral("1\t2\t\t\t5"), [&] { Click("gm11", IDC_COMPUTE); }, L"1|2|0|0|5|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PasteTable(grid, c.before);
        grid.setFocus();
        const std::wstring before = Row(grid, 0, 5);
        c.change();
        ASSERT_EQ(Row(grid, 0, 5), c.after);
        grid.setFocus();
        Key(Qt::Key_Z);
        EXPECT_EQ(Row(grid, 0, 5), before);
        Key(Qt::Key_Y);
        EXPECT_EQ(Row(grid, 0, 5), c.after);
        Key(Qt::Key_Z);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Row(grid, 0, 5), c.after);
        Key(Qt::Key_Z);
        EXPECT_EQ(Row(grid, 0, 5), before);
    }
    EXPECT_EQ(Tabs().GetCurSel(), PageIndexOf("gm11"));
}

// The two grids of the superiority page keep their own steps, and 编辑 acts
// on the grid last used; in the open editor Ctrl+Z stays the editor's own.
TEST_F(UndoMenuTest, StacksArePerGridAndTheMenuFollowsTheGridLastUsed) {
    SelectModelPage("superiority");
    grid_control& mothers = Page("superiority")->Grid();
    grid_control& children = *Page("superiority")->Grid2();
    PasteTable(mothers, QStringLiteral("1"));
    PasteTable(children, QStringLiteral("2"));
    mothers.setFocus();
    Key(Qt::Key_Z);
    EXPECT_EQ(Cell(mothers, 0, 0), L"");
    EXPECT_EQ(Cell(children, 0, 0), L"2");

    children.setFocus();
    Menu().UpdateEditActions();
    EXPECT_TRUE(Menu().UndoAction()->isEnabled());
    EXPECT_TRUE(Menu().UndoAction()->text().startsWith(QStringLiteral("撤销粘贴")));
    Menu().UndoAction()->trigger();
    EXPECT_EQ(Cell(children, 0, 0), L"");
    Menu().UpdateEditActions();
    EXPECT_FALSE(Menu().UndoAction()->isEnabled());
    Menu().RedoAction()->trigger();
    EXPECT_EQ(Cell(children, 0, 0), L"2");
    Menu().ClearAction()->trigger();
    EXPECT_EQ(Cell(children, 0, 0), L"");
    EXPECT_EQ(Cell(mothers, 0, 0), L"");

    // Typing: the editor undoes its own text; the typed value is one grid step.
    children.GotoCell(1, 1);
    children.setFocus();
    Type('4');
    Type('5');
    Key(Qt::Key_Z);
    ASSERT_TRUE(children.IsEditing());
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(Cell(children, 1, 1), L"4");
    Key(Qt::Key_Z);
    EXPECT_EQ(Cell(children, 1, 1), L"");

    // No grid on the results page: the grid commands are off there.
    ShowTab(ResultsPage());
    Menu().UpdateEditActions();
    EXPECT_EQ(Menu().ActiveGrid(), nullptr);
    EXPECT_FALSE(Menu().PasteAction()->isEnabled());
    EXPECT_FALSE(Menu().OpenAction()->isEnabled());
    EXPECT_TRUE(Menu().CopyAction()->isEnabled());
}

// 25 values on the 15-cell GM(1,1) row: 15 stay, the notice says 10 were
// left out, no message box comes, and its link appears only when a window
// for long series is registered, which gets the whole paste.
TEST_F(UndoMenuTest, PasteBeyondTheGridShowsTheNoticeWithoutABox) {
    // First without a window that takes long series (TearDown restores the program's own).
    ClearCompanionWindows();
    SelectModelPage("gm11");
    grid_control& grid = Page("gm11")->Grid();
    QStringList values;
    for (int i = 1; i <= 25; ++i) values << QString::number(i);
    const QString pasted = values.join(QLatin1Char('\t'));
    PasteTable(grid, pasted);
    EXPECT_EQ(Cell(grid, 14, 0), L"15");
    EXPECT_TRUE(m_boxes.empty());
    ASSERT_NE(grid.Notice(), nullptr);
    EXPECT_TRUE(grid.Notice()->isVisible());
    EXPECT_TRUE(grid.Notice()->Text().contains(QStringLiteral("25 个数值中有 10 个超出表格")));
    EXPECT_FALSE(grid.Notice()->HasLink());
    EXPECT_TRUE(Page("gm11")->rect().contains(grid.Notice()->geometry()));

    // The next change takes it away; a paste that fits shows none.
    PasteTable(grid, QStringLiteral("1\t2"));
    EXPECT_FALSE(grid.Notice()->isVisible());

    CompanionSeed got;
    RegisterCompanionWindow(
        {QStringLiteral("模型比较…"), {}, [&](QWidget*, const CompanionSeed& seed) { got = seed; }, {}, true});
    PasteTable(grid, pasted);
    ASSERT_TRUE(grid.Notice()->HasLink());
    EXPECT_TRUE(grid.Notice()->Text().contains(QStringLiteral("模型比较")));
    grid.Notice()->OpenLink();
    EXPECT_EQ(got.table, pasted);
    EXPECT_FALSE(grid.Notice()->isVisible());

    // Counting: blank fields are no values; rows below and columns beyond count.
    const struct {
        QString text;
        int cols, rows, kept, dropped;
    } counts[] = {
        {QStringLiteral("1\t\t3\r\n4\t5\t6\n7"), 2, 2, 3, 3},
        {QStringLiteral("1\t2\n\n \t \n"), 5, 1, 2, 0},
        {QStringLiteral("1\r2\r\n3"), 1, 2, 2, 1},
    };
    for (const auto& c : counts) {
        const PasteOverflow count = CountPasteOverflow(c.text, c.cols, c.rows);
        EXPECT_EQ(count.kept, c.kept) << c.text.toStdString();
        EXPECT_EQ(count.dropped, c.dropped) << c.text.toStdString();
    }
}

// 文件 → 打开… reads into the grid last used from its current cell, off the
// GUI thread; the file joins 最近打开的文件, and the open dialog starts in
// the remembered folder.
TEST_F(UndoMenuTest, OpenReadsIntoTheCurrentGridAndRemembersTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("序列.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4\t5\t6\n");
    file.close();
    QString startedIn;
    SetOpenDialogHook([&](const QString&, const QString& folder, const QString&) {
        startedIn = folder;
        return path;
    });
    SelectModelPage("gm1n");
    grid_control& grid = Page("gm1n")->Grid();
    grid.GotoCell(2, 1);
    EXPECT_EQ(Menu().OpenAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    Menu().OpenAction()->trigger();
    Settle(grid);
    EXPECT_EQ(Cell(grid, 2, 1), L"4");
    EXPECT_EQ(Cell(grid, 4, 1), L"6");
    EXPECT_EQ(MainMenu::RecentFiles().value(0), QFileInfo(path).absoluteFilePath());
    EXPECT_EQ(RememberedFolder(), dir.path());
    Menu().OpenAction()->trigger();
    Settle(grid);
    EXPECT_EQ(startedIn, dir.path());
    EXPECT_TRUE(m_boxes.empty());
}

// The menu bar: its five menus, the results page's actions in 文件 and 工具,
// a registered companion window in 工具 with its shortcut and the shown
// page's table, and F1's help page, which Esc closes.
TEST_F(UndoMenuTest, MenuBarOffersTheCommandsAndTheCompanionWindows) {
    QStringList titles;
    for (QAction* menu : m_dlg.MenuBar()->actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("编辑(&E)"), QStringLiteral("工具(&T)"),
                                   QStringLiteral("语言(&L)"), QStringLiteral("帮助(&H)")}));
    QStringList file;
    for (QAction* a : Menu().FileMenu()->actions()) file << a->text();
    EXPECT_TRUE(file.contains(QStringLiteral("保存报告…")));
    EXPECT_EQ(Menu().ToolsMenu()->actions().value(0), Results()->ChartsAction());
    EXPECT_EQ(Results()->ChartsAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_EQ(Results()->SaveAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    // A window built after an entry is registered lists it, with its shortcut,
    // and opens it with the shown page's table.
    CompanionSeed got;
    int opened = 0;
    RegisterCompanionWindow({QStringLiteral("测试窗口…"),
                             QKeySequence(Qt::CTRL | Qt::Key_R),
                             [&](QWidget*, const CompanionSeed& seed) {
                                 got = seed;
                                 ++opened;
                             },
                             {},
                             false});
    CDMAppDlg second;
    second.OnInitDialog();
    QAction* entry = nullptr;
    for (QAction* a : second.Menu()->ToolsMenu()->actions())
        if (a->text() == QStringLiteral("测试窗口…")) entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    second.Tabs().TabBar()->setCurrentIndex(PageIndexOf("incidence"));
    second.Tabs().GetModelPage(PageIndexOf("incidence"))->Grid().SetCellText(0, 0, CString(L"1"));
    second.Tabs().GetModelPage(PageIndexOf("incidence"))->Grid().SetCellText(1, 1, CString(L"2"));
    entry->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(got.pageIndex, PageIndexOf("incidence"));
    EXPECT_EQ(got.table, QStringLiteral("1\t\t\t\t\t\t\t\t\n\t2\t\t\t\t\t\t\t"));

    Menu().HelpAction()->trigger();
    QApplication::processEvents();
    ASSERT_NE(Menu().Help(), nullptr);
    EXPECT_TRUE(Menu().Help()->isVisible());
    const QString help = Menu().Help()->Browser()->toPlainText();
    for (const char* topic : {"GM(1,1)模型", "优势分析", ".xlsx", "图表与检验", "quorvant-cli", "Ctrl+Z"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(topic))) << topic;
    QTest::keyClick(Menu().Help(), Qt::Key_Escape);
    EXPECT_FALSE(Menu().Help()->isVisible());
    EXPECT_EQ(Menu().HelpAction()->shortcut(), QKeySequence(Qt::Key_F1));
}

// A reader that runs out of memory or takes its time: the GUI thread keeps
// answering, the typed cells stay and the message names the reason; each
// size limit has its own words.
TEST_F(UndoMenuTest, ReadingAFileNeverBlocksOrEndsTheWindow) {
    SelectModelPage("gm11");
    grid_control& grid = Page("gm11")->Grid();
    PasteTable(grid, QStringLiteral("typed"));
    std::atomic<bool> release{false};
    SetTableFileReader([&](const std::string&) -> TableFile {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        throw std::bad_alloc();
    });
    ASSERT_TRUE(PasteFileIntoGrid(&grid, QStringLiteral("huge.xlsx"), 0, 0));
    // While the read runs, the event loop turns and the grid takes no second file.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QTest::qWait(200);
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(grid.IsReadingFile());
    EXPECT_FALSE(PasteFileIntoGrid(&grid, QStringLiteral("other.txt"), 0, 0));
    release = true;
    Settle(grid);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(ToQString(m_boxes[0].text).contains(QStringLiteral("“huge.xlsx”：内存不足")));
    EXPECT_EQ(Cell(grid, 0, 0), L"typed");

    const struct {
        TableFileProblem problem;
        const char* detail;
        QString words;
    } limits[] = {
        {TableFileProblem::TooLarge, "is larger than 16 MB", QStringLiteral("文件太大（超过 16 MB）")},
        {TableFileProblem::TooLarge, "unpacks to more than 256 MB", QStringLiteral("解压后太大（超过 256 MB）")},
        {TableFileProblem::Unreadable, "Permission denied", QStringLiteral("没有访问权限")},
        {TableFileProblem::TooManyCells, "holds more cells than can be kept (64 MB)",
         QStringLiteral("单元格太多（超过 64 MB）")},
    };
    for (const auto& limit : limits) {
        m_boxes.clear();
        SetTableFileReader([&](const std::string&) {
            TableFile file;
            file.problem = limit.problem;
            file.detail = limit.detail;
            return file;
        });
        PasteFileIntoGrid(&grid, QStringLiteral("f.xlsx"), 0, 0);
        Settle(grid);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_TRUE(ToQString(m_boxes[0].text).contains(limit.words)) << ToQString(m_boxes[0].text).toStdString();
        EXPECT_EQ(Cell(grid, 0, 0), L"typed");
    }
}

}  // namespace
