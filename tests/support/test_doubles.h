// Stand-ins the tests give the models and the window: message boxes that are
// recorded and answered from a script, and an edit that counts focus moves.
#pragma once

#include <deque>
#include <vector>

#include "interfaces.h"
#include "memory_table.h"
#include "winconst.h"

// One message box as shown, with the answer it got.
struct ShownBox {
    CString text, caption;
    unsigned flags;
    int answer;
};

// Records every box; questions (MB_YESNO) take the next scripted answer, or
// the default answer when the script is used up; other boxes answer IDOK.
class ScriptedBoxes : public IMessageBox {
public:
    explicit ScriptedBoxes(int defaultAnswer = IDNO) : m_default(defaultAnswer) {}
    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override {
        int answer = IDOK;
        if ((flags & MB_TYPEMASK) == MB_YESNO) {
            answer = m_default;
            if (!m_answers.empty()) {
                answer = m_answers.front();
                m_answers.pop_front();
            }
        }
        m_shown.push_back({text, caption, flags, answer});
        return answer;
    }
    void Answer(int answer) { m_answers.push_back(answer); }
    std::vector<ShownBox> m_shown;

private:
    int m_default;
    std::deque<int> m_answers;
};

// A parameter edit whose focus and selection calls are counted.
class CountingEdit : public MemoryEdit {
public:
    using MemoryEdit::MemoryEdit;
    void SetFocus() override { ++m_focus; }
    void SelectAll() override { ++m_selectAll; }
    void ScrollCaret() override { ++m_scroll; }
    int m_focus = 0, m_selectAll = 0, m_scroll = 0;
};
