// Whether the program can open its window: on X11/Wayland systems a display
// (or a named Qt platform) must be there before the application object is made.
#pragma once

#include <string>

// The one line to print when no window can be opened (neither DISPLAY nor
// WAYLAND_DISPLAY set, no QT_QPA_PLATFORM and no -platform argument); empty
// when the program can go on. Always empty on Windows and macOS.
std::string MissingDisplayMessage(const char* qpaPlatform, const char* display, const char* waylandDisplay,
                                  bool platformArgument);
