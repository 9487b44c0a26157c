// The absolute, relative and synthetic degree calculation and its report.
// Both degrees rest on the same sum over a start-point-zeroed row; the
// synthetic degree weights the absolute one with rho.
#include <cmath>
#include <utility>

#include "incidence_degree.h"
#include "incidence_model.h"
#include "grey_core.h"

using relational::AppendRowValues;
using relational::kCols;
using relational::kRows;

namespace {

using WorkTable = double[kRows][kCols];

// One list item numbered j; a line break follows items 5, 10, 15.
void AppendItem(CString& r, const wchar_t* fmt, const wchar_t* lastFmt, bool last, int j, double v) {
    r.AppendFormat(last ? lastFmt : fmt, j, v);
    if (j != 0 && j % 5 == 0) r += L"\r\n";
}

// Headings and item formats of the three lists of one degree.
struct DegreeTexts {
    const wchar_t* sumHeading;
    const wchar_t* sumItem;
    const wchar_t* sumLast;
    const wchar_t* diffHeading;
    const wchar_t* diffItem;
    const wchar_t* diffLast;
    const wchar_t* degreeHeading;
    const wchar_t* degreeItem;
    const wchar_t* degreeLast;
};

const DegreeTexts kAbsoluteTexts{
    L"\r\n\r\n(2).计算 |S(0)| 和 |S(i)|\r\n",  L" |S(%d)| =%lf  \t",        L" |S(%d)| =%lf  ",
    L"\r\n\r\n(3).计算 |S(i)-S(0)|\r\n",       L" |S(%d)-S(0)| =%lf  \t",   L" |S(%d)-S(0)| =%lf  ",
    L"\r\n\r\n(3).计算绝对关联度\r\n",          L"ε(0%d) =%lf  \t",          L"ε(0%d) =%lf  "};

const DegreeTexts kRelativeTexts{
    L"\r\n\r\n(3).计算 |S'(0)| 和 |S'(i)|\r\n", L" |S'(%d)| =%lf  \t",        L" |S'(%d)| =%lf  ",
    L"\r\n\r\n(4).计算 |S'(i)-S'(0)|\r\n",      L" |S'(%d)-S'(0)| =%lf  \t",  L" |S'(%d)-S'(0)| =%lf  ",
    L"\r\n\r\n(5).计算相对关联度\r\n",           L"r(0%d) =%lf  \t",           L"r(0%d) =%lf  "};

// From zeroed rows 0 ... m-1: the sums |S_i|, the distances |s_i - s_0| and
// the degrees A / (A + D_i) with A = (|S_0| + 1) + |S_i|, into degree[1 ... m-1].
void AppendDegrees(CString& r, const WorkTable& w, int m, int n, const DegreeTexts& t, double* degree) {
    double signedSum[kRows] = {};
    double absSum[kRows] = {};
    r += t.sumHeading;
    for (int i = 0; i < m; ++i) {
        signedSum[i] = ZeroedSum(w[i], n);
        absSum[i] = std::fabs(signedSum[i]);
        AppendItem(r, t.sumItem, t.sumLast, i == m - 1, i, absSum[i]);
    }
    double distance[kRows] = {};
    r += t.diffHeading;
    for (int i = 1; i < m; ++i) {
        distance[i] = std::fabs(signedSum[i] - signedSum[0]);
        AppendItem(r, t.diffItem, t.diffLast, i == m - 1, i, distance[i]);
    }
    r += t.degreeHeading;
    for (int i = 1; i < m; ++i) {
        degree[i] = IncidenceDegree(signedSum[0], signedSum[i]);
        AppendItem(r, t.degreeItem, t.degreeLast, i == m - 1, i, degree[i]);
    }
}

}  // namespace

bool IncidenceModel::ComputeReport(PageIo& io) {
    const int m = m_rows;
    const int n = m_cols;
    CString& r = m_report;
    WorkTable w = {};
    double eps[kRows] = {};  // the absolute degrees, later the synthetic ones
    double rel[kRows] = {};

    // Absolute degree: start-point zeroing of the original rows.
    r += L"\r\n****计算过程****";
    r += L"\r\n\r\n一、求绝对关联度";
    r += L"\r\n(1).原始序列的始点零化象";
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k) w[i][k] = m_table[i][k] - m_table[i][0];
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX(%d0)=(\t", i);
        AppendRowValues(r, w[i], n);
    }
    AppendDegrees(r, w, m, n, kAbsoluteTexts, eps);

    // Relative degree: initial-value image, then its start-point zeroing.
    r += L"\r\n\r\n二、求相对关联度";
    r += L"\r\n(1).原始序列的初值象";
    for (int i = 0; i < m; ++i) {
        if (BelowTolerance(m_table[i][0])) {
            relational::ShowError(*io.box,
                                  L"第一列含有 0 元素，求解相对关联度时无法进行初值化(除数为0)，请重新输入！");
            return false;
        }
        for (int k = 1; k < n; ++k) w[i][k] = m_table[i][k] / m_table[i][0];
        w[i][0] = 1.0;
    }
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX'(%d)=(\t", i);
        AppendRowValues(r, w[i], n);
    }
    r += L"\r\n\r\n(2).原始序列的初值象后的始点零化象";
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k) w[i][k] = w[i][k] - 1.0;
    for (int i = 0; i < m; ++i) {
        r.AppendFormat(L"\r\nX'(%d0)=(\t", i);
        AppendRowValues(r, w[i], n);
    }
    AppendDegrees(r, w, m, n, kRelativeTexts, rel);

    // Synthetic degree theta = (1 - rho)*r + rho*eps, shown with the rho text.
    const CString rhoText = io.edit->GetText(5);
    r += L"\r\n\r\n三、求综合关联度";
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
    r += L"\r\n\r\n四、结果分析\r\n由以上计算结果可知：(内部计算精度达16位小数,但只四舍五入显示6位)";
    int label[kRows] = {};
    for (int p = 1; p < m; ++p) label[p] = p;
    for (int p = 1; p < m; ++p) {
        for (int q = p; q < m; ++q) {
            if (eps[q] > eps[p]) {
                std::swap(eps[p], eps[q]);
                std::swap(label[p], label[q]);
            }
        }
    }
    m_result.ranking.assign(label + 1, label + last);
    r += L"\r\n∵";
    for (int p = 1; p < m; ++p) r.AppendFormat(p + 1 < m ? L"θ(0%d)>" : L"θ(0%d)", label[p]);
    r += L"\r\n∴";
    for (int p = 1; p < m; ++p) r.AppendFormat(p + 1 < m ? L"X(%d)>" : L"X(%d)", label[p]);
    r += L"\r\n";
    return true;
}
