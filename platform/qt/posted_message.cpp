// Posted window messages as queued Qt events.
#include "posted_message.h"

#include <QCoreApplication>

QEvent::Type PostedMessageEvent::EventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostWindowMessage(QObject* target, unsigned message, long long wParam, long long lParam) {
    if (!target) return;
    QCoreApplication::postEvent(target, new PostedMessageEvent(message, wParam, lParam));
}
