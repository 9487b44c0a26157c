// What a paste left out: the values that fell outside the grid, and the
// non-modal notice beside the grid that says so (no message box, so a page's
// sequence of boxes stays as it is).
#pragma once

#include <QFrame>
#include <QString>
#include <QStringView>

#include <functional>

#include "paste_text.h"

class QLabel;

// Counts the fields of `text` (TAB between fields, CR, LF or CR LF between
// lines) pasted into an area of cols x rows cells; blank fields do not count.
PasteOverflow CountPasteOverflow(QStringView text, int cols, int rows);

// The notice: one line of text, a link to the window for long series when
// one is registered, 粘贴为一行 when offered, and a close box. It sits at the
// grid's lower edge, in the page, and goes away after a while or when the
// grid changes again.
class PasteNotice : public QFrame {
    Q_OBJECT
public:
    explicit PasteNotice(QWidget* grid);
    // Shows the notice for a paste that kept `overflow.kept` values of the
    // text `pasted`; the link hands the long-series window the series of
    // that text (its numbers without the header) or, when it holds none,
    // the whole text. `asRow`, when given, is offered as 粘贴为一行.
    void Show(const PasteOverflow& overflow, const QString& pasted, std::function<void()> asRow = {});
    // Shows `text` (plain) about a series read into the grid; the link hands
    // over `series` (its cells by TAB), all of it when some was left out.
    void ShowRead(const QString& text, const QString& series, bool leftOut);
    QString Text() const;
    // Whether the link to the long-series window is offered.
    bool HasLink() const;
    // Follows the link, as a click on it would.
    void OpenLink();
    // Whether 粘贴为一行 is offered; runs it, as a click would.
    bool HasTranspose() const { return static_cast<bool>(m_asRow); }
    void Transpose();

protected:
    // Hidden while it holds the focus (a link or the close box was clicked),
    // it hands the focus back to the grid, so that the grid's keys work on.
    void hideEvent(QHideEvent* event) override;

private:
    void ShowHtml(QString html, const QString& series, bool all);
    void Place();
    QWidget* m_grid;
    QLabel* m_label;
    QString m_series;
    std::function<void()> m_asRow;
    bool m_hasLink = false;
    int m_shown = 0;
};
