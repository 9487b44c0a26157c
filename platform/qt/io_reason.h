// The system's reasons for a failed read or write as the window words them:
// in Chinese, or in the window's language (quorvant-cli keeps the system's
// English text).
#pragma once

#include <QString>

// The Chinese text for a reason the system gives in English ("Read-only file
// system", "No space left on device", ...); an unknown reason comes back as it is.
QString ChineseIoReason(const QString& systemText);
// The same reason in the window's language: the Chinese text, or its English
// form, worded alike whatever the system's own language.
QString IoReason(const QString& systemText);
