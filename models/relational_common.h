// Pieces shared by the two grey relational pages (灰关联定理1 and 灰关联定理2):
// their table size, the error box, the row format of the report and the
// clear button.
#pragma once

#include "cstring.h"
#include "page_model.h"
#include "winconst.h"

namespace relational {

constexpr int kRows = 20;  // one reference and up to 19 comparison sequences
constexpr int kCols = 9;   // at most nine values per sequence

inline void ShowError(IMessageBox& box, const wchar_t* text) {
    box.MessageBox(CString(text), CString(L"错误提示"), MB_OK | MB_ICONWARNING);
}

// One row of values: "%lf, \t" for each value, "%lf  \t) " for the last.
inline void AppendRowValues(CString& report, const double* row, int n) {
    for (int k = 0; k < n; ++k) report.AppendFormat(k + 1 < n ? L"%lf, \t" : L"%lf  \t) ", row[k]);
}

// The clear button: rho back to "5" (0.5), every cell emptied and redrawn,
// every table element set to the empty marker.
inline void ClearPage(PageIo& io, double (&table)[kRows][kCols], double& rho) {
    if (io.edit) io.edit->SetText(CString(L"5"));
    rho = 0.5;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kCols; ++col) {
            if (io.grid) {
                io.grid->SetCellText(col, row, CString());
                io.grid->RedrawCell(col, row);
            }
            table[row][col] = EMPTY_MARKER;
        }
    }
}

}  // namespace relational
