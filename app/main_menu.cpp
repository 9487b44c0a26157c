// The main window's menu bar (see main_menu.h).
#include "main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabBar>

#include "companion_windows.h"
#include "ctab6.h"
#include "dm_app_dlg.h"
#include "file_paste.h"
#include "grid_control.h"
#include "help_window.h"
#include "page_catalog.h"
#include "qt_model_page.h"
#include "save_dialog.h"
#include "ui_text.h"

namespace {
const char* const kRecentKey = "files/recent";
const char* const kLanguageKey = "window/language";
constexpr int kRecentCount = 8;

// "撤销\tCtrl+Z": the key is the grid's own, so the menu only shows it.
QString WithKey(const QString& text, const char* key) { return text + QLatin1Char('\t') + QLatin1String(key); }

}  // namespace

MainMenu::MainMenu(CDMAppDlg* window, QMenuBar* bar) : QObject(window), m_window(window) {
    BuildFileMenu(bar);
    BuildEditMenu(bar);
    BuildToolsMenu(bar);
    BuildLanguageMenu(bar);
    BuildHelpMenu(bar);
    // The grid last used: the one that last had the focus (or its editor).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (QWidget* w = now; w; w = w->parentWidget())
            if (auto* grid = qobject_cast<grid_control*>(w)) {
                m_lastGrid = grid;
                break;
            }
    });
    for (const PageEntry& entry : Pages())
        if (QtModelPage* page = m_window->Tabs().GetModelPage(entry.index))
            for (grid_control* grid : {&page->Grid(), page->Grid2()})
                if (grid)
                    connect(grid, &grid_control::FileRead, this, [](const QString& path) { AddRecentFile(path); });
    connect(m_window->Tabs().TabBar(), &QTabBar::currentChanged, this, [this] { UpdateEditActions(); });
    UpdateEditActions();
    m_window->installEventFilter(this);
}

