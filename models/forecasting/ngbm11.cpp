// NGBM(1,1), the nonlinear grey Bernoulli model with power gamma:
// x(0)(k) + a z(1)(k) = b z(1)(k)^gamma; gamma = 0 is GM(1,1).
#include "ngbm11.h"
#include "catalogue.h"

#include <cmath>

#include "series_scaling.h"

namespace {

constexpr const char* kParameters[] = {"a", "b", "power"};

bool ValidPower(double gamma) { return std::isfinite(gamma) && gamma != 1.0; }

std::unique_ptr<GridErrors> PowerGrid(const double* x, int n, double alpha, std::unique_ptr<GridMemo>*) {
    return std::make_unique<NgbmPowerGrid>(x, n, alpha);
}

// gamma = -1.00, -0.99, ..., 0.99, as NgbmPowerGrid indexes them.
constexpr ShapeParameter kPower = {
    .option = "--power",
    .placeholder = "G",
    .caption = L"幂指数γ",
    .symbol = L"γ",
    .low = -5.0,
    .high = 5.0,
    .initial = 0.5,
    .searched = true,
    .from = -100,
    .to = 99,
    .valid = &ValidPower,
    .badValue = L"幂指数γ必须是不等于1的有限数值！",
    .noFits = L"在搜索范围内没有一个幂指数γ能给出有限的拟合结果，无法建立模型！",
    .fastErrors = &PowerGrid,
};

SeriesFit Fit(const double* x, int n, double gamma, int total) { return FitNgbm11(x, n, gamma, total); }
SeriesFit FitWeighted(const double* x, int n, double gamma, double alpha, int total) {
    return FitNgbm11(x, n, gamma, total, alpha);
}
// x(0) + a z = b z^gamma fitted on c x gives b c^(1 - gamma).
double DegreeOfBernoulli(int param, double gamma) { return param == 1 ? 1.0 - gamma : 0.0; }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const std::vector<double>& q = fit.params;
    const double e = 1 - q[2], u = q[1] / q[0];
    r.AppendFormat(Tr(L"灰色伯努利方程：\r\nx(0)(k)"));
    AppendSigned(r, q[0], L" z(1)(k)");
    r.AppendFormat(L" = %lf [z(1)(k)]^%lf\r\n", q[1], q[2]);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    r.AppendFormat(L"X^(1)(k+1) = [%lf e (%lfk)", std::pow(x1, e) - u, -q[0] * e);
    AppendSigned(r, u, L"");
    r.AppendFormat(L"]^(%lf)\r\n", 1 / e);
}

}  // namespace

constinit const SeriesModelDef kNgbm11Series = {
    .name = "ngbm11",
    .title = L"NGBM(1,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .shape = &kPower,
    .fitWeighted = &FitWeighted,
    .scaleDegree = &DegreeOfBernoulli,
};

SeriesFit FitNgbm11(const double* x, int n, double gamma, int total, double alpha) {
    SeriesFit fit;
    if (!std::isfinite(gamma) || gamma == 1.0) {
        fit.failure = FitFailure::BadShape;
        return fit;
    }
    fit.accumulated = Accumulate(x, n);
    fit.background = WeightedMeans(fit.accumulated, alpha);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        const double z = fit.background.data()[k - 1];
        fit.B.push_back({-z, gamma == 0.0 ? 1.0 : std::pow(z, gamma), 0.0});
        fit.Y.push_back(x[k]);
    }
    if (!SolveFit(fit, 2)) return fit;
    const double a = fit.params[0], b = fit.params[1], e = 1.0 - gamma;
    const double u = b / a, start = std::pow(x[0], e) - u;
    fit.params.push_back(gamma);
    fit.response.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k) {
        const double base = start * std::exp(-a * e * k) + u;
        fit.response.data()[k] = k == 0 ? x[0] : std::pow(base, 1.0 / e);
    }
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}

NgbmPowerGrid::NgbmPowerGrid(const double* x, int n, double alpha)
    : m_x(x), m_n(n), m_z(WeightedMeans(Accumulate(x, n), alpha)), m_response(static_cast<std::size_t>(n)) {
    for (double z : m_z) m_step.push_back(std::pow(z, 0.01));
    m_power.resize(m_z.size());
}

double NgbmPowerGrid::Error(int index) {
    const double gamma = (index - 100) / 100.0;
    const std::size_t m = m_z.size();
    const double* z = m_z.data();
    double* zp = m_power.data();
    if (index % 20 == 0) {
        for (std::size_t i = 0; i < m; ++i) zp[i] = gamma == 0.0 ? 1.0 : std::pow(z[i], gamma);
    } else {
        for (std::size_t i = 0; i < m; ++i) zp[i] *= m_step.data()[i];
    }
    // The normal equations of B rows (-z, z^gamma) and Y = x(0)(2 ... n), as SolveLeastSquares forms them.
    double s00 = 0, s01 = 0, s11 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < m; ++i) {
        const double b0 = -z[i], b1 = zp[i], y = m_x[i + 1];
        s00 += b0 * b0;
        s01 += b0 * b1;
        s11 += b1 * b1;
        y0 += b0 * y;
        y1 += b1 * y;
    }
    const double det = s00 * s11 - s01 * s01;
    if (!std::isfinite(det) || !(std::fabs(det) > 1e-12 * (s00 * s11))) return NAN;
    const double a = (s11 / det) * y0 + (-s01 / det) * y1;
    const double b = (-s01 / det) * y0 + (s00 / det) * y1;
    const double e = 1.0 - gamma, u = b / a, start = std::pow(m_x[0], e) - u, q = std::exp(-a * e);
    double* r = m_response.data();
    r[0] = m_x[0];
    double decay = 1.0, sum = 0.0;
    for (int k = 1; k < m_n; ++k) {
        decay *= q;
        r[k] = std::pow(start * decay + u, 1.0 / e);
        sum += std::fabs(m_x[k] - (r[k] - r[k - 1])) / m_x[k];
    }
    return sum / (m_n - 1);
}
