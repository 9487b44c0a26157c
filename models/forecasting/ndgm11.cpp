// NDGM(1,1), the non-homogeneous discrete grey model:
// x(1)(k+1) = beta1 x(1)(k) + beta2 k + beta3, started from x(1)(1) = x(0)(1);
// it reproduces every series c + d q^k exactly.
#include "ndgm11.h"
#include "catalogue.h"

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"beta1", "beta2", "beta3"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitNdgm11(x, n, total); }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const std::vector<double>& q = fit.params;
    r.AppendFormat(Tr(L"非齐次离散灰色模型：\r\nX(1)(k+1) = %lf X(1)(k)"), q[0]);
    AppendSigned(r, q[1], L" k");
    AppendSigned(r, q[2], L"\r\n");
    r.AppendFormat(Tr(L"\r\n迭代初值：X^(1)(1) = x(0)(1) = %lf，由上式逐步递推\r\n"), x1);
}

}  // namespace

constinit const SeriesModelDef kNdgm11Series = {
    .name = "ndgm11",
    .title = L"NDGM(1,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .scaleDegree = &DegreeAfterFirst,
};

SeriesFit FitNdgm11(const double* x, int n, int total) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({fit.accumulated.data()[k - 1], static_cast<double>(k), 1.0});
        fit.Y.push_back(fit.accumulated.data()[k]);
    }
    if (!SolveFit(fit, 3)) return fit;
    const double beta1 = fit.params[0], beta2 = fit.params[1], beta3 = fit.params[2];
    fit.response.resize(static_cast<std::size_t>(total));
    double* response = fit.response.data();
    response[0] = x[0];
    for (int k = 1; k < total; ++k) response[k] = beta1 * response[k - 1] + beta2 * k + beta3;
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