bool MainMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        grid_control* grid = ActiveGrid();
        if (grid && (key->modifiers() & Qt::ControlModifier) && (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y)) {
            if (key->key() == Qt::Key_Z && !(key->modifiers() & Qt::ShiftModifier)) grid->Undo();
            else grid->Redo();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainMenu::BuildFileMenu(QMenuBar* bar) {
    m_file = bar->addMenu(QString());
    SetUiText(m_file->menuAction(), QStringLiteral("文件(&F)"));
    m_open = m_file->addAction(QString(), this, [this] { OpenWithDialog(); });
    SetUiText(m_open, QStringLiteral("打开(&O)…"));
    m_open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_recent = m_file->addMenu(QString());
    SetUiText(m_recent->menuAction(), QStringLiteral("最近打开的文件(&R)"));
    connect(m_recent, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
    FillRecentMenu();
    m_file->addSeparator();
    if (CTab6* results = m_window->Tabs().GetResultsPage()) m_file->addAction(results->SaveAction());
    m_file->addSeparator();
    QAction* quit = m_file->addAction(QString(), m_window, [this] { m_window->close(); });
    SetUiText(quit, QStringLiteral("退出(&X)"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainMenu::BuildEditMenu(QMenuBar* bar) {
    m_edit = bar->addMenu(QString());
    SetUiText(m_edit->menuAction(), QStringLiteral("编辑(&E)"));
    connect(m_edit, &QMenu::aboutToShow, this, [this] { UpdateEditActions(); });
    m_undo = m_edit->addAction(QString(), this, [this] {
        if (grid_control* grid = ActiveGrid()) grid->Undo();
    });
    m_redo = m_edit->addAction(QString(), this, [this] {
        if (grid_control* grid = ActiveGrid()) grid->Redo();
    });
    m_edit->addSeparator();
    m_copy = m_edit->addAction(QString(), this, [this] {
        if (grid_control* grid = ActiveGrid()) grid->CopySelection();
        else if (CTab6* results = m_window->Tabs().GetResultsPage(); results && results->isVisible())
            results->ResultEdit()->copy();
    });
    m_paste = m_edit->addAction(QString(), this, [this] {
        if (grid_control* grid = ActiveGrid()) grid->PasteCommand();
    });
    m_clear = m_edit->addAction(QString(), this, [this] {
        if (grid_control* grid = ActiveGrid()) grid->ClearAllCells();
    });
    SetUiText(m_copy, QStringLiteral("复制(&C)"), WithKey(QString(), "Ctrl+C"));
    SetUiText(m_paste, QStringLiteral("粘贴(&P)"), WithKey(QString(), "Ctrl+V"));
    SetUiText(m_clear, QStringLiteral("清除内容(&D)"), WithKey(QString(), "Ctrl+D"));
    UpdateEditActions();
}

void MainMenu::BuildToolsMenu(QMenuBar* bar) {
    m_tools = bar->addMenu(QString());
    SetUiText(m_tools->menuAction(), QStringLiteral("工具(&T)"));
    if (CTab6* results = m_window->Tabs().GetResultsPage()) m_tools->addAction(results->ChartsAction());
    const std::vector<CompanionWindow>& windows = CompanionWindows();
    if (!windows.empty()) m_tools->addSeparator();
    for (const CompanionWindow& companion : windows) {
        QAction* action = m_tools->addAction(QString());
        SetUiText(action, companion.title);
        action->setShortcut(companion.shortcut);
        const auto open = companion.open;
        connect(action, &QAction::triggered, this, [this, open] {
            // Seeded with the shown page's table (its first grid).
            CompanionSeed seed;
            seed.pageIndex = m_window->Tabs().GetCurSel();
            if (QtModelPage* page = m_window->Tabs().GetModelPage(seed.pageIndex))
                seed.table = page->Grid().TableText();
            if (open) open(m_window, seed);
        });
        if (companion.available)
            connect(m_tools, &QMenu::aboutToShow, action,
                    [action, available = companion.available] { action->setEnabled(available()); });
    }
}

void MainMenu::BuildLanguageMenu(QMenuBar* bar) {
    QMenu* menu = bar->addMenu(QString());
    SetUiText(menu->menuAction(), QStringLiteral("语言(&L)"));
    auto* group = new QActionGroup(menu);
    // Each language is named in its own words, whatever the window shows.
    for (const auto& [language, name] : {std::pair{Language::Chinese, QStringLiteral("中文")},
                                         std::pair{Language::English, QStringLiteral("English")}}) {
        QAction* action = menu->addAction(name, this, [language] { ChooseLanguage(language); });
        action->setCheckable(true);
        action->setChecked(UiLanguage() == language);
        action->setData(QString::fromLatin1(LanguageName(language)));
        group->addAction(action);
        OnUiLanguageChanged(action, [action, language] { action->setChecked(UiLanguage() == language); });
    }
    OnUiLanguageChanged(this, [this] {
        UpdateEditActions();
        FillRecentMenu();
    });
}

void MainMenu::ChooseLanguage(Language language) {
    QSettings().setValue(QLatin1String(kLanguageKey), QString::fromLatin1(LanguageName(language)));
    ApplyUiLanguage(language);
}

Language MainMenu::SavedLanguage() {
    Language language = Language::Chinese;
    ParseLanguage(QSettings().value(QLatin1String(kLanguageKey)).toString().toStdString(), &language);
    return language;
}

void MainMenu::BuildHelpMenu(QMenuBar* bar) {
    m_help = bar->addMenu(QString());
    SetUiText(m_help->menuAction(), QStringLiteral("帮助(&H)"));
    m_helpPage = m_help->addAction(QString(), this, [this] { ShowHelp(); });
    SetUiText(m_helpPage, QStringLiteral("使用说明(&H)"));
    m_helpPage->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* about =
        m_help->addAction(QString(), this, [this] { m_window->Tabs().TabBar()->setCurrentIndex(AboutPage()); });
    SetUiText(about, QStringLiteral("关于(&A)"));
}

grid_control* MainMenu::ActiveGrid() const {
    QtModelPage* page = m_window->Tabs().GetModelPage(m_window->Tabs().GetCurSel());
    if (!page) return nullptr;
    if (m_lastGrid && (m_lastGrid == &page->Grid() || m_lastGrid == page->Grid2())) return m_lastGrid;
    return &page->Grid();
}

void MainMenu::UpdateEditActions() {
    grid_control* grid = ActiveGrid();
    const bool results = m_window->Tabs().GetCurSel() == ResultsPage();
    const QString undoStep = grid ? grid->UndoStack()->undoText() : QString();
    const QString redoStep = grid ? grid->UndoStack()->redoText() : QString();
    m_undo->setText(WithKey(UiText("撤销%1(&U)").arg(UiText(undoStep)), "Ctrl+Z"));
    m_redo->setText(WithKey(UiText("重做%1(&R)").arg(UiText(redoStep)), "Ctrl+Y"));
    m_undo->setEnabled(grid && grid->UndoStack()->canUndo());
    m_redo->setEnabled(grid && grid->UndoStack()->canRedo());
    m_copy->setEnabled(grid || results);
    m_paste->setEnabled(grid != nullptr);
    m_clear->setEnabled(grid != nullptr);
    m_open->setEnabled(grid != nullptr);
}

void MainMenu::OpenWithDialog() {
    if (!ActiveGrid()) return;
    const QString path =
        AskOpenPath(m_window, UiText("打开表格文件"), UiText("表格文件 (*.xlsx *.csv *.txt);;所有文件 (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void MainMenu::OpenFile(const QString& path) {
    grid_control* grid = ActiveGrid();
    if (!grid) return;
    const int col = qMax(0, grid->GetCurrentCol()), row = qMax(0, grid->GetCurrentRow());
    PasteFileIntoGrid(grid, path, col, row);
}

void MainMenu::FillRecentMenu() {
    m_recent->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction* action = m_recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), this,
                                              [this, path] { OpenFile(path); });
        action->setToolTip(path);
        action->setEnabled(ActiveGrid() != nullptr);
    }
    if (files.isEmpty()) {
        m_recent->addAction(UiText("（无）"))->setEnabled(false);
        return;
    }
    m_recent->addSeparator();
    m_recent->addAction(UiText("清除列表"), this, [] { QSettings().remove(QLatin1String(kRecentKey)); });
}

QStringList MainMenu::RecentFiles() { return QSettings().value(QLatin1String(kRecentKey)).toStringList(); }

void MainMenu::AddRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = RecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentCount) files.removeLast();
    QSettings().setValue(QLatin1String(kRecentKey), files);
}

HelpWindow* MainMenu::Help() const { return m_helpWindow.data(); }

void MainMenu::ShowHelp() {
    if (!m_helpWindow) m_helpWindow = new HelpWindow(m_window);
    m_helpWindow->show();
    m_helpWindow->raise();
    m_helpWindow->activateWindow();
}
