// CTab7: the about page.
#include "ctab7.h"

#include <QLabel>

#include "dialog_templates.h"
#include "page_catalog.h"

CTab7::CTab7() : CDialog(*FindDialogTemplate(FindPage(AboutPage())->dialogId)) {}

QLabel* CTab7::Picture() const { return findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly); }
