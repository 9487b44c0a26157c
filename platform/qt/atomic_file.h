// Writing a whole file at once: the bytes go to a temporary file beside the
// target that replaces it only when complete.
#pragma once

#include <QByteArray>
#include <QString>

// Writes `bytes` to `path` through a temporary file renamed over it when
// every byte is written: a failed write leaves no file, and an existing file
// stays whole. False with `reason` set to the failure as the window words it
// (the system's text through IoReason, in the window's language).
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& reason);
