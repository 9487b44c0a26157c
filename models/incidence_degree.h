// The arithmetic of the absolute (and relative) degree of grey incidence on
// start-point-zeroed sequences, shared by the 灰关联定理2 page and the
// accuracy checks of the forecasting models.
#pragma once

#include <cmath>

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
