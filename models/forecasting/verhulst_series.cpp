// The Verhulst page's model on plain numbers: x(1) is the series itself,
// x(0) its 1-IAGO and z(1) its adjacent means; x(0)(k) + a z(1)(k) =
// b z(1)(k)^2 is fitted by least squares with the page's rows (-z, z^2), and
// the response x^(1)(k+1) = a x(1)(1) / (b x(1)(1) + (a - b x(1)(1)) e^(ak))
// is compared with the series as it stands, as the page compares it.
#include "verhulst_series.h"
#include "catalogue.h"

#include <cmath>

#include "verhulst_model.h"

namespace {

constexpr const char* kParameters[] = {"a", "b"};

SeriesFit Fit(const double* x, int n, double, int total) { return FitVerhulstSeries(x, n, total); }

// x(0) + a z = b z^2 fitted on c x gives b / c.
double Degree(int param, double) { return param == 1 ? -1.0 : 0.0; }

// The page's lines: the equation and the time response.
void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const double a = fit.params[0], b = fit.params[1];
    r += Tr(L"灰微分方程是：\r\n");
    r.AppendFormat(a < 0 ? L"dx(1)/dt  -  %lf x(1) = %lf[x(1)]2\r\n" : L"dx(1)/dt  +  %lf x(1) = %lf[x(1)]2\r\n",
                   std::fabs(a), b);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    const double A = a - b * x1;
    r.AppendFormat(
        A < 0 ? L"X^(1)(k+1) = %lf / ( %lf - %lf e(%lf k) )\r\n" : L"X^(1)(k+1) = %lf / ( %lf + %lf e(%lf k) )\r\n",
        a * x1, b * x1, std::fabs(A), a);
}

// The series is x(1): its inverse accumulation is what the equation fits.
constexpr AccumulationTexts kSeriesAsX1Texts = {
    L"原始数据即X(1)，作1-IAGO (即：一次累减生成)",
    nullptr,
    L"X(0) =",
    L"对X(1)作紧邻均值生成",
    L"Z(1) =",
    L"求X(1)的模拟值X^(1)（即拟合值）",
    L"X^(1)",
};

}  // namespace

// The Verhulst series is S-shaped by design: no class-ratio test.
constinit const SeriesModelDef kVerhulstSeries = {
    .name = "verhulst",
    .title = kVerhulstTitle,
    .parameterNames = kParameters,
    .classRatio = false,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kSeriesAsX1Texts,
    .scaleDegree = &Degree,
};

SeriesFit FitVerhulstSeries(const double* x1, int n, int total) {
    SeriesFit fit;
    fit.accumulated.resize(static_cast<std::size_t>(n));
    fit.accumulated.data()[0] = x1[0];
    for (int k = 1; k < n; ++k) fit.accumulated.data()[k] = x1[k] - x1[k - 1];
    fit.background = AdjacentMeans(std::vector<double>(x1, x1 + n));
    for (int k = 1; k < n; ++k) {
        const double z = fit.background.data()[k - 1];
        fit.B.push_back({-z, z * z, 0.0});
        fit.Y.push_back(fit.accumulated.data()[k]);
    }
    if (!SolveFit(fit, 2)) return fit;
    const double a = fit.params[0], b = fit.params[1], u = x1[0];
    fit.response.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k) fit.response.data()[k] = a * u / (b * u + (a - b * u) * std::exp(a * k));
    fit.values = fit.response;
    RequireFinite(fit);
    return fit;
}
