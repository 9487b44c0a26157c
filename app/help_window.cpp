// The help window (see help_window.h).
#include "help_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "model_compare.h"
#include "model_list.h"
#include "ui_text.h"
#include "window_fit.h"

namespace {

// A model's title in the window's language.
QString Title(const wchar_t* title) { return CatalogueText(title).toHtmlEscaped(); }

}  // namespace

// The page's lists of models come from the registry: every row's command-line
// name and title, and the models the comparison ranks, in the window's language.
QString WithModelLists(QString html) {
    QString models = QStringLiteral(
                         "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                         "<tr><th>MODEL</th><th>%1</th></tr>")
                         .arg(UiText("模型"));
    for (const ModelEntry* row : AllModels())
        models += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                      .arg(QString::fromLatin1(row->cliName).toHtmlEscaped(), Title(row->title));
    models += QStringLiteral("</table>");
    QStringList compared;
    for (const auto& [name, title] : ComparableModels()) compared << Title(title.c_str());
    return html.replace(QStringLiteral("<!--model-list-->"), models)
        .replace(QStringLiteral("<!--compared-models-->"), compared.join(UiText("、")));
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)) {
    SetUiText(this, QStringLiteral("使用说明 - Quorvant"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    m_browser->setOpenExternalLinks(true);
    ShowPage();
    OnUiLanguageChanged(this, [this] { ShowPage(); });
    QSize size(640, 560);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    KeepWindowOnScreen(this);
}

void HelpWindow::ShowPage() {
    QFile page(UiLanguage() == Language::English ? QStringLiteral(":/res/help_en.html")
                                                 : QStringLiteral(":/res/help.html"));
    if (page.open(QIODevice::ReadOnly)) m_browser->setHtml(WithModelLists(QString::fromUtf8(page.readAll())));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
