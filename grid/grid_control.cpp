// The data grid of every model page (first cut).
#include "grid_control.h"

#include <QHeaderView>

#include "qt_string.h"

void grid_control::CreateGrid(const QRect& rect, QWidget* parent, int id, int rows, int cols) {
    setParent(parent);
    setObjectName(QStringLiteral("grid%1").arg(id));
    setGeometry(rect);
    setRowCount(rows);
    setColumnCount(cols);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    show();
}

CString grid_control::GetCellText(int row, int col) const {
    const QTableWidgetItem* it = item(row, col);
    return it ? FromQString(it->text()) : CString();
}

void grid_control::SetCellText(int col, int row, const CString& text) {
    QTableWidgetItem* it = item(row, col);
    if (!it) { it = new QTableWidgetItem; setItem(row, col, it); }
    it->setText(ToQString(text));
}

void grid_control::RedrawCell(int, int) { viewport()->update(); }
