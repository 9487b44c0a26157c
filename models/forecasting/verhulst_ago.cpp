// Grey Verhulst on the raw series: x(0)(k) + a z(1)(k) = b z(1)(k)^2, whose
// accumulated response is the logistic curve through x(0)(1).
#include "verhulst_ago.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitVerhulstAgo(x, n, total); }

// x(0) + a z = b z^2 fitted on c x gives b / c.
double DegreeOfVerhulst(int param, double) { return param == 1 ? -1.0 : 0.0; }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const std::vector<double>& q = fit.params;
    r.AppendFormat(Tr(L"灰色Verhulst方程：\r\nx(0)(k)"));
    AppendSigned(r, q[0], L" z(1)(k)");
    r.AppendFormat(L" = %lf [z(1)(k)]^2\r\n", q[1]);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    r.AppendFormat(L"X^(1)(k+1) = %lf / (%lf", q[0] * x1, q[1] * x1);
    AppendSigned(r, q[0] - q[1] * x1, L"");
    r.AppendFormat(L" e (%lfk))\r\n", q[0]);
}

}  // namespace

// The Verhulst series is S-shaped by design: no class-ratio test.
constinit const SeriesModelDef kVerhulstAgoSeries = {
    .name = "verhulst-ago",
    .title = L"灰色Verhulst模型（原始序列）",
    .parameterNames = kParameters,
    .classRatio = false,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .scaleDegree = &DegreeOfVerhulst,
};

SeriesFit FitVerhulstAgo(const double* x, int n, int total) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    fit.background = AdjacentMeans(fit.accumulated);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        const double z = fit.background.data()[k - 1];
        fit.B.push_back({-z, z * z, 0.0});
        fit.Y.push_back(x[k]);
    }
    if (!SolveFit(fit, 2)) return fit;
    const double a = fit.params[0], b = fit.params[1], x1 = x[0];
    fit.response.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k) fit.response.data()[k] = a * x1 / (b * x1 + (a - b * x1) * std::exp(a * k));
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
