// Saving the results page's report (see report_saving.h).
#include "report_saving.h"

#include <QDateTime>
#include <QDir>

#include "atomic_file.h"
#include "ctab6.h"
#include "message_box.h"
#include "qt_string.h"
#include "save_dialog.h"
#include "winconst.h"

namespace {
QString SaveText() { return QStringLiteral("保存报告…"); }
}  // namespace

QString ProposedReportName(const QString& report) {
    QString title = report.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Characters that Windows refuses in a file name.
    for (QChar& c : title)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    if (title.isEmpty()) title = QStringLiteral("计算结果");
    return title + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) +
           QStringLiteral(".txt");
}

bool WriteReportFile(const QString& path, const QString& report, QString& error) {
    QString text = WithLfBreaks(report);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    return WriteFileAtomically(path, bytes, error);
}

void SaveReport(CTab6* page) {
    const QString report = page->ResultText();
    if (report.isEmpty()) return;
    const QString path = AskSavePath(page, SaveText(), ProposedReportName(report), QStringLiteral("文本文件 (*.txt)"));
    if (path.isEmpty()) return;
    QString error;
    if (!WriteReportFile(path, report, error)) {
        const QString text = QStringLiteral("无法保存报告“%1”：%2").arg(QDir::toNativeSeparators(path), error);
        ShowMessageBox(page, CString(text.toStdWString()), L"错误提示", MB_OK | MB_ICONWARNING);
    }
}
