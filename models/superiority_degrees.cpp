// The absolute, relative and synthetic relational degrees of one mother
// sequence against every child sequence, with the detail lines of the
// detailed report.
#include <cmath>

#include "superiority_model.h"
#include "grey_core.h"
#include "model_messages.h"

namespace {

// The signed sum of a zero-start row: x(2) + ... + x(n-1), then 0.5 * x(n).
double SignedSum(const double* row, int n) {
    double s = 0.0;
    for (int t = 1; t < n - 1; ++t) s += row[t];
    s += 0.5 * row[n - 1];
    return s;
}

// From the zero-start rows 0 ... last of the working table: |S(k)| into
// absSum[0 ... last], and for each child k = 1 ... last |S(k)-S(0)| into
// diff[k] and the degree (1+|S(0)|+|S(k)|) / (1+|S(0)|+|S(k)|+|S(k)-S(0)|)
// into degree[k].
void Degrees(const double (*work)[9], int last, int n, double* absSum, double* diff, double* degree) {
    double sum[10];
    for (int k = 0; k <= last; ++k) {
        sum[k] = SignedSum(work[k], n);
        absSum[k] = std::fabs(sum[k]);
    }
    for (int k = 1; k <= last; ++k) {
        diff[k] = std::fabs(sum[k] - sum[0]);
        const double a = (absSum[0] + 1.0) + absSum[k];
        degree[k] = a / (a + diff[k]);
    }
}

// "\r\nX(k0)=(\t" style row lines of rows 0 ... last of the working table.
void AppendRows(CString& report, const wchar_t* nameFormat, const double (*work)[9], int last, int n) {
    for (int k = 0; k <= last; ++k) {
        report.AppendFormat(nameFormat, k);
        for (int t = 0; t < n; ++t) report.AppendFormat(t < n - 1 ? L"%lf, \t" : L"%lf  \t) ", work[k][t]);
    }
}

// A list of items k = first ... last with a break after the item numbered 5.
void AppendList(CString& report, const wchar_t* itemFormat, const wchar_t* lastFormat, const double* values,
                int first, int last) {
    for (int k = first; k <= last; ++k) {
        report.AppendFormat(k < last ? itemFormat : lastFormat, k, values[k]);
        if (k == 5) report += L"\r\n";
    }
}

}  // namespace

// Loads m_work with the mother sequence and all child sequences.
void SuperiorityModel::LoadWork(int mother) {
    const int n = m_childCols;
    for (int t = 0; t < n; ++t) m_work[0][t] = m_mother[mother][t];
    for (int k = 1; k <= m_childRows; ++k)
        for (int t = 0; t < n; ++t) m_work[k][t] = m_child[k - 1][t];
}

bool SuperiorityModel::ComputeAbsoluteDegrees(int mother) {
    const int n = m_childCols;
    const int last = m_childRows;
    const bool detail = !m_keyStepsOnly;

    for (int k = 0; k <= last; ++k) {
        for (int t = 1; t < n; ++t) m_work[k][t] -= m_work[k][0];
        m_work[k][0] = 0.0;
    }
    double absSum[10], diff[10], degree[10];
    Degrees(m_work, last, n, absSum, diff, degree);
    for (int k = 1; k <= last; ++k) m_absMatrix[mother][k - 1] = degree[k];

    if (detail) {
        m_report += L"\r\n(1).原始序列的始点零化象";
        AppendRows(m_report, L"\r\nX(%d0)=(\t", m_work, last, n);
        m_report += L"\r\n\r\n(2).计算 |S(0)| 和 |S(i)|\r\n";
        AppendList(m_report, L" |S(%d)| =%lf  \t", L" |S(%d)| =%lf  ", absSum, 0, last);
        m_report += L"\r\n\r\n(3).计算 |S(i)-S(0)|\r\n";
        AppendList(m_report, L" |S(%d)-S(0)| =%lf  \t", L" |S(%d)-S(0)| =%lf  ", diff, 1, last);
        m_report += L"\r\n\r\n(3).计算绝对关联度\r\n";
        AppendList(m_report, L"ε(0%d) =%lf  \t", L"ε(0%d) =%lf  ", degree, 1, last);
        m_report += L"\r\n";
    }
    return true;
}

bool SuperiorityModel::ComputeRelativeDegrees(int mother, IMessageBox& box) {
    const int n = m_childCols;
    const int last = m_childRows;
    const bool detail = !m_keyStepsOnly;

    // Initial-value image; a first value of (nearly) 0 cannot be divided by.
    for (int k = 0; k <= last; ++k) {
        const double first = m_work[k][0];
        if (BelowTolerance(first)) {
            box.ShowMessage(L"第一列含有 0 元素，求解相对关联度时无法进行初值化(除数为0)，请重新输入！", kErrorCaption,
                           kErrorFlags);
            return false;
        }
        for (int t = 1; t < n; ++t) m_work[k][t] /= first;
        m_work[k][0] = 1.0;
    }
    if (detail) {
        m_report += L"\r\n(1).原始序列的初值象";
        AppendRows(m_report, L"\r\nX'(%d)=(\t", m_work, last, n);
    }

    for (int k = 0; k <= last; ++k)
        for (int t = 0; t < n; ++t) m_work[k][t] -= 1.0;
    double absSum[10], diff[10], degree[10];
    Degrees(m_work, last, n, absSum, diff, degree);
    for (int k = 1; k <= last; ++k) m_relMatrix[mother][k - 1] = degree[k];

    if (detail) {
        m_report += L"\r\n\r\n(2).原始序列的初值象后的始点零化象";
        AppendRows(m_report, L"\r\nX'(%d0)=(\t", m_work, last, n);
        m_report += L"\r\n\r\n(3).计算 |S'(0)| 和 |S'(i)|\r\n";
        AppendList(m_report, L" |S'(%d)| =%lf  \t", L" |S'(%d)| =%lf  ", absSum, 0, last);
        m_report += L"\r\n\r\n(4).计算 |S'(i)-S'(0)|\r\n";
        AppendList(m_report, L" |S'(%d)-S'(0)| =%lf  \t", L" |S'(%d)-S'(0)| =%lf  ", diff, 1, last);
        m_report += L"\r\n\r\n(5).计算相对关联度\r\n";
        AppendList(m_report, L"r(0%d) =%lf  \t", L"r(0%d) =%lf  ", degree, 1, last);
    }
    return true;
}

bool SuperiorityModel::ComputeSyntheticDegrees(int mother) {
    const bool detail = !m_keyStepsOnly;
    if (detail) {
        m_report += L"\r\nρ=0.";
        m_report += m_rhoText;
        m_report += L"\r\nQ(0i)=ρ*ε(0i) + (1-ρ)*r(0i)\r\n\r\n";
    }
    for (int k = 1; k <= m_childRows; ++k) {
        const double e = m_absMatrix[mother][k - 1];
        const double r = m_relMatrix[mother][k - 1];
        const double q = (1.0 - m_rho) * r + m_rho * e;
        m_synMatrix[mother][k - 1] = q;
        if (detail) {
            m_report.AppendFormat(L"Q(0%d) = ", k);
            m_report += L"0.";
            m_report += m_rhoText;
            m_report.AppendFormat(L"*%lf+(1-", e);
            m_report += L"0.";
            m_report += m_rhoText;
            m_report.AppendFormat(L")*%lf = ", r);
            m_report.AppendFormat(L"%lf\r\n", q);
        }
    }
    return true;
}
