// Running a page as a user would: press the button, answer the fill question,
// and press again on the filled grid. The command line's single and batch
// runs and the tests all use this one rule and this one message-box adapter.
#pragma once

#include <string>
#include <vector>

#include "page_logic.h"

// One message box as the run showed it (UTF-8, CR LF written as LF).
struct ShownMessage {
    std::string caption, text;
    const char* answer = nullptr;  // "yes" / "no" for a question, null otherwise
};

// UTF-8 text with every CR LF written as LF.
std::string ToOutputText(const CString& text);

// Message boxes that answer every question the same way and keep what they showed.
class AnsweringBoxes : public IMessageBox {
public:
    // keepAll false: keep only the first message (what a CSV line reports).
    explicit AnsweringBoxes(bool answerYes, bool keepAll = true) : m_answerYes(answerYes), m_keepAll(keepAll) {}
    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override;
    // True when a question was answered Yes since the last call.
    bool TakeSaidYes();
    const std::vector<ShownMessage>& Shown() const { return m_shown; }

private:
    bool m_answerYes, m_keepAll;
    bool m_saidYes = false;
    std::vector<ShownMessage> m_shown;
};

// The most presses of one run. A Yes fills a grid once, so a page asks at
// most once per grid; the bound only guards against a page that keeps asking.
inline constexpr int kMaxPresses = 8;

// Presses until a press hands over, or ends without a Yes to a question
// (`saidYes` tells, and forgets, whether the last press got one). Returns the
// last press's outcome. A template, so that a batch line pays no call through
// a std::function.
template <class Press, class SaidYes>
PageOutcome PressAsUser(Press press, SaidYes saidYes) {
    PageOutcome outcome = PageOutcome::Nothing;
    for (int run = 0; run < kMaxPresses; ++run) {
        outcome = press();
        // A Yes filled the grid and stopped the page: press again.
        if (outcome == PageOutcome::HandOver || !saidYes()) break;
    }
    return outcome;
}
// The same for a page model whose io.box is `boxes`.
PageOutcome PressAsUser(PageLogic& page, int button, PageIo& io, AnsweringBoxes& boxes);
