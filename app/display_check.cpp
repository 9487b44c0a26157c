// The display check before start-up (see display_check.h).
#include "display_check.h"

namespace {
bool Set(const char* value) { return value != nullptr && *value != '\0'; }
}  // namespace

std::string MissingDisplayMessage(const char* qpaPlatform, const char* display, const char* waylandDisplay,
                                  bool platformArgument) {
#if defined(_WIN32) || defined(__APPLE__)
    (void)qpaPlatform, (void)display, (void)waylandDisplay, (void)platformArgument;
    return {};
#else
    if (platformArgument || Set(qpaPlatform) || Set(display) || Set(waylandDisplay)) return {};
    return "quorvant: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session, "
           "or set QT_QPA_PLATFORM=offscreen to run it without a screen.";
#endif
}
