// The data grid on the offscreen platform: editing, clearing, the context
// menu, the Ctrl shortcuts, copy and paste.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "grid_fixture.h"

namespace grid_tests {

TEST_F(GridTest, CreatedGridIsAHeadinglessEditableTextGrid) {
    EXPECT_EQ(m_grid->parentWidget(), m_host.get());
    EXPECT_EQ(m_grid->geometry(), QRect(4, 4, 720, 560));
    EXPECT_EQ(m_grid->ControlId(), 1004);
    EXPECT_EQ(m_grid->GetNumberRows(), 20);
    EXPECT_EQ(m_grid->GetNumberCols(), 9);
    EXPECT_FALSE(m_grid->horizontalHeader()->isVisible());
    EXPECT_FALSE(m_grid->verticalHeader()->isVisible());
    EXPECT_EQ(m_grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(m_grid->MenuEnabled());
    EXPECT_FALSE(m_grid->GetDefaultCell().readOnly);
    EXPECT_EQ(m_grid->font(), QApplication::font());
    // Every column has the one default width; rows fit the font.
    for (int c = 1; c < 9; ++c) EXPECT_EQ(m_grid->columnWidth(c), m_grid->columnWidth(0));
    EXPECT_GE(m_grid->rowHeight(0), m_grid->fontMetrics().height());
    EXPECT_EQ(Cell(0, 0), L"");
    EXPECT_EQ(m_grid->GetCurrentCol(), 0);
    EXPECT_EQ(m_grid->GetCurrentRow(), 0);
}

TEST_F(GridTest, CellTextsAreStoredAsTyped) {
    Set(3, 7, L"  12abc ");
    Set(8, 19, L"大");
    EXPECT_EQ(Cell(3, 7), L"  12abc ");
    EXPECT_EQ(Cell(8, 19), L"大");
    // Outside the grid: nothing stored, nothing read.
    Set(9, 0, L"x");
    Set(0, 20, L"x");
    EXPECT_EQ(Cell(9, 0), L"");
    EXPECT_EQ(Cell(-1, 0), L"");
}

TEST_F(GridTest, TypingOpensTheEditorWithThatCharacterAndCommits) {
    Set(2, 3, L"99");
    m_grid->GotoCell(2, 3);
    QTest::keyClick(m_grid, Qt::Key_1);
    ASSERT_TRUE(m_grid->IsEditing());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("1"));  // the old text is typed over
    QTest::keyClicks(editor, "2.5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Cell(2, 3) == L"12.5"; }));
    EXPECT_FALSE(m_grid->IsEditing());
}

TEST_F(GridTest, KeysThatAreNotPrintableCharactersOpenNoEditor) {
    Set(0, 0, L"5");
    // Texts as X11 delivers them: Delete carries U+007F, Escape U+001B.
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString text;
    };
    const Press presses[] = {
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
        {Qt::Key_B, Qt::ControlModifier, QStringLiteral("\x02")},
        {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")},
        {Qt::Key_Insert, Qt::NoModifier, QString()},
        {Qt::Key_F2, Qt::NoModifier, QString()},
        {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x85))},
        {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x7f))},
        {Qt::Key_1, Qt::AltModifier, QStringLiteral("1")},
        {Qt::Key_1, Qt::ControlModifier, QStringLiteral("1")},
        {Qt::Key_5, Qt::MetaModifier, QStringLiteral("5")},
        {Qt::Key_Period, Qt::AltModifier, QStringLiteral(".")},
    };
    for (const Press& p : presses) {
        QTest::sendKeyEvent(QTest::Click, m_grid, p.key, p.text, p.mods);
        EXPECT_FALSE(m_grid->IsEditing()) << p.key << " " << p.mods.toInt();
        EXPECT_EQ(Cell(0, 0), L"5") << p.key;
    }
    // Delete empties the cell and types nothing into it.
    QTest::sendKeyEvent(QTest::Click, m_grid, Qt::Key_Delete, QStringLiteral("\x7f"), Qt::NoModifier);
    EXPECT_FALSE(m_grid->IsEditing());
    EXPECT_EQ(Cell(0, 0), L"");
    // A keypad digit still types.
    QTest::sendKeyEvent(QTest::Click, m_grid, Qt::Key_7, QStringLiteral("7"), Qt::KeypadModifier);
    EXPECT_TRUE(m_grid->IsEditing());
}

TEST_F(GridTest, ArrowKeysMoveTheCurrentCellAndLettersDoNotSearch) {
    Set(0, 4, L"a");
    QTest::keyClick(m_grid, Qt::Key_Right);
    QTest::keyClick(m_grid, Qt::Key_Down);
    EXPECT_EQ(m_grid->GetCurrentCol(), 1);
    EXPECT_EQ(m_grid->GetCurrentRow(), 1);
    QTest::keyClick(m_grid, Qt::Key_A);  // starts editing (1,1), not a jump to "a"
    EXPECT_TRUE(m_grid->IsEditing());
    EXPECT_EQ(m_grid->GetCurrentRow(), 1);
}

TEST_F(GridTest, DoubleClickEditsShowingTheText) {
    Set(1, 2, L"3.5");
    const QPoint at = CellCenter(1, 2);
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(m_grid->IsEditing());
    EXPECT_EQ(m_grid->GetCurrentCol(), 1);
    EXPECT_EQ(m_grid->GetCurrentRow(), 2);
    auto* editor = qobject_cast<QLineEdit*>(m_grid->Editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("3.5"));
}

TEST_F(GridTest, DeleteAndBackspaceEmptyTheSelectedBlockAtOnce) {
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        FillAll();
        m_grid->GotoCell(1, 1);
        m_grid->SelectRange(1, 1, 3, 2);
        QTest::keyClick(m_grid, key);
        EXPECT_FALSE(m_grid->IsEditing());
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 9; ++c) {
                const bool inBlock = c >= 1 && c <= 3 && r >= 1 && r <= 2;
                EXPECT_EQ(Cell(c, r).empty(), inBlock) << key << " cell " << c << "," << r;
            }
    }
}

TEST_F(GridTest, DeleteWithoutABlockEmptiesTheCurrentCellOnly) {
    FillAll();
    m_grid->GotoCell(4, 5);  // a click: the cell alone is selected
    QTest::keyClick(m_grid, Qt::Key_Delete);
    EXPECT_EQ(Cell(4, 5), L"");
    EXPECT_EQ(NonEmptyCells(), 20 * 9 - 1);

    m_grid->GotoCell(6, 7);
    m_grid->selectionModel()->clearSelection();  // nothing selected at all
    QTest::keyClick(m_grid, Qt::Key_Backspace);
    EXPECT_EQ(Cell(6, 7), L"");
    EXPECT_EQ(NonEmptyCells(), 20 * 9 - 2);
}

TEST_F(GridTest, SelectionIsEnumeratedRowByRowLeftToRight) {
    m_grid->GotoCell(4, 2);
    m_grid->SelectRange(3, 1, 4, 2);
    m_grid->selectionModel()->select(m_grid->model()->index(2, 0), QItemSelectionModel::Select);
    EXPECT_EQ(Selected(), (std::vector<std::wstring>{L"3,1", L"4,1", L"0,2", L"3,2", L"4,2"}));
    m_grid->ClearSelections();
    EXPECT_EQ(Selected(), (std::vector<std::wstring>{L"4,2"}));
}

}  // namespace grid_tests
