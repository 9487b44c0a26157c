// The window's language setting and its listeners (see ui_language.h).
#include "ui_language.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace {

Language g_language = Language::Chinese;

struct Listener {
    QPointer<QObject> owner;
    std::function<void()> changed;
};
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}

}  // namespace

Language UiLanguage() { return g_language; }

void SetUiLanguage(Language language) {
    if (language == g_language) return;
    g_language = language;
    auto& listeners = Listeners();
    std::erase_if(listeners, [](const Listener& l) { return l.owner.isNull(); });
    // A listener may add listeners while it runs: walk a copy.
    const std::vector<Listener> now = listeners;
    for (const Listener& l : now)
        if (!l.owner.isNull()) l.changed();
}

void OnUiLanguageChanged(QObject* owner, std::function<void()> changed) {
    Listeners().push_back({owner, std::move(changed)});
}
