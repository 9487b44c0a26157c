// CTab6: the results page (dialog 134), one read-only edit filling the page.
#pragma once

#include <QPlainTextEdit>

#include "dialog.h"

class CTab6 : public CDialog {
public:
    CTab6();
    // Adds the report saving and the chart window's entry to the results edit's menu and keys.
    bool OnInitDialog() override;
    // The results edit 1002.
    QPlainTextEdit* ResultEdit() const;
    // Replaces the whole text (SetWindowText on control 1002).
    void SetResultText(const QString& text);
    QString ResultText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
