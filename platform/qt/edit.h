// CEdit: a single-line parameter edit with a text limit.
#pragma once

#include <QLineEdit>

#include "interfaces.h"

class CEdit : public QLineEdit, public IParamEdit {
public:
    explicit CEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    // EM_LIMITTEXT: at most `chars` characters can be typed.
    void LimitText(int chars) { setMaxLength(chars); }
    CString GetText(int maxChars) const override;
    void SetText(const CString& text) override;
    void SetFocus() override { setFocus(Qt::OtherFocusReason); }
    void SelectAll() override { selectAll(); }
    // Brings the caret into view (EM_SCROLLCARET).
    void ScrollCaret() override;
};
