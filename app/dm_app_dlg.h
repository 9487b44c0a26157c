// CDMAppDlg: the main dialog (102) holding the tab control with the eight pages.
#pragma once

#include <QDialog>
#include <QIcon>

#include "tab_control.h"

class CDMAppDlg : public QDialog {
public:
    explicit CDMAppDlg(QWidget* parent = nullptr);
    ~CDMAppDlg() override;

    // Creates the window's contents once (inserts the tabs, creates the pages).
    bool OnInitDialog();
    // Shows the window and runs it until the close box ends it; the window
    // is not modal.
    int DoModal();

    tab_control& Tabs() { return *m_tab; }

    // Enter and Esc (IDOK, IDCANCEL commands) do nothing.
    void accept() override {}
    void reject() override {}
    // WM_CLOSE: ends the modal dialog.
    void OnClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QIcon m_hIcon;
    tab_control* m_tab;
    bool m_initialised = false;
};
