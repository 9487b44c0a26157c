// The save-file dialog and its test hook (see save_dialog.h).
#include "save_dialog.h"

#include <QFileDialog>

#include <utility>

namespace {
SaveDialogHook& Hook() {
    static SaveDialogHook hook;
    return hook;
}
}  // namespace

void SetSaveDialogHook(SaveDialogHook hook) { Hook() = std::move(hook); }

QString AskSavePath(QWidget* owner, const QString& caption, const QString& proposed, const QString& filter) {
    if (Hook()) return Hook()(caption, proposed, filter);
    return QFileDialog::getSaveFileName(owner, caption, proposed, filter);
}
