// The arithmetic of the absolute (and relative) degree of grey incidence on
// start-point-zeroed sequences, and the lists that show it, shared by the
// 灰关联定理2 and 优势分析 pages and the accuracy checks of the forecasting models.
#pragma once

#include <cmath>
#include <cstddef>

#include "cstring.h"

// The signed sum of a zeroed sequence: w(1) + w(2) + ... + w(n-1) + 0.5*w(n),
// added in this order (w(1) is 0).
inline double ZeroedSum(const double* w, int n) {
    double s = w[0];
    for (int k = 1; k < n - 1; ++k) s += w[k];
    s += 0.5 * w[n - 1];
    return s;
}

// The degree from the signed sums of the reference (s0) and a compared
// sequence (si): A / (A + |si - s0|) with A = (|s0| + 1) + |si|.
inline double IncidenceDegree(double s0, double si) {
    const double a = (std::fabs(s0) + 1.0) + std::fabs(si);
    return a / (a + std::fabs(si - s0));
}

// Headings and item formats of the three lists of one degree: the sums
// |S(i)|, the distances |S(i)-S(0)| and the degrees.
struct DegreeLists {
    TrText sumHeading;
    const wchar_t* sumItem;
    const wchar_t* sumLast;
    TrText diffHeading;
    const wchar_t* diffItem;
    const wchar_t* diffLast;
    TrText degreeHeading;
    const wchar_t* degreeItem;
    const wchar_t* degreeLast;
};
extern const DegreeLists kAbsoluteDegreeLists;
extern const DegreeLists kRelativeDegreeLists;

// From the zeroed rows 0 ... m-1 (each n values, `stride` values apart): the
// degree of every row i >= 1 against row 0 into degree[1 ... m-1]; with a
// report, the three lists are appended to it (a line break after items 5,
// 10 and 15).
void ZeroedDegrees(const double* rows, std::size_t stride, int m, int n, double* degree, CString* report,
                   const DegreeLists& lists);
