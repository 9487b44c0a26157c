// Cell delegate and paste clipping of the grid kit (see ug_cell_paint.h).
#include "ug_cell_paint.h"

#include <QLineEdit>

QWidget* UGCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setMaxLength(m_maxChars);
    return editor;
}

void UGCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // No character is narrower than one pixel, so a cell never shows more
    // than its width in characters; the rest is elided anyway. Cutting the
    // text here keeps the layout of a long cell as cheap as a short one's.
    const qsizetype visible = qMax(0, option->rect.width()) + 2;
    if (option->text.size() > visible) option->text.truncate(visible);
}

QString ClipPasteText(QStringView text, int cols, int rows, int maxChars, bool* tooLong) {
    *tooLong = false;
    QString out;
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (int row = 0; row < rows && i < n; ++row) {
        int col = 0;
        for (;;) {
            // One field: [i, j).
            qsizetype j = i;
            const bool inside = col < cols;
            while (j < n) {
                const char16_t c = text[j].unicode();
                if (c == u'\t' || c == u'\r' || c == u'\n') break;
                if (inside && j - i >= maxChars) {
                    *tooLong = true;
                    return QString();
                }
                ++j;
            }
            if (inside) {
                if (col > 0) out += QLatin1Char('\t');
                out += text.mid(i, j - i);
            }
            i = j;
            if (i >= n) return out;
            if (text[i] == u'\t') {
                ++i;
                if (col < cols) ++col;
                continue;
            }
            // A line break: CR, LF or CR LF, kept as it was.
            const qsizetype brk = (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
            out += text.mid(i, brk);
            i += brk;
            break;
        }
    }
    return out;
}
