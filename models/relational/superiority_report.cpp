// The superiority analysis report: the equal-length question, the loop over
// the mother sequences, the three relational matrices and the ranking of
// their row and column sums.
#include "grey_core.h"
#include "model_messages.h"
#include "superiority_model.h"

namespace {

// Texts that differ between the three matrices.
struct MatrixTexts {
    TrText heading;
    const wchar_t* name;    // element name with mother and child number
    TrText analysis;        // heading of its part of the analysis
    const wchar_t* rowSum;  // with mother number, child count, sum
    const wchar_t* colSum;  // with child number, mother count, sum
};

const MatrixTexts kMatrixTexts[3] = {
    {L"\r\n(1).绝对关联矩阵\r\n", L"ε(%d %d)\t", L"\r\n(1).从绝对关联矩阵来看\r\n", L"Σε(%dj)(j=1,…,%d) = %lf   ",
     L"Σε(i%d)(i=1,…,%d) = %lf   "},
    {L"\r\n(2).相对关联矩阵\r\n", L"r(%d %d)\t", L"\r\n\r\n(2).从相对关联矩阵来看\r\n", L"Σr(%dj)(j=1,…,%d) = %lf   ",
     L"Σr(i%d)(i=1,…,%d) = %lf   "},
    {L"\r\n(3).综合关联矩阵\r\n", L"Q(%d %d)\t", L"\r\n\r\n(3).从综合关联矩阵来看\r\n", L"ΣQ(%dj)(j=1,…,%d) = %lf   ",
     L"ΣQ(i%d)(i=1,…,%d) = %lf   "},
};

}  // namespace

bool SuperiorityModel::ComputeReport(PageIo& io) {
    m_report += m_keyStepsOnly ? Tr(L"\r\n****简单计算过程****") : Tr(L"\r\n****精细计算过程****");
    if (m_motherCols != m_childCols) {
        AskEqualLength(*io.grid, *io.grid2, *io.box);
        return false;
    }

    m_report += Tr(L"\r\n一、求母序列对子序列的灰关联");
    if (m_keyStepsOnly) m_report += Tr(L"\r\n\r\n具体计算过程省略，结果见下面的灰关联矩阵\r\n");
    for (int i = 1; i <= m_motherRows; ++i) {
        if (!m_keyStepsOnly) m_report.AppendFormat(Tr(L"\r\n\r\n【%d】Y(%d)对子序列的灰关联度"), i, i);
        LoadWork(i - 1);
        if (!m_keyStepsOnly) m_report += Tr(L"\r\n  ㈠ 绝对关联度分别为：");
        ComputeAbsoluteDegrees(i - 1);
        LoadWork(i - 1);
        if (!m_keyStepsOnly) m_report += Tr(L"\r\n  ㈡ 相对关联度分别为：");
        if (!ComputeRelativeDegrees(i - 1, *io.box)) return false;
        if (!m_keyStepsOnly) m_report += Tr(L"\r\n  ㈢ 综合关联度分别为：");
        ComputeSyntheticDegrees(i - 1);
    }

    AppendMatrices();
    AppendAnalysis();
    m_report += Tr(
        L"\r\n\r\n若三种关联序分析的结果不完全一致，可根据具体情况选择其中的一种。为简便起见，只考虑 绝对关联序 即可。\r\n");
    return true;
}

// The equal-length question. Yes pads every counted row of the shorter table
// with 0 (table and grid) up to the longer length; the calculation stops in
// either case and the user computes again.
bool SuperiorityModel::AskEqualLength(ICells& motherGrid, ICells& childGrid, IMessageBox& box) {
    const int answer =
        box.ShowMessage(Tr(L"母序列和子序列的 列数 必须相等，需要系统自动填充 0 吗？"), kInfoCaption, kQuestionFlags);
    if (answer != IDYES) return false;

    const bool motherShorter = m_motherCols < m_childCols;
    double(*table)[9] = motherShorter ? m_mother : m_child;
    ICells& grid = motherShorter ? motherGrid : childGrid;
    const int rows = motherShorter ? m_motherRows : m_childRows;
    int& cols = motherShorter ? m_motherCols : m_childCols;
    const int target = motherShorter ? m_childCols : m_motherCols;
    for (int row = 0; row < rows; ++row) {
        for (int col = cols; col < target; ++col) {
            table[row][col] = 0.0;
            grid.SetCellText(col, row, L"0");
            grid.RedrawCell(col, row);
        }
    }
    cols = target;
    return true;
}

