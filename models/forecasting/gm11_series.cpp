// GM(1,1) on plain numbers: x(0)(k) + a z(1)(k) = b on the 1-AGO, its time
// response restored by differences.
#include "gm11_series.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitGm11Series(x, n, total); }
SeriesFit FitWeighted(const double* x, int n, double, double alpha, int total) {
    return FitGm11Series(x, n, total, alpha);
}

void AppendEquation(CString& r, const SeriesFit& fit, double x1) { AppendGm11Equation(r, fit, x1, L"x(1)", L"(1)"); }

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
    r.AppendFormat(L"灰微分方程的白化方程是：\r\ndx/dt");
    r.AppendFormat(q[0] < 0 ? L"  -  %lf %s = %lf\r\n" : L"  +  %lf %s = %lf\r\n", std::fabs(q[0]), x, q[1]);
    r += L"\r\n时间响应式最终整理得：\r\n";
    if (Gm11HasZeroA(q[0])) {
        r.AppendFormat(L"X^%s(k+1) = %lf", order, x1);
        AppendSigned(r, q[1], L" k\r\n");
        return;
    }
    const double u = q[1] / q[0];
    r.AppendFormat(L"X^%s(k+1) = %lf e (%lfk) ", order, x1 - u, -q[0]);
    AppendSigned(r, u, L"\r\n");
}
