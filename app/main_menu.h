// The main window's menu bar: 文件 (open a table into the current grid, recent
// files, save the report, quit), 编辑 (undo, redo, copy, paste, clear on the
// current grid), 工具 (the chart window and the companion windows) and 帮助
// (the help page, about). The grid commands keep their keys in the grids;
// the menu shows them and acts on the grid last used on the shown page.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include "catalogue.h"

class CDMAppDlg;
class HelpWindow;
class QAction;
class QMenu;
class QMenuBar;
class grid_control;

class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(CDMAppDlg* window, QMenuBar* bar);

    QMenu* FileMenu() const { return m_file; }
    QMenu* ToolsMenu() const { return m_tools; }
    QAction* OpenAction() const { return m_open; }
    QAction* UndoAction() const { return m_undo; }
    QAction* RedoAction() const { return m_redo; }
    QAction* CopyAction() const { return m_copy; }
    QAction* PasteAction() const { return m_paste; }
    QAction* ClearAction() const { return m_clear; }
    QAction* HelpAction() const { return m_helpPage; }

    // The grid the 编辑 commands and 打开… act on: the one last used on the
    // shown page, else its first grid; null on the results and about pages.
    grid_control* ActiveGrid() const;
    // Enables the 编辑 entries for the shown page and names the steps.
    void UpdateEditActions();
    // Opens `path` into the active grid from its current cell.
    void OpenFile(const QString& path);
    // The help window once shown, else null.
    HelpWindow* Help() const;

    // The files read into a grid, newest first (at most eight).
    static QStringList RecentFiles();
    static void AddRecentFile(const QString& path);
    // The language chosen last in the 语言 menu (Chinese before any choice),
    // and a choice: remembered, and applied to the whole window at once.
    static Language SavedLanguage();
    static void ChooseLanguage(Language language);

protected:
    // Ctrl+Z and Ctrl+Y that no widget took (a button, the tab bar, the page
    // area's scroll bars had the focus) undo and redo on the active grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildFileMenu(QMenuBar* bar);
    void BuildEditMenu(QMenuBar* bar);
    void BuildToolsMenu(QMenuBar* bar);
    void BuildLanguageMenu(QMenuBar* bar);
    void BuildHelpMenu(QMenuBar* bar);
    void FillRecentMenu();
    void OpenWithDialog();
    void ShowHelp();

    CDMAppDlg* m_window;
    QMenu* m_file = nullptr;
    QMenu* m_edit = nullptr;
    QMenu* m_tools = nullptr;
    QMenu* m_help = nullptr;
    QMenu* m_recent = nullptr;
    QAction* m_open = nullptr;
    QAction* m_undo = nullptr;
    QAction* m_redo = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_paste = nullptr;
    QAction* m_clear = nullptr;
    QAction* m_helpPage = nullptr;
    QPointer<grid_control> m_lastGrid;
    QPointer<HelpWindow> m_helpWindow;
};
