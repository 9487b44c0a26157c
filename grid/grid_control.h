// The data grid of every model page (first cut: the public surface the pages use).
#pragma once

#include <QRect>
#include <QTableWidget>

#include "interfaces.h"

class grid_control : public QTableWidget, public ICells {
public:
    grid_control() = default;
    // Creates the grid at rect (parent client pixels) with rows x cols empty editable text cells.
    void CreateGrid(const QRect& rect, QWidget* parent, int id, int rows, int cols);
    // The text of cell (col, row). Note: row first.
    CString GetCellText(int row, int col) const override;
    void SetCellText(int col, int row, const CString& text) override;
    void RedrawCell(int col, int row) override;
    int GetNumberRows() const override { return rowCount(); }
    int GetNumberCols() const override { return columnCount(); }
};
