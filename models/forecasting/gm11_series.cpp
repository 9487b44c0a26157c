// GM(1,1) on plain numbers: x(0)(k) + a z(1)(k) = b on the 1-AGO, its time
// response restored by differences.
#include "gm11_series.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitGm11Series(x, n, total); }
SeriesFit FitWeighted(const double* x, int n, double, double alpha, int total) {
    return FitGm11Series(x, n, total, alpha);
}

void AppendEquation(CString& r, const SeriesFit& fit, double x1) { AppendGm11Equation(r, fit, x1, L"x(1)", L"(1)"); }

// The fit errors of the background weights from sums formed once: with
// z(k) = alpha X(k) + (1 - alpha) X(k-1) (X the 1-AGO), the normal equations
// of the rows (-z(k), 1) and Y = x(k) are quadratic in alpha, and the
// restored values x^(k+1) = (x(1) - b/a)(e^-a - 1) e^(-a(k-1)) follow by
// one product each. Sure (not NaN) only where B'B is far from singular
// (det >= 1e-2 of its diagonal's product), |a| >= 1e-4 and every value lies
// well inside the range of doubles: there the estimate is within a few
// 1e-12 of the QR fit's error.
class WeightGrid final : public GridErrors {
public:
    WeightGrid(const double* x, int n) : m_x(x), m_n(n), m_inverse(static_cast<std::size_t>(n)) {
        double cum = x[0];
        for (int k = 1; k < n; ++k) {
            const double prev = cum, y = x[k];
            cum += y;
            m_s1 += cum;
            m_s0 += prev;
            m_a += cum * cum;
            m_c += cum * prev;
            m_d += prev * prev;
            m_e += cum * y;
            m_f += prev * y;
            m_y += y;
            m_inverse[static_cast<std::size_t>(k)] = 1.0 / y;
        }
    }

    double Error(int index) override {
        const double alpha = index / 100.0, beta = 1.0 - alpha, m = m_n - 1;
        const double sz = alpha * m_s1 + beta * m_s0;
        const double szz = alpha * alpha * m_a + 2.0 * alpha * beta * m_c + beta * beta * m_d;
        const double szy = alpha * m_e + beta * m_f;
        const double det = szz * m - sz * sz;
        if (!std::isfinite(det) || !(det >= 1e-2 * szz * m)) return NAN;
        const double a = (sz * m_y - m * szy) / det, b = (szz * m_y - sz * szy) / det;
        if (!std::isfinite(a) || !std::isfinite(b) || !(std::fabs(a) >= 1e-4)) return NAN;
        const double q = std::exp(-a);
        double v = (m_x[0] - b / a) * std::expm1(-a), sum = 0.0;
        for (int k = 1; k < m_n; ++k, v *= q) {
            if (!(std::fabs(v) < 1e300)) return NAN;
            sum += std::fabs(m_x[k] - v) * m_inverse[static_cast<std::size_t>(k)];
        }
        return sum / m;
    }

private:
    const double* m_x;
    int m_n;
    std::vector<double> m_inverse;
    double m_s1 = 0, m_s0 = 0, m_a = 0, m_c = 0, m_d = 0, m_e = 0, m_f = 0, m_y = 0;
};

std::unique_ptr<GridErrors> BackgroundErrors(const double* x, int n, double) {
    if (n < 3) return nullptr;
    return std::make_unique<WeightGrid>(x, n);
}

}  // namespace

constinit const SeriesModelDef kGm11Series = {
    .name = "gm11",
    .title = L"GM(1,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .fitWeighted = &FitWeighted,
    .backgroundErrors = &BackgroundErrors,
    .scaleDegree = &DegreeOfB,
};

SeriesFit FitGm11Series(const double* x, int n, int total, double alpha) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    fit.background = WeightedMeans(fit.accumulated, alpha);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({-fit.background.data()[k - 1], 1.0, 0.0});
        fit.Y.push_back(x[k]);
    }
    if (!SolveFit(fit, 2)) return fit;
    fit.response = Gm11Response(fit.params[0], fit.params[1], x[0], total);
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}

bool Gm11HasZeroA(double a) { return std::fabs(a) <= 1e-12; }

std::vector<double> Gm11Response(double a, double b, double x1, int total) {
    std::vector<double> response(static_cast<std::size_t>(total));
    double* v = response.data();
    if (Gm11HasZeroA(a)) {
        for (int k = 0; k < total; ++k) v[k] = x1 + k * b;
        return response;
    }
    const double u = b / a;
    for (int k = 0; k < total; ++k) v[k] = (x1 - u) * std::exp(-a * k) + u;
    return response;
}

void AppendGm11Equation(CString& r, const SeriesFit& fit, double x1, const wchar_t* x, const wchar_t* order) {
    const std::vector<double>& q = fit.params;
    r.AppendFormat(Tr(L"灰微分方程的白化方程是：\r\ndx/dt"));
    r.AppendFormat(q[0] < 0 ? L"  -  %lf %s = %lf\r\n" : L"  +  %lf %s = %lf\r\n", std::fabs(q[0]), x, q[1]);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    if (Gm11HasZeroA(q[0])) {
        r.AppendFormat(L"X^%s(k+1) = %lf", order, x1);
        AppendSigned(r, q[1], L" k\r\n");
        return;
    }
    const double u = q[1] / q[0];
    r.AppendFormat(L"X^%s(k+1) = %lf e (%lfk) ", order, x1 - u, -q[0]);
    AppendSigned(r, u, L"\r\n");
}
