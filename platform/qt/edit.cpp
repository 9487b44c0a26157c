// CEdit: the parameter edit of the model pages.
#include "edit.h"

#include "qt_string.h"

CString CEdit::GetText(int maxChars) const {
    if (maxChars < 0) maxChars = 0;
    return FromQString(text().left(maxChars));
}

void CEdit::SetText(const CString& text) { setText(ToQString(text)); }

void CEdit::ScrollCaret() {
    // QLineEdit scrolls its text so that the caret is always visible; repaint
    // so the caret position set by the last selection shows at once.
    update();
}
