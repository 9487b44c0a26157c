// Top-level windows on small and scaled screens: each stays inside its
// screen's available area with the window manager's frame, and the
// companion windows also close with Esc and leave the wheel to the window
// over a spin box or list box that has no focus.
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window asking for the client rectangle `wanted` goes in the
// available area `available` when the window manager adds `frame`: no larger
// than the area less the frame (nor smaller than `minimum`), and moved so
// that its frame stays inside the area where it can.
QRect FitIntoArea(const QRect& available, const QMargins& frame, const QRect& wanted, const QSize& minimum = {});

// The frame the window manager puts around `window`: its own once it has
// one, else that of another shown top-level window (the same window
// manager), else none.
QMargins WindowFrame(const QWidget* window);

// Fits the top-level `window` into the available area of its screen now
// (a maximised or full-screen window is left as it is).
void FitWindowToScreen(QWidget* window);

// Fits `window` whenever it is shown and again when the window manager's
// frame arrives (it comes after the window is mapped).
void KeepWindowOnScreen(QWidget* window);

// A companion window: kept on the screen as above, its contents scroll when
// they need more room than the screen has, Esc closes it (an open cell
// editor takes its Esc first), and the wheel over a spin box or list box
// without focus scrolls the window instead of changing the value.
void SetUpCompanionWindow(QWidget* window);
