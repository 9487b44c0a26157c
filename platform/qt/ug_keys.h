// Qt key codes to the virtual-key codes that the grid kit's key-down
// notification passes.
#pragma once

#include <Qt>

// The virtual-key code of a Qt key (Backspace 0x08, Delete 0x2E, letters and
// digits as their upper-case ASCII code, ...); 0 for keys without one.
int UGVirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// True for the keys that move the current cell (arrows, Home, End, pages, Tab).
bool UGIsNavigationKey(int qtKey);
