// The cell delegate and paste clipping of the grid kit: cells hold at most
// CUGCtrl::MaxCellChars characters, drawing lays out only the characters a
// cell can show, and a paste looks only at the part of the clipboard text
// that lands inside the grid.
#pragma once

#include <QString>
#include <QStringView>
#include <QStyledItemDelegate>

class UGCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    UGCellDelegate(int maxChars, QObject* parent) : QStyledItemDelegate(parent), m_maxChars(maxChars) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int m_maxChars;
};

// The part of `text` that a paste of at most cols x rows cells uses: the
// first `rows` lines, of each the first `cols` fields, with the line breaks
// as they were. Pasting the result writes exactly what pasting `text` would.
// Sets *tooLong (and stops early) when a field that lands is longer than
// maxChars. Fields and lines outside the area are skipped, never split.
QString ClipPasteText(QStringView text, int cols, int rows, int maxChars, bool* tooLong);
