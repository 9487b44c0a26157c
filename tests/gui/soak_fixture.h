// The soak fixture of the whole window: random inputs, a shadow copy of every
// grid and the log of the last steps; the steps and checks are in soak_steps.cpp
// and soak_test.cpp.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "window_driver.h"

namespace soak {

struct GridRef {
    int page;
    bool second;
};
inline const GridRef kGrids[] = {
    {.page = PageIndexOf("relational"), .second = false},  {.page = PageIndexOf("incidence"), .second = false},
    {.page = PageIndexOf("superiority"), .second = false}, {.page = PageIndexOf("superiority"), .second = true},
    {.page = PageIndexOf("gm11"), .second = false},        {.page = PageIndexOf("gm1n"), .second = false},
    {.page = PageIndexOf("verhulst"), .second = false},
};

// Tables each page computes without complaint, to reach the hand-over often.
struct ValidTable {
    const char* model;
    const char* grid;
    const char* grid2 = nullptr;
};
inline const ValidTable kValidTables[] = {
    {.model = "relational", .grid = "10\t12\t15\t13\t18\n9\t11\t16\t14\t17\n12\t12\t13\t15\t16\n8\t13\t14\t12\t19"},
    {.model = "incidence", .grid = "30.5\t34.7\t35.9\t38.2\t41\r\n22.1\t25.4\t27.1\t28.3\t31.5\r\n"},
    {.model = "superiority",
     .grid = "8\t9\t11\t12\n5\t7\t8\t10\n6\t6\t9\t11",
     .grid2 = "2\t3\t3\t4\n4\t5\t7\t8\n1\t2\t2\t3\n3\t3\t5\t6"},
    {.model = "gm11", .grid = "2.874\t3.278\t3.337\t3.390\t3.679"},
    {.model = "gm1n", .grid = "100\t120\t145\t175\t210\t252\n50\t55\t60\t65\t70\t75\t80\n20\t22\t25\t28\t30\t33\t35"},
    {.model = "verhulst", .grid = "4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81\t8.35"},
};
// The valid table of page `page`, for its first or second grid.
inline QString ValidTableText(int page, bool second) {
    for (const ValidTable& t : kValidTables)
        if (PageIndexOf(t.model) == page) return QString::fromLatin1(second ? t.grid2 : t.grid);
    return QString();
}

// A cell text as the grid stores it (through UTF-16 and back).
inline std::wstring Stored(const QString& text) { return text.toStdWString(); }
inline std::wstring Stored(const std::wstring& text) {
    return QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())).toStdWString();
}

// Whether a reading counts the cell as empty (empty text or a negative number):
// only such cells may become "0" after a Yes to a fill question.
inline bool CountsAsEmpty(const std::wstring& text) {
    if (text.empty()) return true;
    std::string bytes;
    for (std::size_t i = 0; i < text.size() && i < 14; ++i) bytes += static_cast<char>(text[i] & 0xFF);
    std::size_t p = 0;
    while (p < bytes.size() && (bytes[p] == ' ' || (bytes[p] >= '\t' && bytes[p] <= '\r'))) ++p;
    double value = 0;
    const auto result = std::from_chars(bytes.data() + p, bytes.data() + bytes.size(), value);
    return result.ec == std::errc() && value < 0;
}

inline std::string Printable(const QString& text) {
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

inline int EnvInt(const char* name, int fallback) {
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
        for (int p : ModelPageIndexes()) m_edit[p] = Page(p)->ParamEdit() ? Page(p)->ParamEdit()->text() : QString();
        m_results = ResultText();
    }

    int Rand(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    grid_control& G(int k) { return kGrids[k].second ? *Page(kGrids[k].page)->Grid2() : Page(kGrids[k].page)->Grid(); }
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
        if (!IsModelPage(page)) {
            const std::vector<int> pages = ModelPageIndexes();
            page = pages[static_cast<std::size_t>(Rand(static_cast<int>(pages.size())))];
            ShowTab(page);
            Log("tab " + std::to_string(page));
        }
        return page;
    }

    QString RandomField() {
        static const char16_t* const pool[] = {u"1",    u"2.5",      u"0",  u"-3",       u"999999", u"1000000", u"12",
                                               u"7.25", u"abc",      u"",   u" 42",      u"1e3",    u"0.001",   u"3x",
                                               u"１２", u"\u00a0 5", u"-0", u"  -2.5e1", u"8",      u"15"};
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
            static const char16_t odd[] = {0xD800, 0xDC00, 0xFFFF, 0xFEFF, 0x202E,
                                           0x2028, 0x0000, 0x0301, 0x00A0, 0x4E00};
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
    QString m_edit[kPageCount];  // by tab
    QString m_results;
    std::deque<std::string> m_log;
    int m_handOvers = 0, m_fills = 0;
};

}  // namespace soak
