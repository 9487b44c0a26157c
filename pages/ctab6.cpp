// CTab6: the results page; the edit follows the page's size.
#include "ctab6.h"

#include "charts_entry.h"
#include "dialog_templates.h"
#include "page_catalog.h"
#include "qt_string.h"
#include "report_saving.h"
#include "winconst.h"

CTab6::CTab6() : CDialog(*FindDialogTemplate(FindPage(kResultsPage)->dialogId)) {}

bool CTab6::OnInitDialog() {
    InstallReportSaving(this);
    InstallChartsEntry(this);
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

void CTab6::resizeEvent(QResizeEvent* event) {
    CDialog::resizeEvent(event);
    // The edit fills the whole page, also when the page is moved to the
    // tab control's page rectangle.
    if (QPlainTextEdit* edit = ResultEdit()) edit->setGeometry(rect());
}
