// A plain in-memory grid of cell texts plus scripted message boxes and edits:
// the stand-ins the command-line tool and the tests give the models.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "interfaces.h"
#include "winconst.h"

class MemoryTable : public ICells {
public:
    MemoryTable(int rows, int cols) : m_rows(rows), m_cols(cols), m_cells(static_cast<std::size_t>(rows * cols)) {}
    CString GetCellText(int row, int col) const override {
        if (!Inside(col, row)) return CString();
        return m_cells[Index(col, row)];
    }
    void SetCellText(int col, int row, const CString& text) override {
        if (Inside(col, row)) m_cells[Index(col, row)] = text;
    }
    void RedrawCell(int col, int row) override { if (Inside(col, row)) ++m_redraws; }
    int GetNumberRows() const override { return m_rows; }
    int GetNumberCols() const override { return m_cols; }

    // Fills the table from tab/line separated text pasted at the top-left cell.
    void Paste(const CString& text);
    // Convenience for tests: a row of cells from one tab-separated line.
    void SetRow(int row, const std::wstring& tabSeparated);
    int Redraws() const { return m_redraws; }

private:
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < m_cols && row < m_rows; }
    std::size_t Index(int col, int row) const { return static_cast<std::size_t>(row * m_cols + col); }
    int m_rows, m_cols;
    std::vector<CString> m_cells;
    int m_redraws = 0;
};

// One message box as shown.
struct ShownBox {
    CString text, caption;
    unsigned flags;
};

// Records every box; questions (MB_YESNO) take the next scripted answer, or
// the default answer when the script is used up.
class ScriptedBoxes : public IMessageBox {
public:
    explicit ScriptedBoxes(int defaultAnswer = IDNO) : m_default(defaultAnswer) {}
    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override {
        m_shown.push_back({text, caption, flags});
        if ((flags & MB_TYPEMASK) != MB_YESNO) return IDOK;
        if (m_answers.empty()) return m_default;
        int a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    void Answer(int answer) { m_answers.push_back(answer); }
    std::vector<ShownBox> m_shown;

private:
    int m_default;
    std::deque<int> m_answers;
};

// An edit whose focus and selection calls are counted for the tests.
class MemoryEdit : public IParamEdit {
public:
    explicit MemoryEdit(CString text = CString()) : m_text(std::move(text)) {}
    CString GetText(int maxChars) const override { return m_text.Left(maxChars); }
    void SetText(const CString& text) override { m_text = text; }
    void SetFocus() override { ++m_focus; }
    void SelectAll() override { ++m_selectAll; }
    void ScrollCaret() override { ++m_scroll; }
    CString m_text;
    int m_focus = 0, m_selectAll = 0, m_scroll = 0;
};
