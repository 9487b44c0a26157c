// DGM(1,1), the discrete grey model: x(1)(k+1) = beta1 x(1)(k) + beta2,
// fitted on the accumulated series itself, so a geometric series is
// reproduced exactly.
#include "dgm11.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"beta1", "beta2"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitDgm11(x, n, total); }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const std::vector<double>& q = fit.params;
    r.AppendFormat(Tr(L"离散灰色模型：\r\nX(1)(k+1) = %lf X(1)(k)"), q[0]);
    AppendSigned(r, q[1], L"\r\n");
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    if (Dgm11HasUnitRoot(q[0])) {
        r.AppendFormat(L"X^(1)(k+1) = %lf", x1);
        AppendSigned(r, q[1], L" k\r\n");
        return;
    }
    const double u = q[1] / (1 - q[0]);
    r.AppendFormat(L"X^(1)(k+1) = %lf^k × (%lf)", q[0], x1 - u);
    AppendSigned(r, u, L"\r\n");
}

}  // namespace

constinit const SeriesModelDef kDgm11Series = {
    .name = "dgm11",
    .title = L"DGM(1,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .scaleDegree = &DegreeOfB,
};

bool Dgm11HasUnitRoot(double beta1) { return std::fabs(beta1 - 1.0) <= 1e-12; }

SeriesFit FitDgm11(const double* x, int n, int total) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    const double* x1 = fit.accumulated.data();
    ReserveRows(fit, n);
    for (int k = 0; k + 1 < n; ++k) {
        fit.B.push_back({x1[k], 1.0, 0.0});
        fit.Y.push_back(x1[k + 1]);
    }
    if (!SolveFit(fit, 2)) return fit;
    const double beta1 = fit.params[0], beta2 = fit.params[1];
    fit.response.resize(static_cast<std::size_t>(total));
    double* response = fit.response.data();
    if (Dgm11HasUnitRoot(beta1)) {
        // The limit of the response as beta1 -> 1: x(1)(k+1) = x(0)(1) + k beta2.
        for (int k = 0; k < total; ++k) response[k] = x[0] + k * beta2;
        fit.values = Restore(fit.response);
        RequireFinite(fit);
        return fit;
    }
    const double fixedPoint = beta2 / (1.0 - beta1);
    double power = 1.0;  // beta1^k
    for (int k = 0; k < total; ++k, power *= beta1) response[k] = power * (x[0] - fixedPoint) + fixedPoint;
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
