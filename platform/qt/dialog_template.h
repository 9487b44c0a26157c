// Dialog templates as data: the controls of one dialog in dialog units, and
// the conversion from dialog units to pixels for the template's font.
#pragma once

#include <QRect>

enum class ControlKind {
    PushButton,
    Edit,       // single-line edit (CEdit)
    MultiEdit,  // multi-line read-only edit (the results page)
    Static,     // static text
    GroupBox,
    Bitmap,  // static picture showing a bitmap resource
    TabControl,
};

// Style bits of a control (only those the templates use).
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kStyleBorder = 1u << 0,
    kStyleTabStop = 1u << 1,
    kStyleAutoHScroll = 1u << 2,
    kStyleReadOnly = 1u << 3,
    kStyleVScroll = 1u << 4,
    kStyleHScroll = 1u << 5,
};

struct DlgControl {
    int id;  // -1 for static controls without id
    ControlKind kind;
    const wchar_t* text;  // caption; for a bitmap the resource path
    int x, y, w, h;       // dialog units
    unsigned style;
};

struct DlgTemplate {
    int id;
    int w, h;    // dialog units
    int fontPt;  // point size of the template font
    const DlgControl* controls;
    int count;
};

// Pixels per horizontal and vertical dialog unit for a template font.
// Font 8 (the pages): 1.5 x 1.625; font 9 (the main dialog): 1.76 both ways,
// so that the tab control holds a page rectangle at least as big as a page.
struct DluScale {
    double x, y;
};
inline DluScale DluScaleForFont(int fontPt) { return fontPt >= 9 ? DluScale{1.76, 1.76} : DluScale{1.5, 1.625}; }

// A rectangle in dialog units as pixels: each edge is converted and rounded.
inline QRect DluToPixels(int x, int y, int w, int h, int fontPt) {
    const DluScale s = DluScaleForFont(fontPt);
    const int left = qRound(x * s.x), top = qRound(y * s.y);
    const int right = qRound((x + w) * s.x), bottom = qRound((y + h) * s.y);
    return QRect(left, top, right - left, bottom - top);
}
