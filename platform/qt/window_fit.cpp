// Windows kept inside their screen (see window_fit.h).
#include "window_fit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace {

const char* const kFitScrollName = "windowFitScroll";

QMargins OwnFrame(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle && window->isVisible() ? handle->frameMargins() : QMargins();
}

QScreen* ScreenOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    if (QScreen* at = QGuiApplication::screenAt(frame.center())) return at;
    if (QScreen* own = window->screen()) return own;
    return QGuiApplication::primaryScreen();
}

// Moves the window's layout into a scroll area when the contents need more
// room than the screen leaves, so that the window can be as small as the
// screen and its contents scroll.
void ScrollWhenTooLarge(QWidget* window, const QSize& room) {
    QLayout* layout = window->layout();
    if (!layout || window->findChild<QScrollArea*>(QLatin1String(kFitScrollName), Qt::FindDirectChildrenOnly)) return;
    layout->activate();
    const QSize needed = layout->totalMinimumSize();
    if (needed.width() <= room.width() && needed.height() <= room.height()) return;
    auto* content = new QWidget;
    content->setLayout(layout);  // takes the layout and the widgets it holds
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QLatin1String(kFitScrollName));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    window->setMinimumSize(0, 0);
    outer->activate();
}

// The spin box or list box that `widget` is, or is a part of.
QWidget* ValueBox(QWidget* widget) {
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) return w;
    return nullptr;
}

// Whether `widget` is an item view's cell editor (or a part of one): a
// widget on the view's viewport.
bool IsCellEditor(QWidget* widget) {
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        auto* view = parent ? qobject_cast<QAbstractItemView*>(parent->parentWidget()) : nullptr;
        if (view && view->viewport() == parent) return true;
    }
    return false;
}

// Sends the wheel to the scroll area around `box`, as if the box were not there.
bool PassWheelOn(QWidget* box, QWheelEvent* wheel) {
    for (QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (!area || qobject_cast<QAbstractItemView*>(w)) continue;
        QWidget* viewport = area->viewport();
        const QPointF at = viewport->mapFromGlobal(wheel->globalPosition());
        QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                           wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source());
        QApplication::sendEvent(viewport, &passed);
        return true;
    }
    return true;
}

class ScreenKeeper : public QObject {
public:
    ScreenKeeper(QWidget* window, bool companion) : QObject(window), m_window(window), m_companion(companion) {
        window->installEventFilter(this);
        if (companion) qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window) {
            WatchWindow(event);
            return false;
        }
        if (!m_companion || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() != m_window) return false;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || IsCellEditor(widget))
                return false;
            m_window->close();
            return true;
        }
        if (event->type() == QEvent::Wheel) {
            QWidget* box = ValueBox(widget);
            if (!box || box->hasFocus() || box->isAncestorOf(QApplication::focusWidget())) return false;
            return PassWheelOn(box, static_cast<QWheelEvent*>(event));
        }
        return false;
    }

private:
    void WatchWindow(QEvent* event) {
        switch (event->type()) {
        case QEvent::Show:
            if (m_companion) Prepare();
            Fit();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The window manager's frame arrives after the window is mapped.
            if (m_window->isVisible() && OwnFrame(m_window) != m_frame) Fit();
            break;
        default: break;
        }
    }

    void Prepare() {
        const QScreen* screen = ScreenOf(m_window);
        if (screen) ScrollWhenTooLarge(m_window, screen->availableGeometry().size().shrunkBy(WindowFrame(m_window)));
        // A value box takes the focus by a click or Tab, not by the wheel.
        for (QWidget* child : m_window->findChildren<QWidget*>())
            if (ValueBox(child) == child && child->focusPolicy() == Qt::WheelFocus)
                child->setFocusPolicy(Qt::StrongFocus);
    }

    void Fit() {
        m_frame = OwnFrame(m_window);
        FitWindowToScreen(m_window);
    }

    QPointer<QWidget> m_window;
    bool m_companion;
    QMargins m_frame;
};

}  // namespace

QRect FitIntoArea(const QRect& available, const QMargins& frame, const QRect& wanted, const QSize& minimum) {
    const QSize room = available.size().shrunkBy(frame);
    const QSize size = wanted.size().boundedTo(room).expandedTo(minimum);
    QRect outer(wanted.topLeft() - QPoint(frame.left(), frame.top()), size.grownBy(frame));
    if (outer.right() > available.right()) outer.moveRight(available.right());
    if (outer.bottom() > available.bottom()) outer.moveBottom(available.bottom());
    if (outer.left() < available.left()) outer.moveLeft(available.left());
    if (outer.top() < available.top()) outer.moveTop(available.top());
    return outer.marginsRemoved(frame);
}

QMargins WindowFrame(const QWidget* window) {
    const QMargins own = OwnFrame(window);
    if (!own.isNull()) return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || other->windowType() == Qt::Popup) continue;
        const QMargins frame = OwnFrame(other);
        if (!frame.isNull()) return frame;
    }
    return {};
}

void FitWindowToScreen(QWidget* window) {
    if (!window || window->isMaximized() || window->isFullScreen()) return;
    const QScreen* screen = ScreenOf(window);
    if (!screen) return;
    QMargins frame = WindowFrame(window);
    // At a fractional scale the frame's pixels round either way: a pixel to spare.
    const double scale = screen->devicePixelRatio();
    if (!frame.isNull() && scale != qRound(scale)) frame += QMargins(1, 1, 1, 1);
    const QRect client(window->frameGeometry().topLeft() + QPoint(frame.left(), frame.top()), window->size());
    const QRect fitted = FitIntoArea(screen->availableGeometry(), frame, client, window->minimumSize());
    if (fitted.size() != window->size()) window->resize(fitted.size());
    const QPoint framePos = fitted.topLeft() - QPoint(frame.left(), frame.top());
    if (framePos != window->frameGeometry().topLeft()) window->move(framePos);
}

void KeepWindowOnScreen(QWidget* window) { new ScreenKeeper(window, false); }

void SetUpCompanionWindow(QWidget* window) { new ScreenKeeper(window, true); }
