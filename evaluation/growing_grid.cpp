// The analysis windows' growing grids (see growing_grid.h).
#include "growing_grid.h"

#include <algorithm>

#include "file_paste.h"

void GrowingGrid::OnBeforePaste(const QString& text) {
    int rows = 0, cols = 0, col = 1;
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\t')) {
            ++col;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            ++rows;
            cols = std::max(cols, col);
            col = 1;
            any = false;
            continue;
        }
        any = true;
    }
    if (any || col > 1) {
        ++rows;
        cols = std::max(cols, col);
    }
    const int needRows = std::min(GetCurrentRow() + rows + 1, m_maxRows);
    const int needCols = std::min(GetCurrentCol() + cols + 1, m_maxCols);
    if (needRows > GetNumberRows()) SetNumberRows(needRows);
    if (needCols > GetNumberCols()) SetNumberCols(needCols);
}

GrowingGrid* NewGrowingGrid(QWidget* parent, int id, int rows, int cols, int maxRows, int maxCols) {
    auto* grid = new GrowingGrid(maxRows, maxCols);
    grid->CreateGrid(QRect(0, 0, 400, 200), parent, id, rows, cols);
    grid->SetTopHeadingRows(1);
    grid->SetTopHeadingHeight(20);
    grid->SetSideHeadingCols(1);
    grid->SetSideHeadingWidth(40);
    EnableFileDrops(grid);
    return grid;
}

void ReplaceGridText(grid_control* grid, const QString& text) {
    grid->ClearAllCells();
    grid->GotoCell(0, 0);
    grid->PasteFromText(text);
    grid->GotoCell(0, 0);
}

QString UsedText(const grid_control* grid) {
    int rows = 0, cols = 0;
    for (int r = 0; r < grid->GetNumberRows(); ++r)
        for (int c = 0; c < grid->GetNumberCols(); ++c)
            if (!grid->CellText(c, r).isEmpty()) {
                rows = r + 1;
                cols = std::max(cols, c + 1);
            }
    QString text;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c) text += QLatin1Char('\t');
            text += grid->CellText(c, r);
        }
        text += QLatin1Char('\n');
    }
    return text;
}
