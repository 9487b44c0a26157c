// A seeded, bounded soak of the whole window: random tab switches, typing,
// pastes (also huge and malformed), Delete, the grid shortcuts and menu
// commands, the edits and every button, with random answers to questions;
// also shortcuts, accelerators and buttons pressed while an editor is open.
// After each step every grid must hold what a shadow copy says, and the
// results page may change only through a hand-over of a model's report.
#include <QLineEdit>
#include <QTabBar>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "window_driver.h"

namespace {

struct GridRef {
    int page;
    bool second;
};
const GridRef kGrids[] = {{0, false}, {1, false}, {2, false}, {2, true}, {3, false}, {4, false}, {5, false}};

// Tables each page computes without complaint, to reach the hand-over often.
const char* const kValidTables[6][2] = {
    {"10\t12\t15\t13\t18\n9\t11\t16\t14\t17\n12\t12\t13\t15\t16\n8\t13\t14\t12\t19", nullptr},
    {"30.5\t34.7\t35.9\t38.2\t41\r\n22.1\t25.4\t27.1\t28.3\t31.5\r\n", nullptr},
    {"8\t9\t11\t12\n5\t7\t8\t10\n6\t6\t9\t11", "2\t3\t3\t4\n4\t5\t7\t8\n1\t2\t2\t3\n3\t3\t5\t6"},
    {"2.874\t3.278\t3.337\t3.390\t3.679", nullptr},
    {"100\t120\t145\t175\t210\t252\n50\t55\t60\t65\t70\t75\t80\n20\t22\t25\t28\t30\t33\t35", nullptr},
    {"4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81\t8.35", nullptr},
};

// A cell text as the grid stores it (through UTF-16 and back).
std::wstring Stored(const QString& text) { return text.toStdWString(); }
std::wstring Stored(const std::wstring& text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())).toStdWString();
}

// Whether a reading counts the cell as empty (empty text or a negative number):
// only such cells may become "0" after a Yes to a fill question.
bool CountsAsEmpty(const std::wstring& text) {
    if (text.empty()) return true;
    std::string bytes;
    for (std::size_t i = 0; i < text.size() && i < 14; ++i) bytes += static_cast<char>(text[i] & 0xFF);
    std::size_t p = 0;
    while (p < bytes.size() && (bytes[p] == ' ' || (bytes[p] >= '\t' && bytes[p] <= '\r'))) ++p;
    double value = 0;
    const auto result = std::from_chars(bytes.data() + p, bytes.data() + bytes.size(), value);
    return result.ec == std::errc() && value < 0;
}

std::string Printable(const QString& text) {
    std::string out;
    for (QChar ch : text.left(40)) {
        const ushort u = ch.unicode();
        if (u == '\t') out += "\\t";
        else if (u == '\r') out += "\\r";
        else if (u == '\n') out += "\\n";
        else if (u >= 32 && u < 127) out += static_cast<char>(u);
        else out += "\\u" + QString::number(u, 16).toStdString();
    }
    return out + (text.size() > 40 ? "...(" + std::to_string(text.size()) + " chars)" : "");
}

int EnvInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

class SoakTest : public WindowDriver {
protected:
    struct Shadow {
        int rows = 0, cols = 0;
        std::vector<std::wstring> cells;
        std::wstring& At(int col, int row) { return cells[static_cast<std::size_t>(row * cols + col)]; }
    };

