// The soak's steps: one random action on the window, and a button press with
// what it may change checked against the shadow copy.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include "soak_fixture.h"

namespace soak {

void SoakTest::PressButton(int page, int id, bool accelerator) {
    const std::size_t boxesBefore = m_boxes.size(), handOversBefore = m_spy.m_from.size();
    Log("page " + std::to_string(page) + " button " + std::to_string(id) + (accelerator ? " by Alt+R" : ""));
    if (accelerator) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        // The accelerator shows the button pressed and clicks it a moment later.
        QPushButton* button = Button(page, id);
        ASSERT_TRUE(QTest::qWaitFor([button] { return !button->isDown(); }));
        QApplication::processEvents();
    } else {
        Click(page, id);
    }
    const std::vector<int> handed(m_spy.m_from.begin() + static_cast<long>(handOversBefore), m_spy.m_from.end());
    bool yes = false;
    for (std::size_t i = boxesBefore; i < m_boxes.size(); ++i) yes |= m_boxes[i].answer == IDYES;
    const bool superiority = page == PageIndexOf("superiority");
    const bool compute = id == IDC_COMPUTE || (superiority && id == IDC_DETAILED);
    const bool plot = page == PageIndexOf("verhulst") && id == IDC_PLOT;
    if (compute || plot) {
        if (!handed.empty()) {
            ++m_handOvers;
            EXPECT_TRUE(compute);
            EXPECT_EQ(handed, std::vector<int>{page});
            EXPECT_EQ(m_boxes.size(), boxesBefore) << "a calculation that showed a message handed over";
            EXPECT_EQ(ResultText(), ShownResult(page, Page(page)->Model()->Report()));
            for (int i : ModelPageIndexes())
                if (i != page) {
                    EXPECT_TRUE(Page(i)->Model()->Report().IsEmpty()) << "report of page " << i;
                }
            EXPECT_EQ(Tabs().GetCurSel(), ResultsPage());
            m_results = ResultText();
        } else if (compute) {
            EXPECT_GT(m_boxes.size(), boxesBefore) << "a calculation stopped without a message";
        }
        // Only a Yes to a fill question changes cells, and only from empty to "0".
        for (int k : GridsOf(page)) {
            Shadow& s = m_shadow[k];
            for (int r = 0; r < s.rows; ++r)
                for (int c = 0; c < s.cols; ++c) {
                    const std::wstring now = Cell(G(k), c, r);
                    if (now == s.At(c, r)) continue;
                    if (yes && now == L"0" && CountsAsEmpty(s.At(c, r))) {
                        s.At(c, r) = now;
                        ++m_fills;
                    }
                }
        }
        return;
    }
    // Clear buttons: no message, no hand-over; their cells and edits as the page says.
    EXPECT_EQ(m_boxes.size(), boxesBefore);
    EXPECT_TRUE(handed.empty());
    const int k = GridsOf(page)[superiority && id == IDC_CLEAR ? 1 : 0];
    const int rows = superiority ? 9 : m_shadow[k].rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_shadow[k].cols; ++c) m_shadow[k].At(c, r).clear();
    // A clear button puts the edit back to the page's default, but on the superiority page.
    if (const wchar_t* initial = FindPage(page)->editText; initial && !superiority)
        m_edit[page] = QString::fromWCharArray(initial);
    if (page == PageIndexOf("gm1n")) {
        EXPECT_TRUE(Page("gm1n")->Model()->Report().IsEmpty());
    }
}

