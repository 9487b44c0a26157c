// The page shell shared by the two relational pages: buttons, rho and the
// reading of the grid.
#include "relational_common.h"

#include "table_reading.h"

RelationalPageLogic::RelationalPageLogic() {
    for (auto& row : m_table)
        for (double& v : row) v = EMPTY_MARKER;
}

PageOutcome RelationalPageLogic::OnCommand(int buttonId, PageIo& io) {
    switch (buttonId) {
    case IDC_COMPUTE: return OnCompute(io) ? PageOutcome::HandOver : PageOutcome::Nothing;
    case IDC_CLEAR: OnClear(io); return PageOutcome::Nothing;
    default: return PageOutcome::Nothing;
    }
}

bool RelationalPageLogic::OnCompute(PageIo& io) {
    m_report.Empty();
    if (!io.grid || !io.edit || !io.box) return false;
    bool ok = ReadRho(io);
    if (ok) {
        m_report += Tr(L"\r\n****表格数据****");
        ok = ReadTable(io) && ComputeReport(io);
    }
    if (!ok) m_report.Empty();
    return ok;
}

void RelationalPageLogic::OnClear(PageIo& io) { relational::ClearPage(io, m_table, m_rho); }

bool RelationalPageLogic::ReadRho(PageIo& io) { return ::ReadRho(*io.edit, *io.box, m_rho); }

bool RelationalPageLogic::ReadGrid(PageIo& io) {
    const MatrixLayout reading{relational::kRows, relational::kCols, kMatrixTooLarge, kFillQuestion};
    return ReadMatrix(*io.grid, *io.box, m_report, &m_table[0][0], m_rows, m_cols, reading);
}
