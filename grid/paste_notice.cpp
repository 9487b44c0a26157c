// The notice about values a paste left out (see paste_notice.h).
#include "paste_notice.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "companion_windows.h"
#include "row_series.h"
#include "ui_text.h"

namespace {
constexpr int kShownMs = 15000;

bool Blank(QStringView field) { return field.trimmed().isEmpty(); }
}  // namespace

PasteOverflow CountPasteOverflow(QStringView text, int cols, int rows) {
    PasteOverflow count;
    int line = 0, field = 0;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i <= n; ++i) {
        const QChar c = i < n ? text[i] : QChar(u'\n');
        if (c != u'\t' && c != u'\n' && c != u'\r') continue;
        if (!Blank(text.mid(start, i - start))) ++((line < rows && field < cols) ? count.kept : count.dropped);
        if (c == u'\t') {
            ++field;
        } else {
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
            ++line;
            field = 0;
        }
        start = i + 1;
    }
    return count;
}

PasteNotice::PasteNotice(QWidget* grid) : QFrame(grid->parentWidget()), m_grid(grid), m_label(new QLabel(this)) {
    setObjectName(QStringLiteral("pasteNotice"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xff, 0xf6, 0xd5));
    pal.setColor(QPalette::WindowText, QColor(0x40, 0x30, 0x00));
    setPalette(pal);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 2, 2);
    m_label->setTextFormat(Qt::RichText);
    m_label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_label, &QLabel::linkActivated, this, [this](const QString& link) {
        if (link == QLatin1String("row")) Transpose();
        else OpenLink();
    });
    layout->addWidget(m_label, 1);
    auto* close = new QToolButton(this);
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    close->setToolTip(UiText("关闭"));
    OnUiLanguageChanged(close, [close] { close->setToolTip(UiText("关闭")); });
    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    layout->addWidget(close);
    hide();
}

void PasteNotice::Show(const PasteOverflow& overflow, const QString& pasted, std::function<void()> asRow) {
    m_asRow = std::move(asRow);
    const TableSeries series = FindTableSeries(pasted);
    QString html;
    {
        const ScopedLanguage language(UiLanguage());
        html = QString::fromStdWString(PasteOverflowText(overflow));
    }
    if (m_asRow) html += QStringLiteral("&nbsp; <a href=\"row\">%1</a>&nbsp;").arg(UiText("粘贴为一行"));
    ShowHtml(html, series.cells.isEmpty() ? pasted : series.cells.join(QLatin1Char('\t')), true);
}

void PasteNotice::ShowRead(const QString& text, const QString& series, bool leftOut) {
    m_asRow = nullptr;
    ShowHtml(text.toHtmlEscaped(), series, leftOut);
}

void PasteNotice::ShowHtml(QString html, const QString& series, bool all) {
    m_series = series;
    const CompanionWindow* longSeries = LongSeriesCompanion();
    m_hasLink = longSeries != nullptr;
    if (m_hasLink) {
        QString title = longSeries->title;
        title.remove(QStringLiteral("…"));
        html +=
            QStringLiteral("&nbsp; <a href=\"open\">%1</a>")
                .arg(
                    UiText("在“%1”中打开%2").arg(title.toHtmlEscaped(), all ? UiText("全部数据") : UiText("这些数据")));
    }
    m_label->setText(html);
    Place();
    show();
    raise();
    const int shown = ++m_shown;
    QTimer::singleShot(kShownMs, this, [this, shown] {
        if (m_shown == shown) hide();
    });
}

QString PasteNotice::Text() const { return m_label->text(); }

bool PasteNotice::HasLink() const { return m_hasLink; }

void PasteNotice::OpenLink() {
    const CompanionWindow* longSeries = LongSeriesCompanion();
    if (!longSeries || !longSeries->open) return;
    hide();
    CompanionSeed seed;
    seed.table = m_series;
    longSeries->open(m_grid, seed);
}

void PasteNotice::Transpose() {
    if (!m_asRow) return;
    const std::function<void()> asRow = std::move(m_asRow);
    m_asRow = nullptr;
    hide();
    asRow();
}

void PasteNotice::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) m_grid->setFocus();
}

void PasteNotice::Place() {
    // Along the grid's lower edge, inside the grid, as wide as the text needs.
    const QRect grid = m_grid->geometry();
    adjustSize();
    const int w = qMin(grid.width(), sizeHint().width());
    const int h = sizeHint().height();
    setGeometry(grid.left(), qMax(grid.top(), grid.bottom() + 1 - h), w, h);
}
