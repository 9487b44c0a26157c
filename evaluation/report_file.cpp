// The analysis windows' report files (see report_file.h).
#include "report_file.h"

#include <QByteArray>
#include <QDateTime>

#include "atomic_file.h"
#include "qt_string.h"

QString ProposedReportName(const QString& report, const QString& fallback) {
    QString title = report.section(QLatin1Char('\n'), 0, 0).trimmed();
    // Characters that Windows refuses in a file name.
    for (QChar& c : title)
        if (QStringLiteral("\\/:*?\"<>|").contains(c) || c.unicode() < 32) c = QLatin1Char('_');
    if (title.isEmpty()) title = fallback;
    return title + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) +
           QStringLiteral(".txt");
}

bool WriteReportFile(const QString& path, const QString& report, QString& error) {
    QString text = WithLfBreaks(report);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return WriteFileAtomically(path, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), error);
}
