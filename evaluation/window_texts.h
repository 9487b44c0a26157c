// The analysis windows' texts in the window's language: labels, lists and
// other texts that are shown again after every change of the language.
#pragma once

#include <functional>
#include <initializer_list>

#include <QString>

class QComboBox;
class QLabel;
class QObject;
class QWidget;

// Calls `show` now and after every change of the window's language while `owner` lives.
void FollowLanguage(QObject* owner, std::function<void()> show);
// A label showing `zh` in the window's language.
QLabel* NewUiLabel(const char* zh, QWidget* parent);
// A list of choices shown in the window's language, `current` chosen; the
// choices are known by their index, whatever the language.
QComboBox* NewUiChoice(QWidget* parent, std::initializer_list<const char*> zh, int current);
