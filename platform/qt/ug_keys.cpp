// Qt key codes to virtual-key codes (see ug_keys.h).
#include "ug_keys.h"

#include <QChar>
#include <QList>

int UGVirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        const int digit = qtKey - Qt::Key_0;
        return (modifiers & Qt::KeypadModifier) ? 0x60 + digit : 0x30 + digit;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 0x41 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Shift: return 0x10;
    case Qt::Key_Control: return 0x11;
    case Qt::Key_Alt: return 0x12;
    case Qt::Key_Pause: return 0x13;
    case Qt::Key_CapsLock: return 0x14;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

bool UGIsNavigationKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
    }
}

bool UGIsPrintableChar(char32_t ch) {
    if (ch < 0x20 || (ch >= 0x7F && ch <= 0x9F)) return false;
    return QChar::isPrint(ch);
}

std::vector<char32_t> UGCharsOfKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    switch (qtKey) {
    case Qt::Key_Backspace: return {0x08};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {0x0D};
    case Qt::Key_Escape: return {0x1B};
    default: break;
    }
    const bool ctrl = modifiers & Qt::ControlModifier, alt = modifiers & Qt::AltModifier;
#ifdef Q_OS_WIN
    // AltGr arrives as Ctrl+Alt on Windows; what it types is ordinary text.
    const bool altGr = ctrl && alt;
#else
    const bool altGr = false;
#endif
    if ((alt && !altGr) || (modifiers & Qt::MetaModifier)) return {};
    if (ctrl && !altGr) {
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return {static_cast<char32_t>(qtKey - Qt::Key_A + 1)};
        return {};
    }
    std::vector<char32_t> chars;
    for (const char32_t ch : text.toUcs4())
        if (UGIsPrintableChar(ch)) chars.push_back(ch);
    return chars;
}
