// The superiority analysis page: its buttons, the reading of rho and of the
// mother and child tables, and the two clear buttons.
#include "superiority_model.h"

#include "model_messages.h"
#include "table_reading.h"

namespace {

// Texts of one table's reading.
struct TableTexts {
    TrText tooLarge;
    TrText fillQuestion;
    TrText noRow;
    TrText tooFewCols;
};

const TableTexts kMotherTexts = {
    L"母序列 第%d行,第%d列数据过大，请输入一个不大于999999的数！",
    L"母序列 中的数据没有构成一个矩阵，需要系统自动填充 0 吗？",
    L"优势分析 母序列 至少需要 一行 数据，请输入足够多行的数据！",
    L"优势分析 母序列 至少需要 两列 数据，请输入足够多列的数据！",
};

const TableTexts kChildTexts = {
    L"子序列 第%d行,第%d列数据过大，请输入一个不大于999999的数！",
    L"子序列 中的数据没有构成一个矩阵，需要系统自动填充 0 吗？",
    L"优势分析 子序列 至少需要 一行 数据，请输入足够多行的数据！",
    L"优势分析 子序列 至少需要 两列 数据，请输入足够多列的数据！",
};

// Empties cells (col, row) of rows and columns 0 ... 8 and marks the table
// elements empty; grid rows 9 and later keep their contents.
void ClearTable(ICells& grid, double (*table)[9]) {
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            grid.SetCellText(col, row, L"");
            grid.RedrawCell(col, row);
            table[row][col] = EMPTY_MARKER;
        }
    }
}

}  // namespace

SuperiorityModel::SuperiorityModel() {
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            m_mother[r][c] = EMPTY_MARKER;
            m_child[r][c] = EMPTY_MARKER;
            m_absMatrix[r][c] = 0.0;
            m_relMatrix[r][c] = 0.0;
            m_synMatrix[r][c] = 0.0;
        }
    }
    for (auto& row : m_work)
        for (double& v : row) v = 0.0;
}

PageOutcome SuperiorityModel::OnCommand(int buttonId, PageIo& io) {
    switch (buttonId) {
    case IDC_COMPUTE: return OnComputeKeySteps(io);
    case IDC_DETAILED: return OnComputeDetailed(io);
    case IDC_CLEAR:
        if (io.grid2) OnClearChild(*io.grid2);
        return PageOutcome::Nothing;
    case IDC_CLEAR_MOTHER:
        if (io.grid) OnClearMother(*io.grid);
        return PageOutcome::Nothing;
    default: return PageOutcome::Nothing;
    }
}

PageOutcome SuperiorityModel::OnComputeKeySteps(PageIo& io) { return RunCompute(io, true); }

PageOutcome SuperiorityModel::OnComputeDetailed(PageIo& io) { return RunCompute(io, false); }

// The chain of both compute buttons. The key-steps button appends the mother
// heading before reading rho, the detailed one after it; a failure empties the
// report either way, so the finished reports agree.
PageOutcome SuperiorityModel::RunCompute(PageIo& io, bool keyStepsOnly) {
    m_report.Empty();
    m_keyStepsOnly = keyStepsOnly;
    if (!io.grid || !io.grid2 || !io.edit || !io.box) return PageOutcome::Nothing;

    bool ok = true;
    if (keyStepsOnly) {
        m_report += Tr(L"\r\n****母序列数据****");
        ok = ReadRho(*io.edit, *io.box);
    } else {
        ok = ReadRho(*io.edit, *io.box);
        if (ok) m_report += Tr(L"\r\n****母序列数据****");
    }
    ok = ok && ReadMotherTable(*io.grid, *io.box);
    if (ok) m_report += Tr(L"\r\n****子序列数据****");
    ok = ok && ReadChildTable(*io.grid2, *io.box);
    ok = ok && ComputeReport(io);
    if (!ok) {
        m_report.Empty();
        return PageOutcome::Nothing;
    }
    return PageOutcome::HandOver;
}

bool SuperiorityModel::ReadRho(IParamEdit& edit, IMessageBox& box) {
    if (!::ReadRho(edit, box, m_rho)) return false;
    m_rhoText = edit.GetText(5);
    return true;
}

bool SuperiorityModel::ReadMotherTable(ICells& grid, IMessageBox& box) { return ReadTable(grid, box, true); }

bool SuperiorityModel::ReadChildTable(ICells& grid, IMessageBox& box) { return ReadTable(grid, box, false); }

// The matrix reading over rows and columns 0 ... 8, then this page's own
// minimum-size checks: at least one row and two columns.
bool SuperiorityModel::ReadTable(ICells& grid, IMessageBox& box, bool mother) {
    const TableTexts& texts = mother ? kMotherTexts : kChildTexts;
    double(*table)[9] = mother ? m_mother : m_child;
    int& rows = mother ? m_motherRows : m_childRows;
    int& cols = mother ? m_motherCols : m_childCols;

    const MatrixLayout reading{9, 9, texts.tooLarge, texts.fillQuestion};
    if (!ReadMatrix(grid, box, m_report, &table[0][0], rows, cols, reading)) return false;
    if (rows < 1) {
        ShowError(box, texts.noRow);
        return false;
    }
    if (cols < 2) {
        ShowError(box, texts.tooFewCols);
        return false;
    }
    return true;
}

void SuperiorityModel::OnClearMother(ICells& motherGrid) { ClearTable(motherGrid, m_mother); }

void SuperiorityModel::OnClearChild(ICells& childGrid) { ClearTable(childGrid, m_child); }