void SoakTest::Step() {
    const int action = Rand(100);
    if (action < 8) {  // tab switch
        const int tab = Rand(8);
        Log("tab " + std::to_string(tab));
        ShowTab(tab);
        return;
    }
    if (action < 36) {  // a button of the shown model page
        const int page = ModelPageShown();
        std::vector<int> ids = {IDC_COMPUTE, IDC_CLEAR};
        const bool superiority = page == PageIndexOf("superiority");
        if (superiority) ids = {IDC_COMPUTE, IDC_DETAILED, IDC_CLEAR, IDC_CLEAR_MOTHER};
        if (page == PageIndexOf("verhulst")) ids.push_back(IDC_PLOT);
        // Compute more often than clear, so that tables get a chance to grow.
        const int id = Rand(3) ? ids[0] : ids[static_cast<std::size_t>(Rand(static_cast<int>(ids.size())))];
        PressButton(page, id == IDC_COMPUTE && superiority && Rand(2) ? IDC_DETAILED : id);
        return;
    }
    if (action < 44) {  // a fresh table the page computes, and the edit at its default
        const int page = ModelPageShown();
        Log("valid table on page " + std::to_string(page));
        for (int k : GridsOf(page)) {
            const QString text = ValidTableText(page, kGrids[k].second);
            PasteTable(G(k), text);
            for (std::wstring& cell : m_shadow[k].cells) cell.clear();
            ShadowPaste(k, 0, 0, text);
        }
        if (CEdit* edit = Page(page)->ParamEdit()) {
            m_edit[page] = QString::fromWCharArray(FindPage(page)->editText);
            edit->setText(m_edit[page]);
        }
        return;
    }
    if (action < 48) {  // the parameter edit
        const int page = ModelPageShown();
        CEdit* edit = Page(page)->ParamEdit();
        if (!edit) return;
        static const char* const texts[] = {"5", "35", "0",  "",  "a",  "5a", "12345",
                                            "1", "15", "16", "3", " 3", "99", "01"};
        const QString text = QString::fromLatin1(texts[Rand(static_cast<int>(std::size(texts)))]);
        if (text.size() > edit->maxLength()) return;
        Log("edit " + std::to_string(page) + " '" + text.toStdString() + "'");
        edit->setText(text);
        m_edit[page] = text;
        return;
    }
    const int page = ModelPageShown();
    const std::vector<int> grids = GridsOf(page);
    const int k = grids[static_cast<std::size_t>(Rand(static_cast<int>(grids.size())))];
    grid_control& grid = G(k);
    Shadow& s = m_shadow[k];
    const std::string where = "grid " + std::to_string(k) + " ";
    if (action < 50) {  // every cell of the grid typed with a number
        Log(where + "fill all");
        for (int r = 0; r < s.rows; ++r)
            for (int c = 0; c < s.cols; ++c) {
                const QString text = QString::number(Rand(90) + 10);
                grid.SetCellText(c, r, FromQString(text));
                s.At(c, r) = Stored(text);
            }
        grid.RedrawAll();
    } else if (action < 56) {  // set a cell's text
        const int c = Rand(s.cols), r = Rand(s.rows);
        const QString text = RandomField();
        Log(where + "set " + std::to_string(c) + "," + std::to_string(r) + " '" + Printable(text) + "'");
        grid.SetCellText(c, r, FromQString(text));
        grid.RedrawCell(c, r);
        s.At(c, r) = Stored(text);
    } else if (action < 60) {  // type into an open editor, then a shortcut or a button
        TypeIntoOpenEditor(k, page);
    } else if (action < 64) {  // type into the in-cell editor and commit with Enter
        const int c = Rand(s.cols), r = Rand(s.rows);
        const char first = static_cast<char>('1' + Rand(9));
        const QString more = QString::fromUtf16(Rand(2) ? u".5" : u"0");
        Log(where + "type " + std::to_string(c) + "," + std::to_string(r));
        grid.GotoCell(c, r);
        QTest::keyClick(&grid, static_cast<Qt::Key>(Qt::Key_0 + (first - '0')));
        auto* editor = qobject_cast<QLineEdit*>(grid.Editor());
        ASSERT_TRUE(grid.IsEditing() && editor) << "typing opened no editor";
        QTest::keyClicks(editor, more);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        s.At(c, r) = Stored(QString(QLatin1Char(first)) + more);
    } else if (action < 74) {  // paste at a random cell, by Ctrl+V or the menu command
        const int c = Rand(s.cols), r = Rand(s.rows);
        if (Rand(5)) {
            const QString text = Rand(4) == 0 ? ValidTableText(page, kGrids[k].second) : RandomPasteText();
            QApplication::clipboard()->setText(text);
        }
        const QString clip = QApplication::clipboard()->text();
        const bool shortcut = Rand(2);
        Log(where + (shortcut ? "ctrl+v " : "menu paste ") + std::to_string(c) + "," + std::to_string(r) + " '" +
            Printable(clip) + "'");
        grid.GotoCell(c, r);
        if (shortcut) QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        else grid.Paste();
        ShadowPaste(k, c, r, clip);
    } else if (action < 83) {  // Delete or Backspace on a selection
        const QRect block = SelectSomething(k);
        const bool del = Rand(2);
        Log(where + (del ? "delete " : "backspace ") + std::to_string(block.x()) + "," + std::to_string(block.y()) +
            " " + std::to_string(block.width()) + "x" + std::to_string(block.height()));
        QTest::keyClick(&grid, del ? Qt::Key_Delete : Qt::Key_Backspace);
        for (int r = block.top(); r <= block.bottom(); ++r)
            for (int c = block.left(); c <= block.right(); ++c) s.At(c, r).clear();
    } else if (action < 92) {  // copy a selection: the clipboard holds the shadow's block
        const QRect block = SelectSomething(k);
        const bool shortcut = Rand(2);
        Log(where + (shortcut ? "ctrl+c " : "menu copy ") + std::to_string(block.x()) + "," +
            std::to_string(block.y()) + " " + std::to_string(block.width()) + "x" + std::to_string(block.height()));
        if (shortcut) QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
        else grid.CopySelection();
        std::wstring expected;
        for (int r = block.top(); r <= block.bottom(); ++r)
            for (int c = block.left(); c <= block.right(); ++c)
                expected += (c > block.left() ? L"\t" : r > block.top() ? L"\n" : L"") + s.At(c, r);
        EXPECT_EQ(Stored(QApplication::clipboard()->text()), Stored(expected)) << "copied text";
    } else {  // clear every cell: Ctrl+D or the menu command; select all by the menu
        const int how = Rand(3);
        Log(where + (how == 0 ? "ctrl+d" : how == 1 ? "menu clear" : "menu select all"));
        if (how == 2) {
            grid.SelectAllCells();
            return;
        }
        if (how == 0) QTest::keyClick(&grid, Qt::Key_D, Qt::ControlModifier);
        else grid.ClearAllCells();
        for (std::wstring& cell : s.cells) cell.clear();
    }
}

}  // namespace soak
