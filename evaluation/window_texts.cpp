// The analysis windows' texts (see window_texts.h).
#include "window_texts.h"

#include <QComboBox>
#include <QLabel>
#include <vector>

#include "ui_text.h"

void FollowLanguage(QObject* owner, std::function<void()> show) {
    show();
    OnUiLanguageChanged(owner, std::move(show));
}

QLabel* NewUiLabel(const char* zh, QWidget* parent) {
    auto* label = new QLabel(parent);
    SetUiText(label, QString::fromUtf8(zh));
    return label;
}

QComboBox* NewUiChoice(QWidget* parent, std::initializer_list<const char*> zh, int current) {
    auto* box = new QComboBox(parent);
    // As wide as its longest choice in the language shown.
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const char* text : zh) box->addItem(UiText(text));
    box->setCurrentIndex(current);
    OnUiLanguageChanged(box, [box, texts = std::vector<const char*>(zh)] {
        for (int i = 0; i < static_cast<int>(texts.size()); ++i)
            box->setItemText(i, UiText(texts[static_cast<std::size_t>(i)]));
    });
    return box;
}
