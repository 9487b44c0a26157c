// Ctrl+Z and Ctrl+Y from anywhere on a model page: from the in-cell editor
// that Tab left open on the next cell, from an editor holding typed text, and
// from the page's buttons, the tab bar and the page area, on a one-grid page
// and on the two-grid page.
#include "window_driver.h"

#include <QLineEdit>
#include <QScrollArea>

namespace {

class UndoAnywhereTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        m_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
    }
    static int PageIndex(const char* model) { return PageOf(model)->index; }
    static std::wstring Row(grid_control& grid, int cols) {
        std::wstring all;
        for (int c = 0; c < cols; ++c) all += Cell(grid, c, 0) + L"|";
        return all;
    }
    // Keys go to whatever has the focus, as a person's would.
    static void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        QApplication::processEvents();
    }
    static void Type(const char* text) {
        for (const char* c = text; *c; ++c) {
            QTest::keyClick(QApplication::focusWidget(), *c);
            QApplication::processEvents();
        }
    }
    static void ClickCell(grid_control& grid, int col, int row) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid.visualRect(grid.model()->index(row, col)).center());
        QApplication::processEvents();
    }
    static QString EditorText(grid_control& grid) {
        auto* line = qobject_cast<QLineEdit*>(grid.Editor());
        return line ? line->text() : QString();
    }
};

// Typing three values with Tab leaves the fourth cell's editor open and
// untouched: Ctrl+Z closes it and takes the values back one by one, Ctrl+Y
// brings them again.
TEST_F(UndoAnywhereTest, UndoReachesTheGridThroughTheEditorTabLeftOpen) {
    const int page = PageIndex("gm11");
    ShowTab(page);
    grid_control& grid = Page(page)->Grid();
    grid.ClearAllCells();
    ClickCell(grid, 0, 0);
    for (const char* value : {"2.874", "3.278", "3.337"}) {
        Type(value);
        Key(Qt::Key_Tab, Qt::NoModifier);
    }
    ASSERT_EQ(Row(grid, 4), L"2.874|3.278|3.337||");
    ASSERT_TRUE(grid.IsEditing());
    Key(Qt::Key_Z);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Row(grid, 4), L"2.874|3.278|||");
    Key(Qt::Key_Z);
    EXPECT_EQ(Row(grid, 4), L"2.874||||");
    Key(Qt::Key_Y);
    EXPECT_EQ(Row(grid, 4), L"2.874|3.278|||");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Row(grid, 4), L"2.874|3.278|3.337||");

    // Redo from an untouched editor closes it too.
    Key(Qt::Key_Z);
    grid.StartEdit(3, 0, 0);
    ASSERT_TRUE(grid.IsEditing());
    Key(Qt::Key_Y);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(Row(grid, 4), L"2.874|3.278|3.337||");
    EXPECT_TRUE(m_boxes.empty());
}

// An editor holding typed text undoes that typing first (its own undo, then
// back to the cell's text); the next Ctrl+Z closes it and undoes the last
// grid step, and what was typed never lands in the cell.
TEST_F(UndoAnywhereTest, TypedTextIsUndoneBeforeTheGridStep) {
    const int page = PageIndex("verhulst");
    ShowTab(page);
    grid_control& grid = Page(page)->Grid();
    PasteTable(grid, QStringLiteral("1\t2\t3"));
    const struct {
        const char* what;
        std::function<void()> start;
        int pressesInEditor;  // Ctrl+Z taken by the typing before the grid's turn
    } cases[] = {
        {"typed over a cell",
         [&] {
             ClickCell(grid, 1, 0);
             Type("45");
         },
         2},
        {"one character",
         [&] {
             ClickCell(grid, 1, 0);
             Type("9");
         },
         1},
        {"typed after the cell's text",
         [&] {
             grid.StartEdit(1, 0, 0);
             Type("5");
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PasteTable(grid, QStringLiteral("1\t2\t3"));
        grid.setFocus();
        c.start();
        ASSERT_TRUE(grid.IsEditing());
        for (int i = 0; i < c.pressesInEditor; ++i) {
            Key(Qt::Key_Z);
            ASSERT_TRUE(grid.IsEditing());
        }
        EXPECT_EQ(EditorText(grid), QStringLiteral("2"));
        Key(Qt::Key_Z);  // the paste of 1 2 3 goes
        EXPECT_FALSE(grid.IsEditing());
        EXPECT_EQ(Row(grid, 3), L"|||");
        Key(Qt::Key_Y);
        EXPECT_EQ(Row(grid, 3), L"1|2|3|");
    }
}

// After a click on 清空数据 or 计 算 the focus is on the button: Ctrl+Z and
// Ctrl+Y still act on the page's grid, as from the tab bar or the page area;
// on the two-grid page on the grid last used.
TEST_F(UndoAnywhereTest, ButtonsTabsAndThePageAreaPassUndoToTheGrid) {
    const int page = PageIndex("gm11");
    ShowTab(page);
    grid_control& grid = Page(page)->Grid();
    PasteTable(grid, QStringLiteral("2.874\t3.278\t3.337"));
    QPushButton* clear = Button(page, IDC_CLEAR);
    clear->setFocus();
    Click(page, IDC_CLEAR);
    ASSERT_EQ(Row(grid, 3), L"|||");
    ASSERT_EQ(QApplication::focusWidget(), clear);
    Key(Qt::Key_Z);
    EXPECT_EQ(Row(grid, 3), L"2.874|3.278|3.337|");
    Key(Qt::Key_Y);
    EXPECT_EQ(Row(grid, 3), L"|||");
    Key(Qt::Key_Z);
    QPushButton* compute = Button(page, IDC_COMPUTE);
    compute->setFocus();
    Key(Qt::Key_Z);  // from another button: the paste goes
    EXPECT_EQ(Row(grid, 3), L"|||");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Row(grid, 3), L"2.874|3.278|3.337|");

    const int two = PageIndex("superiority");
    ShowTab(two);
    grid_control& mothers = Page(two)->Grid();
    grid_control& children = *Page(two)->Grid2();
    PasteTable(mothers, QStringLiteral("1"));
    PasteTable(children, QStringLiteral("2"));
    children.setFocus();
    Button(two, IDC_CLEAR)->setFocus();
    Key(Qt::Key_Z);
    EXPECT_EQ(Cell(children, 0, 0), L"");
    EXPECT_EQ(Cell(mothers, 0, 0), L"1");
    mothers.setFocus();
    Button(two, IDC_COMPUTE)->setFocus();
    Key(Qt::Key_Z);
    EXPECT_EQ(Cell(mothers, 0, 0), L"");
    // From the tab bar and the page area (its scroll bars hand it the focus).
    for (QWidget* w :
         {static_cast<QWidget*>(Tabs().TabBar()), static_cast<QWidget*>(m_dlg.findChild<QScrollArea*>())}) {
        PasteTable(mothers, QStringLiteral("3"));
        mothers.setFocus();
        w->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), w);
        Key(Qt::Key_Z);
        EXPECT_EQ(Cell(mothers, 0, 0), L"");
    }
    // The parameter edit keeps Ctrl+Z for its own text.
    if (CEdit* edit = Page(page)->ParamEdit()) {
        ShowTab(page);
        PasteTable(grid, QStringLiteral("7"));
        edit->setFocus();
        Key(Qt::Key_Z);
        EXPECT_EQ(Cell(grid, 0, 0), L"7");
    }
}

}  // namespace
