// NGM(1,1,k), Cui Jie's grey model for approximately non-homogeneous
// exponential series: x(0)(k) + a z(1)(k) = b k, k = 2 ... n, on the 1-AGO.
// Its whitening equation dx(1)/dt + a x(1) = b t with x(1)(1) = x(0)(1) gives
//   x^(1)(k) = (x(0)(1) - b/a + b/a^2) e^(-a(k-1)) + (b/a) k - b/a^2,
// restored by differences. With the constant b in place of b k it is GM(1,1).
#include "ngm11k.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitNgm11k(x, n, total); }
SeriesFit FitWeighted(const double* x, int n, double, double alpha, int total) { return FitNgm11k(x, n, total, alpha); }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const double a = fit.params[0], b = fit.params[1];
    r += Tr(L"灰色方程：\r\nx(0)(k)");
    AppendSigned(r, a, L" z(1)(k)");
    r.AppendFormat(L" = %lf k\r\n", b);
    r += Tr(L"白化方程：\r\ndx(1)/dt");
    AppendSigned(r, a, L" x(1)");
    r.AppendFormat(L" = %lf t\r\n", b);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    r.AppendFormat(L"X^(1)(k) = %lf e (%lf(k-1)) + %lf k", x1 - b / a + b / (a * a), -a, b / a);
    AppendSigned(r, -b / (a * a), L"\r\n");
}

}  // namespace

constinit const SeriesModelDef kNgm11kSeries = {
    .name = "ngm11k",
    .title = L"NGM(1,1,k)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .fitWeighted = &FitWeighted,
    .scaleDegree = &DegreeOfB,
};

SeriesFit FitNgm11k(const double* x, int n, int total, double alpha) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    fit.background = WeightedMeans(fit.accumulated, alpha);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({-fit.background.data()[k - 1], static_cast<double>(k + 1), 0.0});
        fit.Y.push_back(x[k]);
    }
    if (!SolveFit(fit, 2)) return fit;
    const double a = fit.params[0], b = fit.params[1];
    const double start = x[0] - b / a + b / (a * a), offset = -b / (a * a);
    fit.response.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k)
        fit.response.data()[k] = k == 0 ? x[0] : start * std::exp(-a * k) + (b / a) * (k + 1) + offset;
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
