// Modal message boxes owned by a window, with the Windows flags and answers,
// and a hook through which tests answer and record boxes without a modal loop.
#pragma once

#include <functional>
#include <memory>

#include <QMessageBox>

#include "cstring.h"
#include "interfaces.h"

class QWidget;

// When set, every box goes to the hook instead of a QMessageBox; the hook's
// result is the answer (IDOK, IDYES or IDNO).
using MessageBoxHook = std::function<int(const CString& text, const CString& caption, unsigned flags)>;
void SetMessageBoxHook(MessageBoxHook hook);

// The box for the flags: the warning or question icon, OK or Yes/No buttons,
// the caption as title and the text as plain text (CR LF shown as line breaks).
std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const CString& text, const CString& caption,
                                             unsigned flags);
// IDYES / IDNO for the Yes and No buttons, IDOK for anything else.
int AnswerForButton(int standardButton);

// Shows a modal box owned by `owner` (or passes it to the hook) and returns the answer.
int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, unsigned flags);

// The message boxes of one window, as the models see them.
class WindowMessageBox : public IMessageBox {
public:
    explicit WindowMessageBox(QWidget* owner) : m_owner(owner) {}
    int ShowMessage(const CString& text, const CString& caption, unsigned flags) override {
        return ShowMessageBox(m_owner, text, caption, flags);
    }

private:
    QWidget* m_owner;
};
