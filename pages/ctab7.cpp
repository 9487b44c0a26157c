// CTab7: the about page.
#include "ctab7.h"

#include <QLabel>
#include <QPixmap>

#include "dialog_templates.h"
#include "page_catalog.h"
#include "ui_language.h"

CTab7::CTab7() : CDialog(*FindDialogTemplate(FindPage(AboutPage())->dialogId)) {}

QLabel* CTab7::Picture() const { return findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); }

bool CTab7::OnInitDialog() {
    const auto show = [this] {
        if (QLabel* picture = Picture())
            picture->setPixmap(QPixmap(UiLanguage() == Language::English ? QStringLiteral(":/res/about_en.bmp")
                                                                         : QStringLiteral(":/res/about.bmp")));
    };
    show();
    OnUiLanguageChanged(this, show);
    return true;
}
