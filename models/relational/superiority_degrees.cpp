// The absolute, relative and synthetic relational degrees of one mother
// sequence against every child sequence, with the detail lines of the
// detailed report.
#include <cmath>

#include "grey_core.h"
#include "incidence_degree.h"
#include "model_messages.h"
#include "superiority_model.h"

namespace {

// "\r\nX(k0)=(\t" style row lines of rows 0 ... last of the working table.
void AppendRows(CString& report, const wchar_t* nameFormat, const double (*work)[9], int last, int n) {
    for (int k = 0; k <= last; ++k) {
        report.AppendFormat(nameFormat, k);
        for (int t = 0; t < n; ++t) report.AppendFormat(t < n - 1 ? L"%lf, \t" : L"%lf  \t) ", work[k][t]);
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
    if (detail) {
        m_report += Tr(L"\r\n(1).原始序列的始点零化象");
        AppendRows(m_report, L"\r\nX(%d0)=(\t", m_work, last, n);
    }
    double degree[10] = {};
    ZeroedDegrees(&m_work[0][0], 9, last + 1, n, degree, detail ? &m_report : nullptr, kAbsoluteDegreeLists);
    for (int k = 1; k <= last; ++k) m_absMatrix[mother][k - 1] = degree[k];
    if (detail) m_report += L"\r\n";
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
            ShowError(box, Tr(L"第一列含有 0 元素，求解相对关联度时无法进行初值化(除数为0)，请重新输入！"));
            return false;
        }
        for (int t = 1; t < n; ++t) m_work[k][t] /= first;
        m_work[k][0] = 1.0;
    }
    if (detail) {
        m_report += Tr(L"\r\n(1).原始序列的初值象");
        AppendRows(m_report, L"\r\nX'(%d)=(\t", m_work, last, n);
    }

    for (int k = 0; k <= last; ++k)
        for (int t = 0; t < n; ++t) m_work[k][t] -= 1.0;
    if (detail) {
        m_report += Tr(L"\r\n\r\n(2).原始序列的初值象后的始点零化象");
        AppendRows(m_report, L"\r\nX'(%d0)=(\t", m_work, last, n);
    }
    double degree[10] = {};
    ZeroedDegrees(&m_work[0][0], 9, last + 1, n, degree, detail ? &m_report : nullptr, kRelativeDegreeLists);
    for (int k = 1; k <= last; ++k) m_relMatrix[mother][k - 1] = degree[k];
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
