// Writing a whole file at once (see atomic_file.h).
#include "atomic_file.h"

#include <QSaveFile>

#include "io_reason.h"

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& reason) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        reason = IoReason(file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}
