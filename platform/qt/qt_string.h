// Conversions between CString and QString at the widget boundary.
#pragma once

#include <QString>

#include "cstring.h"

inline QString ToQString(const CString& s) { return QString::fromWCharArray(s.GetString(), s.GetLength()); }
inline CString FromQString(const QString& s) { return CString(s.toStdWString()); }

// The text with every CR LF pair turned into one LF, as Qt's text widgets break lines.
inline QString WithLfBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}
