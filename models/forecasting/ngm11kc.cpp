// NGM(1,1,k,c): x(0)(k) + a z(1)(k) = b k + c, k = 2 ... n, on the 1-AGO.
// Its whitening equation dx(1)/dt + a x(1) = b t + c with x(1)(1) = x(0)(1)
// gives, with the particular solution p(t) = (b/a) t + c/a - b/a^2,
//   x^(1)(k) = (x(0)(1) - p(1)) e^(-a(k-1)) + p(k),
// restored by differences. c = 0 is NGM(1,1,k); b = 0 is GM(1,1) with c its b.
#include "ngm11kc.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b", "c"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitNgm11kc(x, n, total); }
SeriesFit FitWeighted(const double* x, int n, double, double alpha, int total) {
    return FitNgm11kc(x, n, total, alpha);
}

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const double a = fit.params[0], b = fit.params[1], c = fit.params[2];
    const double slope = b / a, level = c / a - b / (a * a);
    r += Tr(L"灰色方程：\r\nx(0)(k)");
    AppendSigned(r, a, L" z(1)(k)");
    r.AppendFormat(L" = %lf k", b);
    AppendSigned(r, c, L"\r\n");
    r += Tr(L"白化方程：\r\ndx(1)/dt");
    AppendSigned(r, a, L" x(1)");
    r.AppendFormat(L" = %lf t", b);
    AppendSigned(r, c, L"\r\n");
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    r.AppendFormat(L"X^(1)(k) = %lf e (%lf(k-1)) + %lf k", x1 - slope - level, -a, slope);
    AppendSigned(r, level, L"\r\n");
}

}  // namespace

constinit const SeriesModelDef kNgm11kcSeries = {
    .name = "ngm11kc",
    .title = L"NGM(1,1,k,c)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .fitWeighted = &FitWeighted,
    .scaleDegree = &DegreeAfterFirst,
};

SeriesFit FitNgm11kc(const double* x, int n, int total, double alpha) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    fit.background = WeightedMeans(fit.accumulated, alpha);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({-fit.background.data()[k - 1], static_cast<double>(k + 1), 1.0});
        fit.Y.push_back(x[k]);
    }
    if (!SolveFit(fit, 3)) return fit;
    const double a = fit.params[0], b = fit.params[1], c = fit.params[2];
    const double slope = b / a, level = c / a - b / (a * a), start = x[0] - slope - level;
    fit.response.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k)
        fit.response.data()[k] = k == 0 ? x[0] : start * std::exp(-a * k) + slope * (k + 1) + level;
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
