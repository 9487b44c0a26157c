// The save-file dialog, and a hook through which tests answer it without a
// modal loop (like the message-box hook).
#pragma once

#include <functional>

#include <QString>

class QWidget;

// When set, the hook answers instead of the dialog: it gets the caption, the
// proposed path and the filter, and returns the chosen path ("" = cancelled).
using SaveDialogHook = std::function<QString(const QString& caption, const QString& proposed, const QString& filter)>;
void SetSaveDialogHook(SaveDialogHook hook);

// Asks where to save; returns "" when the user cancels.
QString AskSavePath(QWidget* owner, const QString& caption, const QString& proposed, const QString& filter);
