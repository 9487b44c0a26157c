// A seeded, bounded soak of the whole window: random tab switches, typing,
// pastes (also huge and malformed), Delete, the grid shortcuts and menu
// commands, the edits and every button, with random answers to questions;
// also shortcuts, accelerators and buttons pressed while an editor is open.
// After each step every grid must hold what a shadow copy says, and the
// results page may change only through a hand-over of a model's report.
#include <QApplication>
#include <QLineEdit>

#include "soak_fixture.h"

namespace soak {

// Types a number into a cell (the keys go to the focus widget, the opened
// editor), sometimes takes a character back, and leaves the editor open for a
// grid shortcut, the compute accelerator or a clear button: the typed value
// must be in the cell before the key or button acts.
void SoakTest::TypeIntoOpenEditor(int k, int page) {
    grid_control& grid = G(k);
    Shadow& s = m_shadow[k];
    const int c = Rand(s.cols), r = Rand(s.rows);
    const QString typed = QString::number(Rand(900) + 1);
    const int then = Rand(7);
    static const char* const names[] = {"ctrl+a", "ctrl+c", "ctrl+d", "ctrl+v", "alt+r", "clear", "clear 2"};
    Log("grid " + std::to_string(k) + " type " + typed.toStdString() + " at " + std::to_string(c) + "," +
        std::to_string(r) + " then " + names[then]);
    grid.GotoCell(c, r);
    grid.setFocus();
    for (QChar ch : typed) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
    if (Rand(3) == 0) {  // one more digit, taken back with Backspace
        QTest::keyClick(QApplication::focusWidget(), '7');
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    }
    ASSERT_TRUE(grid.IsEditing()) << "typing opened no editor";
    ASSERT_EQ(QApplication::focusWidget(), grid.Editor());
    s.At(c, r) = Stored(typed);
    QWidget* editor = QApplication::focusWidget();
    switch (then) {
    case 0: QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier); break;
    case 1:
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), typed);
        break;
    case 2:
        QTest::keyClick(editor, Qt::Key_D, Qt::ControlModifier);
        for (std::wstring& cell : s.cells) cell.clear();
        break;
    case 3: {
        if (Rand(2)) QApplication::clipboard()->setText(RandomPasteText());
        const QString clip = QApplication::clipboard()->text();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        ShadowPaste(k, c, r, clip);
        break;
    }
    case 4: PressButton(page, IDC_COMPUTE, true); break;
    default: {  // a clear button of the page, pressed without taking the focus
        const int id = page == PageIndexOf("superiority") && then == 6 ? IDC_CLEAR_MOTHER : IDC_CLEAR;
        PressButton(page, id);
        break;
    }
    }
}

void SoakTest::CheckAll() {
    for (std::size_t k = 0; k < std::size(kGrids); ++k) {
        Shadow& s = m_shadow[k];
        ASSERT_FALSE(G(static_cast<int>(k)).IsEditing()) << "grid " << k << " left editing";
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c)
                ASSERT_EQ(Cell(G(static_cast<int>(k)), c, r), s.At(c, r))
                    << "grid " << k << " (page " << kGrids[k].page << ") cell " << c << "," << r;
    }
    for (int p : ModelPageIndexes())
        if (Page(p)->ParamEdit()) {
            ASSERT_EQ(Page(p)->ParamEdit()->text(), m_edit[p]) << "edit of page " << p;
        }
    ASSERT_EQ(ResultText(), m_results) << "the results page changed without a hand-over";
    ASSERT_EQ(VisiblePages(), std::vector<int>{Tabs().GetCurSel()});
}

TEST_F(SoakTest, RandomActionsKeepGridsResultsAndReportsConsistent) {
    const unsigned seed = static_cast<unsigned>(EnvInt("QV_SOAK_SEED", 20240611));
    const int steps = EnvInt("QV_SOAK_STEPS", 3000);
    m_rng.seed(seed);
    for (int step = 0; step < steps; ++step) {
        Step();
        QApplication::processEvents();
        if (!HasFailure()) CheckAll();
        if (HasFailure()) {
            std::ostringstream trail;
            for (const std::string& line : m_log) trail << "\n  " << line;
            ADD_FAILURE() << "seed " << seed << " (QV_SOAK_SEED), failed at step " << step
                          << "; last actions:" << trail.str();
            return;
        }
    }
    std::printf("soak: seed %u, %d steps, %d hand-overs, %d cells filled with 0, %zu messages\n", seed, steps,
                m_handOvers, m_fills, m_boxes.size());
    // The run must have reached both the successful and the failing paths.
    EXPECT_GT(m_handOvers, steps / 100);
    EXPECT_GT(m_boxes.size(), static_cast<std::size_t>(steps / 100));
}

}  // namespace soak
