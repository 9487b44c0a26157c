// The window's texts in its language (see ui_text.h).
#include "ui_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTranslator>
#include <QWidget>
#include <cstddef>
#include <vector>

#include "standard_texts.h"

// The compiled English translations (res/quorvant_en.ts, built in by CMake).
extern const unsigned char kEnglishQm[];
extern const std::size_t kEnglishQm_size;

namespace {

struct Shown {
    QPointer<QObject> target;
    QString zh, suffix;
};
std::vector<Shown>& ShownTexts() {
    static std::vector<Shown> shown;
    return shown;
}

void Show(QObject* target, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(target)) action->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(target)) button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target)) label->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(target)) group->setTitle(text);
    else if (auto* widget = qobject_cast<QWidget*>(target)) widget->setWindowTitle(text);
}

QTranslator* g_english = nullptr;    // the window's English texts
QTranslator* g_qtChinese = nullptr;  // Qt's own Chinese texts

}  // namespace

QString UiText(const char* zh) { return QCoreApplication::translate(kUiContext, zh); }
QString UiText(const QString& zh) { return UiText(zh.toUtf8().constData()); }
QString CatalogueText(const wchar_t* zh) {
    const ScopedLanguage language(UiLanguage());
    return QString::fromWCharArray(Tr(zh));
}
QString UiText(const char* zh, const char* disambiguation) {
    return QCoreApplication::translate(kUiContext, zh, disambiguation);
}

void SetUiText(QObject* target, const QString& zh, const QString& suffix) {
    if (!target) return;
    auto& shown = ShownTexts();
    std::erase_if(shown, [target](const Shown& s) { return s.target.isNull() || s.target == target; });
    shown.push_back({target, zh, suffix});
    Show(target, UiText(zh) + suffix);
}

void ApplyUiLanguage(Language language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app) {
        if (g_english) QCoreApplication::removeTranslator(g_english);
        if (g_qtChinese) QCoreApplication::removeTranslator(g_qtChinese);
        if (language == Language::English) {
            // Qt's own texts are English without a translation.
            if (!g_english) {
                g_english = new QTranslator(app);
                if (!g_english->load(kEnglishQm, static_cast<int>(kEnglishQm_size))) qWarning("no English texts");
            }
            QCoreApplication::installTranslator(g_english);
        } else if (!g_qtChinese) {
            g_qtChinese = InstallChineseStandardTexts(app);
        } else {
            QCoreApplication::installTranslator(g_qtChinese);
        }
    }
    auto& shown = ShownTexts();
    std::erase_if(shown, [](const Shown& s) { return s.target.isNull(); });
    // The texts first, so that a listener sees the window in its new language.
    for (const Shown& s : shown) Show(s.target, UiText(s.zh) + s.suffix);
    SetUiLanguage(language);
}
