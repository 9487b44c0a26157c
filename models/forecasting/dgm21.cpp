// DGM(2,1): x(0)(k) - x(0)(k-1) + a x(0)(k) = b, a second-order model fitted
// on the raw values, its response accumulated and restored.
#include "dgm21.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitDgm21(x, n, total); }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const std::vector<double>& q = fit.params;
    const double c = q[1] / (q[0] * q[0]);
    r.AppendFormat(Tr(L"DGM(2,1)模型：\r\nx(0)(k) - x(0)(k-1)"));
    AppendSigned(r, q[0], L" x(0)(k)");
    r.AppendFormat(L" = %lf\r\n", q[1]);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    r.AppendFormat(L"X^(1)(k+1) = %lf e (%lfk)", c - x1 / q[0], -q[0]);
    AppendSigned(r, q[1] / q[0], L" k");
    AppendSigned(r, (1 + q[0]) / q[0] * x1 - c, L"\r\n");
}

}  // namespace

constinit const SeriesModelDef kDgm21Series = {
    .name = "dgm21",
    .title = L"DGM(2,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .scaleDegree = &DegreeOfB,
};

SeriesFit FitDgm21(const double* x, int n, int total) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({-x[k], 1.0, 0.0});
        fit.Y.push_back(x[k] - x[k - 1]);
    }
    if (!SolveFit(fit, 2)) return fit;
    const double a = fit.params[0], b = fit.params[1];
    const double a2 = b / (a * a);
    fit.response.resize(static_cast<std::size_t>(total));
    double* response = fit.response.data();
    for (int k = 0; k < total; ++k)
        response[k] = (a2 - x[0] / a) * std::exp(-a * k) + b / a * k + (1.0 + a) / a * x[0] - a2;
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
