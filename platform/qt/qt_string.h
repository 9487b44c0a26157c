// Conversions between CString and QString at the widget boundary.
#pragma once

#include <QString>

#include "cstring.h"

inline QString ToQString(const CString& s) { return QString::fromWCharArray(s.GetString(), s.GetLength()); }
inline CString FromQString(const QString& s) { return CString(s.toStdWString()); }
