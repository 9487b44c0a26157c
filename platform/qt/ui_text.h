// The window's own texts: written in Chinese in the code and shown through
// Qt's translations (res/quorvant_en.ts), in one context. A text set with
// SetUiText follows every change of the window's language by itself.
#pragma once

#include <QString>

#include "ui_language.h"

class QObject;

inline constexpr const char* kUiContext = "Quorvant";

// `zh` (UTF-8) in the window's language.
QString UiText(const char* zh);
QString UiText(const QString& zh);
// `zh` where one Chinese text has two English forms: `disambiguation` (ASCII)
// tells them apart, as the .ts file's comment of the entry does.
QString UiText(const char* zh, const char* disambiguation);
// A text of the GUI-free code's catalogue (catalogue.h: a model's title, a
// parameter's caption) in the window's language.
QString CatalogueText(const wchar_t* zh);
// Shows `zh` on `target` now and after every change of the language: an
// action's text, a button's or label's text, a group box's title, else the
// window title. `suffix` follows untranslated (a shortcut after a tab).
void SetUiText(QObject* target, const QString& zh, const QString& suffix = QString());

// Makes `language` the window's language: installs the English translations
// of the window and Qt's own texts, or Qt's Chinese ones, shows every
// SetUiText text in it and tells the listeners of ui_language.h.
void ApplyUiLanguage(Language language);
