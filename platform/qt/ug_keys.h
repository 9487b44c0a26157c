// Qt key codes to the virtual-key codes that the grid kit's key-down
// notification passes.
#pragma once

#include <QString>
#include <Qt>

#include <vector>

// The virtual-key code of a Qt key (Backspace 0x08, Delete 0x2E, letters and
// digits as their upper-case ASCII code, ...); 0 for keys without one.
int UGVirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// True for the keys that move the current cell (arrows, Home, End, pages, Tab).
bool UGIsNavigationKey(int qtKey);

// True for a character that may be typed into a cell: not a C0 or C1 control,
// not U+007F, not a format, surrogate, private-use or unassigned code point.
bool UGIsPrintableChar(char32_t ch);

// The characters a key press hands to the character notification, as a
// Windows grid sees them: printable text of keys pressed alone or with Shift,
// the control codes of Backspace, Enter, Esc and of Ctrl+letter (which start
// nothing), and nothing for Delete, other non-character keys, keys held with
// Alt or Meta and control characters that the platform puts into the text.
std::vector<char32_t> UGCharsOfKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);
