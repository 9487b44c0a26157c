// The help window (帮助 → 使用说明, F1): the Chinese help page in a text
// browser, a window of its own that Esc closes.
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
    QTextBrowser* m_browser;
};

// The help page's HTML with its lists of models (<!--model-list-->,
// <!--compared-models-->) written from the registry.
QString WithModelLists(QString html);
