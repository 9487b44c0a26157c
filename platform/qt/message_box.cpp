// Modal message boxes with Windows flags, and the test hook.
#include "message_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <utility>

#include "qt_string.h"
#include "winconst.h"

namespace {
MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

// Makes the text area as wide as the message's longest line (up to what the
// screen leaves beside the icon and margins), so that every line of a message
// shows as one line; only a line wider than the screen wraps, where the line
// breaking of Chinese text allows (never before a closing mark).
void KeepLinesWhole(QMessageBox* box, QWidget* owner, const QString& body) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : body.split(QLatin1Char('\n'))) widest = qMax(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() - 160 : widest;
    label->setMinimumWidth(qMax(0, qMin(widest + metrics.averageCharWidth(), room)));
}
}  // namespace

void SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

std::unique_ptr<QMessageBox> BuildMessageBox(QWidget* owner, const CString& text, const CString& caption,
                                             unsigned flags) {
    auto box = std::make_unique<QMessageBox>(owner);
    box->setWindowTitle(ToQString(caption));
    box->setTextFormat(Qt::PlainText);
    const QString body = WithLfBreaks(ToQString(text));
    box->setText(body);
    KeepLinesWhole(box.get(), owner, body);
    switch (flags & MB_ICONMASK) {
    case MB_ICONWARNING: box->setIcon(QMessageBox::Warning); break;
    case MB_ICONQUESTION: box->setIcon(QMessageBox::Question); break;
    case MB_ICONERROR: box->setIcon(QMessageBox::Critical); break;
    case MB_ICONINFORMATION: box->setIcon(QMessageBox::Information); break;
    default: box->setIcon(QMessageBox::NoIcon); break;
    }
    if ((flags & MB_TYPEMASK) == MB_YESNO) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
    }
    return box;
}

int AnswerForButton(int standardButton) {
    if (standardButton == QMessageBox::Yes) return IDYES;
    if (standardButton == QMessageBox::No) return IDNO;
    return IDOK;
}

int ShowMessageBox(QWidget* owner, const CString& text, const CString& caption, unsigned flags) {
    if (Hook()) return Hook()(text, caption, flags);
    std::unique_ptr<QMessageBox> box = BuildMessageBox(owner, text, caption, flags);
    const int button = box->exec();
    // A Yes/No box closed with its close box counts as No, like Windows.
    if ((flags & MB_TYPEMASK) == MB_YESNO && button != QMessageBox::Yes) return IDNO;
    return AnswerForButton(button);
}
