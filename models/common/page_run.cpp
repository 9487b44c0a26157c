// Running a page as a user would (see page_run.h).
#include "page_run.h"

#include "winconst.h"

std::string ToOutputText(const CString& text) {
    const std::string utf8 = text.ToUtf8();
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        out += utf8[i];
    }
    return out;
}

int AnsweringBoxes::ShowMessage(const CString& text, const CString& caption, unsigned flags) {
    const bool question = (flags & MB_TYPEMASK) == MB_YESNO;
    const int answer = question ? (m_answerYes ? IDYES : IDNO) : IDOK;
    if (m_keepAll || m_shown.empty())
        m_shown.push_back(
            {ToOutputText(caption), ToOutputText(text), question ? (answer == IDYES ? "yes" : "no") : nullptr});
    m_saidYes = m_saidYes || answer == IDYES;
    return answer;
}

bool AnsweringBoxes::TakeSaidYes() {
    const bool yes = m_saidYes;
    m_saidYes = false;
    return yes;
}

PageOutcome PressAsUser(PageLogic& page, int button, PageIo& io, AnsweringBoxes& boxes) {
    io.box = &boxes;
    boxes.TakeSaidYes();
    return PressAsUser([&] { return page.Press(button, io); }, [&] { return boxes.TakeSaidYes(); });
}
