// The window's language: the one its pages' reports and messages are
// written in and its own texts are shown in. Chinese until chosen; the
// window changes it from its menu and tells whoever listens.
#pragma once

#include <functional>

#include "catalogue.h"

Language UiLanguage();
// Sets the language and calls every listener (in the order they were added) when it changed.
void SetUiLanguage(Language language);
// Calls `changed` after every change of the window's language, for as long as `owner` lives.
class QObject;
void OnUiLanguageChanged(QObject* owner, std::function<void()> changed);
