// The grey relational degree calculation and its step-by-step report:
// initial-value normalisation, differences against the reference row, the
// largest difference, the coefficients, the degrees and their ranking.
#include <cmath>

#include "grey_core.h"
#include "relational_model.h"

using relational::AppendRowValues;
using relational::kRows;

bool RelationalModel::ComputeReport(PageIo& io) {
    const int m = m_rows;
    const int n = m_cols;
    CString& r = m_report;

    r += Tr(L"\r\n****计算过程****");

    // Initial-value normalisation, row by row; a first value of 0 stops it.
    for (int i = 0; i < m; ++i) {
        if (m_table[i][0] < kZeroTolerance) {
            ShowError(*io.box, Tr(L"第一列的元素不能有 0 ，否则无法进行初值化(除数为0)，请重新输入！"));
            return false;
        }
        for (int k = 1; k < n; ++k) m_table[i][k] = m_table[i][k] / m_table[i][0];
        m_table[i][0] = 1.0;
    }
    r += Tr(L"\r\n1.使序列无量纲化——初值化");
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX(%d1)=(\t", i);
        AppendRowValues(r, m_table[i], n);
    }

    // Signed differences: reference minus comparison.
    for (int i = 1; i < m; ++i)
        for (int k = 0; k < n; ++k) m_table[i][k] = m_table[0][k] - m_table[i][k];
    r += Tr(L"\r\n\r\n2.求各差序列");
    for (int i = 1; i < m; ++i) {
        r.AppendFormat(L"\r\nX(01)-X(%d1)=(\t", i);
        AppendRowValues(r, m_table[i], n);
    }

    for (int i = 1; i < m; ++i)
        for (int k = 0; k < n; ++k) m_table[i][k] = std::fabs(m_table[i][k]);
    r += Tr(L"\r\n\r\n3.求各差序列的绝对值");
    for (int i = 1; i < m; ++i) {
        r.AppendFormat(L"\r\nX(01)-X(%d1)=(\t", i);
        AppendRowValues(r, m_table[i], n);
    }

    // Every normalised row starts with 1, so the smallest difference is 0.
    r += L"\r\n\r\nMin(i)Min(k) |X(01)(k)-X(0i)(k)| =0";

    // Row maxima and the largest difference, both keeping the first of equals.
    double rowMax[kRows] = {};
    r += L"\r\n\r\nMax(i)Max(k) |X(01)(k)-X(0i)(k)| =\r\nMax(i)(\t";
    for (int i = 1; i < m; ++i) {
        rowMax[i] = m_table[i][0];
        for (int k = 1; k < n; ++k)
            if (m_table[i][k] > rowMax[i]) rowMax[i] = m_table[i][k];
        r.AppendFormat(i + 1 < m ? L"%lf, \t" : L"%lf  \t) ", rowMax[i]);
        if (i % 5 == 0) r += L"\r\n\t";
    }
    r += L"\r\n=";
    double deltaMax = rowMax[1];
    for (int i = 2; i < m; ++i)
        if (rowMax[i] > deltaMax) deltaMax = rowMax[i];
    r.AppendFormat(L"%lf", deltaMax);
    r += Tr(L"\r\n\r\n4.求各点的灰关联系数");

    // Coefficients xi = (0 + rho*max) / (delta + rho*max).
    r += L"\r\nρ=0.";
    r += io.edit->GetText(5);
    for (int i = 1; i < m; ++i) {
        for (int k = 0; k < n; ++k) {
            const double a = m_rho * deltaMax;
            const double d = a + m_table[i][k];
            if (BelowTolerance(d)) {
                ShowError(*io.box, Tr(L"表格中的元素不合法,无法求解各点灰关联系数(除数为0)，请输入有价值的数据！"));
                return false;
            }
            m_table[i][k] = a / d;
        }
    }
    for (int i = 1; i < m; ++i) {
        r.AppendFormat(L"\r\nξ(%d)(k)=(\t", i);
        AppendRowValues(r, m_table[i], n);
    }

    // Degrees: the mean of each row's coefficients.
    double degree[kRows] = {};
    r += Tr(L"\r\n\r\n5.求各因素的关联度\r\n");
    for (int i = 1; i < m; ++i) {
        double sum = 0.0;
        for (int k = 0; k < n; ++k) sum += m_table[i][k];
        degree[i] = sum / n;
        r.AppendFormat(L"R(%d)=%lf  \t", i, degree[i]);
        if (i % 5 == 0) r += L"\r\n";
    }

    m_result.rho = m_rho;
    m_result.degrees.assign(degree + 1, degree + (m > 1 ? m : 1));

    // Descending exchange sort; equal degrees are never exchanged directly.
    int label[kRows] = {};
    for (int p = 1; p < m; ++p) label[p] = p;
    ExchangeSortDescending(degree + 1, label + 1, m - 1);
    m_result.ranking.assign(label + 1, label + (m > 1 ? m : 1));
    r += Tr(L"\r\n\r\n6.结果分析\r\n");
    r += Tr(L"由以上计算结果可知：(内部计算精度达16位小数,但只四舍五入显示6位)\r\n");
    for (int p = 1; p < m; ++p) r.AppendFormat(p + 1 < m ? L"R(%d)>" : L"R(%d)", label[p]);
    r += L"\r\n";
    return true;
}
