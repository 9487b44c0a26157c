// CDMAppDlg: the main dialog (102): the menu bar above the tab control with
// the eight pages. The window can be resized and maximised; the pages grow
// with it (their grids and the results page's report take the room) and
// scroll when the window is smaller than they are. It stays inside the
// screen, frame included; its size and place are remembered per scale factor.
#pragma once

#include <QDialog>
#include <QIcon>

#include "tab_control.h"

class MainMenu;
class QMenuBar;
class QScrollArea;

// The settings key of the main window's size and place at scale factor `scale`.
QString MainGeometryKey(double scale);

class CDMAppDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDMAppDlg(QWidget* parent = nullptr);
    ~CDMAppDlg() override;

    // Creates the window's contents once (inserts the tabs, creates the pages).
    bool OnInitDialog();
    // Shows the window at its remembered size and place (fitted to the
    // screen) and runs it until the close box ends it; the window is not modal.
    int DoModal();

    tab_control& Tabs() { return *m_tab; }
    QMenuBar* MenuBar() const { return m_menuBar; }
    MainMenu* Menu() const { return m_menu; }
    // The size the pages need, with the menu bar: the window's natural size.
    QSize NaturalSize() const { return m_naturalSize; }
    // Fits the window, with the window manager's frame, into the available
    // area of its screen (it is also fitted whenever shown).
    void FitToScreen();
    // The settings key of the size and place at the screen's scale factor.
    QString GeometryKey() const;

    // Enter and Esc (IDOK, IDCANCEL commands) do nothing.
    void accept() override {}
    void reject() override {}
    // WM_CLOSE: remembers the window's size and place and ends the modal dialog.
    void OnClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QIcon m_hIcon;
    QMenuBar* m_menuBar;
    QScrollArea* m_scroll;
    QWidget* m_content;
    tab_control* m_tab;
    MainMenu* m_menu = nullptr;
    QSize m_naturalSize;
    QMargins m_tabMargins;  // the tab control's distance to the template's edges
    bool m_initialised = false;
};
