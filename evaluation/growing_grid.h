// The input tables of the analysis windows: grids that grow to take whatever
// is pasted or dropped into them, up to a size past the analysis's limits
// (so that it can say so), and their cells as tab-separated text.
#pragma once

#include <QString>

#include "grid_control.h"

class QWidget;

class GrowingGrid : public grid_control {
public:
    GrowingGrid(int maxRows, int maxCols) : m_maxRows(maxRows), m_maxCols(maxCols) {}

protected:
    void OnBeforePaste(const QString& text) override;

private:
    int m_maxRows, m_maxCols;
};

// A growing grid of rows x cols cells (at most maxRows x maxCols) with
// numbered headings, taking dropped files.
GrowingGrid* NewGrowingGrid(QWidget* parent, int id, int rows, int cols, int maxRows, int maxCols);

// Empties the grid and pastes `text` (tab-separated rows) at its top left.
void ReplaceGridText(grid_control* grid, const QString& text);

// The used block of a grid as tab-separated rows: up to the last row and
// column holding any text.
QString UsedText(const grid_control* grid);
