// The residual-correction GM(1,1) (残差修正GM(1,1)) on the accumulated series:
// GM(1,1) on x(0) gives x^(1); the residuals e(k) = x(1)(k) - x^(1)(k) from
// the first k0 after which their sign no longer changes (n - k0 >= 4, the
// modelable tail) are fitted by a GM(1,1) of their absolute values (a_e,
// b_e), and the values are restored with the derivative of GM(1,1)'s
// response and the residual model's term (Liu & Lin's residual GM(1,1)):
//   x^(0)(k+1) = (-a)(x(0)(1) - b/a) e^(-ak)                            k < k0,
//   x^(0)(k+1) = (-a)(x(0)(1) - b/a) e^(-ak)
//                + s a_e (|e(k0)| - b_e/a_e) e^(-a_e(k-k0))             k >= k0,
// s the tail's sign, x^(0)(1) = x(0)(1). The parameters are a, b, a_e, b_e,
// k0, s and |e(k0)|.
#include "rgm11.h"
#include "catalogue.h"

#include <cmath>

#include "gm11_series.h"

namespace {

constexpr const char* kParameters[] = {"a", "b", "a_eps", "b_eps", "k0", "sign", "eps_k0"};

constexpr int kMinTail = 5;  // n - k0 >= 4

const wchar_t* const kNoTail =
    L"GM(1,1)累加序列的残差没有可建模的同号尾段（自某个k0起残差不再变号，且n - k0 ≥ 4），无法建立残差修正GM(1,1)模型！";

SeriesFit Fit(const double* x, int n, double, int total) { return FitRgm11(x, n, total); }
SeriesFit FitWeighted(const double* x, int n, double, double alpha, int total) { return FitRgm11(x, n, total, alpha); }

void AppendEquation(CString& r, const SeriesFit& fit, double x1) {
    const std::vector<double>& q = fit.params;
    AppendGm11Equation(r, fit, x1, L"x(1)", L"(1)");
    const int k0 = static_cast<int>(q[4]);
    r.AppendFormat(
        Tr(L"\r\n累加序列的残差ε(k) = x(1)(k) - x^(1)(k)自k0 = %d起同号（%s），|ε(k0)| = %lf，对|ε|建立GM(1,1)：\r\n"),
        k0, q[5] > 0 ? Tr(L"正") : Tr(L"负"), q[6]);
    r.AppendFormat(Tr(L"a_ε = %lf，b_ε = %lf\r\n"), q[2], q[3]);
    r += Tr(L"\r\n残差修正模型（导数还原）：\r\n");
    const double main = -q[0] * (x1 - q[1] / q[0]), tail = q[5] * q[2] * (q[6] - q[3] / q[2]);
    r.AppendFormat(Tr(L"x^(0)(k+1) = %lf e (%lfk)，k < %d\r\n"), main, -q[0], k0);
    r.AppendFormat(L"x^(0)(k+1) = %lf e (%lfk)", main, -q[0]);
    AppendSigned(r, tail, L"");
    r.AppendFormat(Tr(L" e (%lf(k-%d))，k ≥ %d\r\n"), -q[2], k0, k0);
}

}  // namespace

constinit const SeriesModelDef kRgm11Series = {
    .name = "rgm11",
    .title = L"残差修正GM(1,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .fitWeighted = &FitWeighted,
    .scaleDegree = [](int param, double) { return param == 1 || param == 3 || param == 6 ? 1.0 : 0.0; },
};

SeriesFit FitRgm11(const double* x, int n, int total, double alpha) {
    SeriesFit fit = FitGm11Series(x, n, n, alpha);
    if (!fit.Ok()) return fit;
    const double a = fit.params[0], b = fit.params[1];
    // e(1) = 0: x^(1)(1) = x(1)(1). k0 (1-based) starts the longest same-sign tail.
    std::vector<double> eps(static_cast<std::size_t>(n));
    for (int k = 1; k < n; ++k) eps.data()[k] = fit.accumulated.data()[k] - fit.response.data()[k];
    const double sign = eps.back() > 0 ? 1.0 : -1.0;
    int k0 = n;
    while (k0 > 1 && eps.data()[k0 - 2] * sign > 0) --k0;
    if (!(eps.back() != 0.0) || n - k0 + 1 < kMinTail) {
        fit.failure = FitFailure::NotFinite;
        fit.refusal = Tr(kNoTail);
        return fit;
    }
    std::vector<double> tail;
    for (int k = k0; k <= n; ++k) tail.push_back(std::fabs(eps.data()[k - 1]));
    const SeriesFit residual = FitGm11Series(tail.data(), static_cast<int>(tail.size()), 1, alpha);
    if (!residual.Ok()) {
        fit.failure = residual.failure;
        return fit;
    }
    const double ae = residual.params[0], be = residual.params[1];
    fit.params = {a, b, ae, be, static_cast<double>(k0), sign, tail.front()};
    const double main = -a * (x[0] - b / a), correction = sign * ae * (tail.front() - be / ae);
    fit.response.resize(static_cast<std::size_t>(total));
    fit.values.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k) {
        // e^(-ak) once for both; values[k] is x^(0)(k+1).
        const double decay = k == 0 ? 1.0 : std::exp(-a * k);
        fit.response.data()[k] = (x[0] - b / a) * decay + b / a;
        double v = k == 0 ? x[0] : main * decay;
        if (k >= k0) v += correction * std::exp(-ae * (k - k0));
        fit.values.data()[k] = v;
    }
    RequireFinite(fit);
    return fit;
}