void SuperiorityModel::AppendMatrices() {
    const double(*matrices[3])[9] = {m_absMatrix, m_relMatrix, m_synMatrix};
    m_report += Tr(L"\r\n\r\n二、写出灰关联矩阵");
    for (int m = 0; m < 3; ++m) {
        m_report += kMatrixTexts[m].heading;
        for (int a = 1; a <= m_motherRows; ++a) {
            for (int j = 1; j <= m_childRows; ++j) m_report.AppendFormat(kMatrixTexts[m].name, a, j);
            m_report += L"\r\n";
        }
        m_report += Tr(L"对应的值是:\r\n");
        m_report += FormatMatrix(m_motherRows, m_childRows, matrices[m]);
    }
}

void SuperiorityModel::AppendAnalysis() {
    const double(*matrices[3])[9] = {m_absMatrix, m_relMatrix, m_synMatrix};
    const int rows = m_motherRows, cols = m_childRows;
    m_report += Tr(L"\r\n\r\n三、利用灰关联矩阵进行优势分析");
    SuperiorityMatrix* kept[3] = {&m_result.absolute, &m_result.relative, &m_result.synthetic};
    m_result.rho = m_rho;
    for (int m = 0; m < 3; ++m) {
        const double(*matrix)[9] = matrices[m];
        double sums[9];
        kept[m]->matrix.clear();
        for (int a = 0; a < rows; ++a) kept[m]->matrix.emplace_back(matrix[a], matrix[a] + cols);
        m_report += kMatrixTexts[m].analysis;

        m_report += Tr(L"∵ ");
        for (int a = 0; a < rows; ++a) {
            sums[a] = 0.0;
            for (int j = 0; j < cols; ++j) sums[a] += matrix[a][j];
            if (a == 5) m_report += L"\r\n";
            m_report.AppendFormat(kMatrixTexts[m].rowSum, a + 1, cols, sums[a]);
        }
        m_report += Tr(L"\r\n\r\n∴ ");
        m_report += FormatRanking(rows, L'Y', sums, &kept[m]->rowRanking);

        m_report += Tr(L"\r\n\r\n又∵ ");
        for (int j = 0; j < cols; ++j) {
            sums[j] = 0.0;
            for (int a = 0; a < rows; ++a) sums[j] += matrix[a][j];
            if (j == 5) m_report += L"\r\n";
            m_report.AppendFormat(kMatrixTexts[m].colSum, j + 1, rows, sums[j]);
        }
        m_report += Tr(L"\r\n\r\n∴ ");
        m_report += FormatRanking(cols, L'X', sums, &kept[m]->columnRanking);
    }
}

CString SuperiorityModel::FormatMatrix(int rows, int cols, const double (*matrix)[9]) {
    CString text;
    for (int a = 0; a < rows; ++a) {
        for (int j = 0; j < cols; ++j) text.AppendFormat(j < cols - 1 ? L"%-13lf  \t" : L"%-13lf  ", matrix[a][j]);
        text += L"\r\n";
    }
    return text;
}

// The ranking of the sums by the exchange sort: the order of equal sums is
// whatever the exchanges leave.
CString SuperiorityModel::FormatRanking(int count, wchar_t letter, double* values, std::vector<int>* labelsOut) {
    int labels[9];
    if (count > 9) count = 9;  // the tables hold at most nine sequences
    for (int p = 0; p < count; ++p) labels[p] = p + 1;
    ExchangeSortDescending(values, labels, count);
    if (labelsOut) labelsOut->assign(labels, labels + (count > 0 ? count : 0));
    CString text;
    for (int p = 0; p < count; ++p) {
        text += letter;
        text.AppendFormat(p < count - 1 ? L"(%d)>" : L"(%d)", labels[p]);
    }
    if (count > 0)
        text.AppendFormat(letter == L'Y' ? Tr(L" --> %c(%d)为准优特征") : Tr(L" --> %c(%d)为准优因素"), letter,
                          labels[0]);
    return text;
}
