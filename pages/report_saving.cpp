// Saving the results page's report (see report_saving.h).
#include "report_saving.h"

#include <QDir>

#include "ctab6.h"
#include "message_box.h"
#include "save_dialog.h"
#include "ui_text.h"
#include "winconst.h"

namespace {
QString SaveText() { return UiText("保存报告…"); }
}  // namespace

QString ProposedReportName(const QString& report) { return ProposedReportName(report, UiText("计算结果")); }

void SaveReport(CTab6* page) {
    const QString report = page->ResultText();
    if (report.isEmpty()) return;
    const QString path = AskSavePath(page, SaveText(), ProposedReportName(report), UiText("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    QString error;
    if (!WriteReportFile(path, report, error)) {
        const QString text = UiText("无法保存报告“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(page, CString(text.toStdWString()), CString(UiText("错误提示").toStdWString()),
                       MB_OK | MB_ICONWARNING);
    }
}
