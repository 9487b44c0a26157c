// The absolute, relative and synthetic degree calculation and its report.
// Both degrees rest on the same sum over a start-point-zeroed row; the
// synthetic degree weights the absolute one with rho.
#include <cmath>

#include "grey_core.h"
#include "incidence_degree.h"
#include "incidence_model.h"

using relational::AppendRowValues;
using relational::kCols;
using relational::kRows;

namespace {

using WorkTable = double[kRows][kCols];

}  // namespace

bool IncidenceModel::ComputeReport(PageIo& io) {
    const int m = m_rows;
    const int n = m_cols;
    CString& r = m_report;
    WorkTable w = {};
    double eps[kRows] = {};  // the absolute degrees, later the synthetic ones
    double rel[kRows] = {};

    // Absolute degree: start-point zeroing of the original rows.
    r += Tr(L"\r\n****计算过程****");
    r += Tr(L"\r\n\r\n一、求绝对关联度");
    r += Tr(L"\r\n(1).原始序列的始点零化象");
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k) w[i][k] = m_table[i][k] - m_table[i][0];
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX(%d0)=(\t", i);
        AppendRowValues(r, w[i], n);
    }
    ZeroedDegrees(&w[0][0], kCols, m, n, eps, &r, kAbsoluteDegreeLists);

    // Relative degree: initial-value image, then its start-point zeroing.
    r += Tr(L"\r\n\r\n二、求相对关联度");
    r += Tr(L"\r\n(1).原始序列的初值象");
    for (int i = 0; i < m; ++i) {
        if (BelowTolerance(m_table[i][0])) {
            ShowError(*io.box, Tr(L"第一列含有 0 元素，求解相对关联度时无法进行初值化(除数为0)，请重新输入！"));
            return false;
        }
        for (int k = 1; k < n; ++k) w[i][k] = m_table[i][k] / m_table[i][0];
        w[i][0] = 1.0;
    }
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX'(%d)=(\t", i);
        AppendRowValues(r, w[i], n);
    }
    r += Tr(L"\r\n\r\n(2).原始序列的初值象后的始点零化象");
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k) w[i][k] = w[i][k] - 1.0;
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX'(%d0)=(\t", i);
        AppendRowValues(r, w[i], n);
    }
    ZeroedDegrees(&w[0][0], kCols, m, n, rel, &r, kRelativeDegreeLists);

    // Synthetic degree theta = (1 - rho)*r + rho*eps, shown with the rho text.
    const CString rhoText = io.edit->GetText(5);
    r += Tr(L"\r\n\r\n三、求综合关联度");
    r += L"\r\nρ=0.";
    r += rhoText;
    r += L"\r\nθ(0i)=ρ*ε(0i) + (1-ρ)*r(0i)\r\n\r\n";
    const int last = m > 1 ? m : 1;
    m_result.rho = m_rho;
    m_result.absolute.assign(eps + 1, eps + last);
    m_result.relative.assign(rel + 1, rel + last);
    for (int i = 1; i < m; ++i) {
        const double theta = (1.0 - m_rho) * rel[i] + m_rho * eps[i];
        r.AppendFormat(L"θ(0%d) = ", i);
        r += L"0.";
        r += rhoText;
        r.AppendFormat(L"*%lf+(1-", eps[i]);
        r += L"0.";
        r += rhoText;
        r.AppendFormat(L")*%lf = ", rel[i]);
        r.AppendFormat(L"%lf\r\n", theta);
        eps[i] = theta;
    }

    m_result.synthetic.assign(eps + 1, eps + last);

    // Descending exchange sort of theta; equal values are never exchanged directly.
    r += Tr(L"\r\n\r\n四、结果分析\r\n由以上计算结果可知：(内部计算精度达16位小数,但只四舍五入显示6位)");
    int label[kRows] = {};
    for (int p = 1; p < m; ++p) label[p] = p;
    ExchangeSortDescending(eps + 1, label + 1, m - 1);
    m_result.ranking.assign(label + 1, label + last);
    r += Tr(L"\r\n∵");
    for (int p = 1; p < m; ++p) r.AppendFormat(p + 1 < m ? L"θ(0%d)>" : L"θ(0%d)", label[p]);
    r += Tr(L"\r\n∴");
    for (int p = 1; p < m; ++p) r.AppendFormat(p + 1 < m ? L"X(%d)>" : L"X(%d)", label[p]);
    r += L"\r\n";
    return true;
}
