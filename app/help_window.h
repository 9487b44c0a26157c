// The help window (帮助 → 使用说明, F1): the help page in the window's
// language (res/help.html, res/help_en.html) in a text browser, shown again
// in the new language after a change; a window of its own that Esc closes.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPage();
    QTextBrowser* m_browser;
};

// The help page's HTML with its lists of models (<!--model-list-->,
// <!--compared-models-->) written from the registry in the window's language.
QString WithModelLists(QString html);
