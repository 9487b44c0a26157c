// CTab6: the results page; the edit follows the page's size.
#include "ctab6.h"

#include <QAction>
#include <QMenu>

#include "analysis_windows.h"
#include "charts_window.h"
#include "compare_entry.h"
#include "dialog_templates.h"
#include "page_catalog.h"
#include "qt_string.h"
#include "report_saving.h"
#include "table_export.h"
#include "ui_text.h"
#include "winconst.h"

CTab6::CTab6() : CDialog(*FindDialogTemplate(FindPage(ResultsPage())->dialogId)) {}

bool CTab6::OnInitDialog() {
    // Both work from anywhere in the main window: the menu bar holds them too.
    m_saveAction = new QAction(this);
    SetUiText(m_saveAction, QStringLiteral("保存报告…"));
    m_saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveAction->setShortcutContext(Qt::WindowShortcut);
    m_saveAction->setEnabled(false);
    connect(m_saveAction, &QAction::triggered, this, [this] { SaveReport(this); });
    addAction(m_saveAction);

    m_chartsAction = new QAction(this);
    SetUiText(m_chartsAction, QStringLiteral("图表与检验…"));
    m_chartsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_chartsAction->setShortcutContext(Qt::WindowShortcut);
    m_chartsAction->setEnabled(false);
    connect(m_chartsAction, &QAction::triggered, this, [this] { OpenChartsWindow(); });
    addAction(m_chartsAction);

    QPlainTextEdit* edit = ResultEdit();
    if (!edit) return true;
    connect(edit, &QPlainTextEdit::textChanged, this, [this] { m_saveAction->setEnabled(!ResultText().isEmpty()); });
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
        QMenu* menu = CreateResultsMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(edit->viewport()->mapToGlobal(at));
    });
    return true;
}

QPlainTextEdit* CTab6::ResultEdit() const { return qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_PARAM_EDIT)); }

void CTab6::SetResultText(const QString& text) {
    // The edit keeps paragraphs, so CR LF line ends become single breaks.
    if (QPlainTextEdit* edit = ResultEdit()) edit->setPlainText(WithLfBreaks(text));
}

QString CTab6::ResultText() const {
    const QPlainTextEdit* edit = ResultEdit();
    return edit ? edit->toPlainText() : QString();
}

QMenu* CTab6::CreateResultsMenu() {
    QPlainTextEdit* edit = ResultEdit();
    QMenu* menu = edit ? edit->createStandardContextMenu() : new QMenu(this);
    menu->addSeparator();
    AddAnalysisEntries(menu, this);
    menu->addSeparator();
    m_saveAction->setEnabled(!ResultText().isEmpty());
    menu->addAction(m_saveAction);
    // The last report's tables, as the chart window exports them, in the window's language.
    if (const ReportSnapshot* shown = LastSnapshot()) {
        const ReportSnapshot snapshot = *shown;
        const auto tables = [snapshot] {
            const ScopedLanguage language(UiLanguage());
            return SnapshotTables(snapshot);
        };
        if (!tables().empty()) AddTableExportEntries(menu->addMenu(UiText("导出表格")), this, tables);
    }
    menu->addAction(m_chartsAction);
    AddCompareEntry(menu, this);
    return menu;
}

void CTab6::HandOverCharts(const ReportSnapshot& snapshot) {
    if (snapshot.IsEmpty()) return;
    m_snapshot = snapshot;
    m_snapshot.report = ResultText().toStdWString();
    m_chartsAction->setEnabled(true);
    if (m_chartsWindow) m_chartsWindow->ShowReport(m_snapshot);
}

ChartsWindow* CTab6::OpenChartsWindow() {
    if (m_snapshot.IsEmpty()) return nullptr;
    if (!m_chartsWindow) {
        // A window of its own, closed with the main window (the page owns it).
        m_chartsWindow = new ChartsWindow(this);
        AddCompareButton(m_chartsWindow);
        m_chartsWindow->ShowReport(m_snapshot);
    }
    m_chartsWindow->show();
    m_chartsWindow->raise();
    m_chartsWindow->activateWindow();
    return m_chartsWindow;
}

ChartsWindow* CTab6::FindChartsWindow() const { return m_chartsWindow.data(); }

void CTab6::resizeEvent(QResizeEvent* event) {
    CDialog::resizeEvent(event);
    // The edit fills the whole page, also when the page is moved to the
    // tab control's page rectangle.
    if (QPlainTextEdit* edit = ResultEdit()) edit->setGeometry(rect());
}
