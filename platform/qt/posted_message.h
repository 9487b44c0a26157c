// Posted window messages: a message number with its two parameters, delivered
// to the target's event() after the current handler has returned.
#pragma once

#include <QEvent>

class QObject;

class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(unsigned message, long long wParam, long long lParam)
        : QEvent(EventType()), m_message(message), m_wParam(wParam), m_lParam(lParam) {}
    static QEvent::Type EventType();
    unsigned Message() const { return m_message; }
    long long WParam() const { return m_wParam; }
    long long LParam() const { return m_lParam; }

private:
    unsigned m_message;
    long long m_wParam, m_lParam;
};

// Queues the message for `target` (PostMessageW): never handled synchronously.
void PostWindowMessage(QObject* target, unsigned message, long long wParam, long long lParam);