    void SetUp() override {
        WindowDriver::SetUp();
        m_dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dlg));
        m_answerQuestion = [this] { return Rand(2) ? IDYES : IDNO; };
        for (std::size_t k = 0; k < std::size(kGrids); ++k) {
            grid_control& grid = G(static_cast<int>(k));
            m_shadow[k].rows = grid.GetNumberRows();
            m_shadow[k].cols = grid.GetNumberCols();
            m_shadow[k].cells.assign(static_cast<std::size_t>(m_shadow[k].rows * m_shadow[k].cols), L"");
        }
        for (int p = 0; p < 6; ++p)
            m_edit[p] = Page(p)->ParamEdit() ? Page(p)->ParamEdit()->text() : QString();
        m_results = ResultText();
    }

    int Rand(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    grid_control& G(int k) {
        return kGrids[k].second ? *Page(kGrids[k].page)->Grid2() : Page(kGrids[k].page)->Grid();
    }
    // The grids of the page shown now.
    std::vector<int> GridsOf(int page) {
        std::vector<int> ks;
        for (std::size_t k = 0; k < std::size(kGrids); ++k)
            if (kGrids[k].page == page) ks.push_back(static_cast<int>(k));
        return ks;
    }
    void Log(const std::string& what) {
        m_log.push_back(what);
        if (m_log.size() > 12) m_log.pop_front();
    }

    // A model page to act on: the shown one, or a random one switched to first.
    int ModelPageShown() {
        int page = Tabs().GetCurSel();
        if (page < 0 || page > 5) {
            page = Rand(6);
            ShowTab(page);
            Log("tab " + std::to_string(page));
        }
        return page;
    }

    QString RandomField() {
        static const char16_t* const pool[] = {u"1", u"2.5", u"0", u"-3", u"999999", u"1000000", u"12", u"7.25",
                                               u"abc", u"", u" 42", u"1e3", u"0.001", u"3x", u"１２", u"\u00a0 5",
                                               u"-0", u"  -2.5e1", u"8", u"15"};
        if (Rand(3) == 0) return QString::number(Rand(500) + 1) + (Rand(2) ? QStringLiteral(".5") : QString());
        return QString::fromUtf16(pool[Rand(static_cast<int>(std::size(pool)))]);
    }
    QString RandomPasteText() {
        const int kind = Rand(100);
        QString text;
        if (kind < 2) {  // about 1 MB of digits and tabs, with or without rare line breaks
            const bool breaks = Rand(2);
            text.reserve(1 << 20);
            while (text.size() < (1 << 20)) {
                text += QString::number(Rand(100000));
                text += breaks && Rand(4000) == 0 ? QLatin1Char('\n') : QLatin1Char('\t');
            }
            return text;
        }
        if (kind < 12) {  // lone CRs, empty fields and trailing breaks
            static const char* const odd[] = {"1\r2\r\r3\t4\r", "\r", "\t\t\t", "5\r\n\r\n6", "\n7", "8\r\r\n9\n\r"};
            return QString::fromLatin1(odd[Rand(static_cast<int>(std::size(odd)))]);
        }
        if (kind < 22) {  // odd Unicode: lone surrogates, a pair, non-characters, controls
            static const char16_t odd[] = {0xD800, 0xDC00, 0xFFFF, 0xFEFF, 0x202E, 0x2028, 0x0000, 0x0301, 0x00A0, 0x4E00};
            for (int i = Rand(12) + 1; i > 0; --i) {
                const int what = Rand(14);
                if (what < 10) text += QChar(odd[what]);
                else if (what == 10) text += QString::fromUtf16(u"\U0001F600");
                else if (what == 11) text += QLatin1Char('\t');
                else text += RandomField();
            }
            return text;
        }
        const int rows = Rand(6) + 1, cols = Rand(6) + 1;  // a block of fields
        static const char* const breaks[] = {"\n", "\r\n", "\r"};
        for (int r = 0; r < rows; ++r) {
            if (r) text += QString::fromLatin1(breaks[Rand(3)]);
            for (int c = 0; c < cols; ++c) text += (c ? QStringLiteral("\t") : QString()) + RandomField();
        }
        if (Rand(3) == 0) text += QString::fromLatin1(breaks[Rand(3)]);
        return text;
    }

    // What a paste of `clip` at (col, row) writes: TAB next column, CR, LF or
    // CR LF next row at the start column, a final break starts no row.
    void ShadowPaste(int k, int col0, int row0, const QString& clip) {
        const std::wstring text = clip.toStdWString();
        if (text.empty()) return;
        Shadow& s = m_shadow[k];
        int col = col0, row = row0;
        std::size_t i = 0;
        while (row < s.rows) {
            std::size_t j = i;
            while (j < text.size() && text[j] != L'\t' && text[j] != L'\r' && text[j] != L'\n') ++j;
            if (col < s.cols) s.At(col, row) = Stored(text.substr(i, j - i));
            if (j >= text.size()) break;
            if (text[j] == L'\t') {
                ++col;
            } else {
                if (text[j] == L'\r' && j + 1 < text.size() && text[j + 1] == L'\n') ++j;
                if (j + 1 >= text.size()) break;
                ++row;
                col = col0;
            }
            i = j + 1;
        }
    }

    // Selects a random block (or one cell, or everything) and returns it.
    QRect SelectSomething(int k) {
        grid_control& grid = G(k);
        const Shadow& s = m_shadow[k];
        const int c0 = Rand(s.cols), r0 = Rand(s.rows);
        grid.GotoCell(c0, r0);
        switch (Rand(4)) {
        case 0: return QRect(c0, r0, 1, 1);
        case 1: QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier); return QRect(0, 0, s.cols, s.rows);
        default: {
            const int c1 = c0 + Rand(s.cols - c0), r1 = r0 + Rand(s.rows - r0);
            grid.SelectRange(c0, r0, c1, r1);
            return QRect(QPoint(c0, r0), QPoint(c1, r1));
        }
        }
    }

    void Step();
    // Presses the button with a click, or (accelerator) with Alt+R typed to the focus widget.
    void PressButton(int page, int id, bool accelerator = false);
    void TypeIntoOpenEditor(int k, int page);
    void CheckAll();

    std::mt19937 m_rng;
    Shadow m_shadow[std::size(kGrids)];
    QString m_edit[6];
    QString m_results;
    std::deque<std::string> m_log;
    int m_handOvers = 0, m_fills = 0;
};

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
    const bool compute = id == IDC_COMPUTE || (page == 2 && id == IDC_DETAILED);
    const bool plot = page == 5 && id == IDC_PLOT;
    if (compute || plot) {
        if (!handed.empty()) {
            ++m_handOvers;
            EXPECT_TRUE(compute);
            EXPECT_EQ(handed, std::vector<int>{page});
            EXPECT_EQ(m_boxes.size(), boxesBefore) << "a calculation that showed a message handed over";
            EXPECT_EQ(ResultText(), ShownResult(page, Page(page)->Model()->Report()));
            for (int i = 0; i < 6; ++i)
                if (i != page) {
                    EXPECT_TRUE(Page(i)->Model()->Report().IsEmpty()) << "report of page " << i;
                }
            EXPECT_EQ(Tabs().GetCurSel(), 6);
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
    const int k = GridsOf(page)[page == 2 && id == IDC_CLEAR ? 1 : 0];
    const int rows = page == 2 ? 9 : m_shadow[k].rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < m_shadow[k].cols; ++c) m_shadow[k].At(c, r).clear();
    if (page <= 1) m_edit[page] = QStringLiteral("5");
    if (page == 3 || page == 5) m_edit[page] = QStringLiteral("1");
    if (page == 4) {
        EXPECT_TRUE(Page(4)->Model()->Report().IsEmpty());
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
        if (page == 2) ids = {IDC_COMPUTE, IDC_DETAILED, IDC_CLEAR, IDC_CLEAR_MOTHER};
        if (page == 5) ids.push_back(IDC_PLOT);
        // Compute more often than clear, so that tables get a chance to grow.
        const int id = Rand(3) ? ids[0] : ids[static_cast<std::size_t>(Rand(static_cast<int>(ids.size())))];
        PressButton(page, id == IDC_COMPUTE && page == 2 && Rand(2) ? IDC_DETAILED : id);
        return;
    }
    if (action < 44) {  // a fresh table the page computes, and the edit at its default
        const int page = ModelPageShown();
        Log("valid table on page " + std::to_string(page));
        for (int k : GridsOf(page)) {
            const QString text = QString::fromLatin1(kValidTables[page][k == 3 ? 1 : 0]);
            PasteTable(G(k), text);
            for (std::wstring& cell : m_shadow[k].cells) cell.clear();
            ShadowPaste(k, 0, 0, text);
        }
        if (CEdit* edit = Page(page)->ParamEdit()) {
            m_edit[page] = page <= 2 ? QStringLiteral("5") : QStringLiteral("1");
            edit->setText(m_edit[page]);
        }
        return;
    }
    if (action < 48) {  // the parameter edit
        const int page = ModelPageShown();
        CEdit* edit = Page(page)->ParamEdit();
        if (!edit) return;
        static const char* const texts[] = {"5", "35", "0", "", "a", "5a", "12345", "1", "15", "16", "3", " 3", "99", "01"};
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
            const QString text = Rand(4) == 0 ? QString::fromLatin1(kValidTables[page][k == 3 ? 1 : 0]) : RandomPasteText();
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
        Log(where + (shortcut ? "ctrl+c " : "menu copy ") + std::to_string(block.x()) + "," + std::to_string(block.y()) +
            " " + std::to_string(block.width()) + "x" + std::to_string(block.height()));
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
        const int id = page == 2 && then == 6 ? IDC_CLEAR_MOTHER : IDC_CLEAR;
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
    for (int p = 0; p < 6; ++p)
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
            ADD_FAILURE() << "seed " << seed << " (QV_SOAK_SEED), failed at step " << step << "; last actions:"
                          << trail.str();
            return;
        }
    }
    std::printf("soak: seed %u, %d steps, %d hand-overs, %d cells filled with 0, %zu messages\n", seed, steps,
                m_handOvers, m_fills, m_boxes.size());
    // The run must have reached both the successful and the failing paths.
    EXPECT_GT(m_handOvers, steps / 100);
    EXPECT_GT(m_boxes.size(), static_cast<std::size_t>(steps / 100));
}

}  // namespace
