// GM(2,1): a(1)x(0)(k) + a1 x(0)(k) + a2 z(1)(k) = b, k = 2 ... n, with
// a(1)x(0)(k) = x(0)(k) - x(0)(k-1), by least squares on B rows
// (-x(0)(k), -z(1)(k), 1) and Y = a(1)x(0)(k). Its whitening equation
//   d2x(1)/dt2 + a1 dx(1)/dt + a2 x(1) = b
// has the particular solution b/a2 and, by the roots of r^2 + a1 r + a2 = 0,
// the general solution C1 e^(r1 t) + C2 e^(r2 t) (distinct real roots),
// (C1 + C2 t) e^(r t) (a double root) or e^(s t)(C1 cos w t + C2 sin w t)
// (complex roots s +- i w; a double root when |a1^2 - 4 a2| <= 1e-8 a1^2). With t = k - 1 the constants follow from
// x^(1)(1) = x(1)(1) and x^(1)(n) = x(1)(n); x^(0) is restored by differences.
// a2 = 0 leaves no particular solution b/a2: the fit is refused (DGM(2,1)
// models such a series).
#include "gm21.h"
#include "catalogue.h"

#include <cmath>

namespace {

constexpr const char* kParameters[] = {"a1", "a2", "b"};

const wchar_t* const kNoA2 =
    L"GM(2,1)模型的参数a2为0（|a2| ≤ 1e-12），白化方程没有特解b/a2，无法建立模型！这样的序列请用DGM(2,1)模型（dgm21）。";

SeriesFit Fit(const double* x, int n, double, int total) { return FitGm21(x, n, total); }
SeriesFit FitWeighted(const double* x, int n, double, double alpha, int total) { return FitGm21(x, n, total, alpha); }

// The characteristic roots and the two basis functions of the homogeneous solution.
struct Roots {
    enum Kind { Distinct, Double, Complex } kind;
    double r1, r2;  // the real roots; for Complex r1 = s, r2 = w
    double Basis(int i, double t) const {
        if (kind == Distinct) return std::exp((i == 0 ? r1 : r2) * t);
        if (kind == Double) return (i == 0 ? 1.0 : t) * std::exp(r1 * t);
        return std::exp(r1 * t) * (i == 0 ? std::cos(r2 * t) : std::sin(r2 * t));
    }
};

Roots RootsOf(double a1, double a2) {
    const double d = a1 * a1 - 4 * a2;
    // Roots closer than 1e-4 |a1| count as double: the least squares step
    // does not resolve them better, and the distinct form loses its digits there.
    if (std::fabs(d) <= 1e-8 * a1 * a1) return {.kind = Roots::Double, .r1 = -a1 / 2, .r2 = -a1 / 2};
    if (d > 0) return {.kind = Roots::Distinct, .r1 = (-a1 + std::sqrt(d)) / 2, .r2 = (-a1 - std::sqrt(d)) / 2};
    return {.kind = Roots::Complex, .r1 = -a1 / 2, .r2 = std::sqrt(-d) / 2};
}

// C1, C2 of x^(1)(t+1) = C1 f1(t) + C2 f2(t) + b/a2 (from x^(1)(1), x^(1)(n)).
void Constants(const Roots& roots, double first, double last, int n, double& c1, double& c2) {
    const double t = n - 1;
    const double f10 = roots.Basis(0, 0), f20 = roots.Basis(1, 0), f1n = roots.Basis(0, t), f2n = roots.Basis(1, t);
    const double det = f10 * f2n - f20 * f1n;
    c1 = (first * f2n - f20 * last) / det;
    c2 = (f10 * last - first * f1n) / det;
}

void AppendEquation(CString& r, const SeriesFit& fit, double) {
    const double a1 = fit.params[0], a2 = fit.params[1], b = fit.params[2];
    const std::size_t n = fit.accumulated.size();
    const Roots roots = RootsOf(a1, a2);
    double c1 = 0, c2 = 0;
    Constants(roots, fit.accumulated.front() - b / a2, fit.accumulated.back() - b / a2, static_cast<int>(n), c1, c2);
    r += Tr(L"二阶灰色方程：\r\na(1)x(0)(k)");
    AppendSigned(r, a1, L" x(0)(k)");
    AppendSigned(r, a2, L" z(1)(k)");
    r.AppendFormat(L" = %lf\r\n", b);
    r += Tr(L"白化方程：\r\nd2x(1)/dt2");
    AppendSigned(r, a1, L" dx(1)/dt");
    AppendSigned(r, a2, L" x(1)");
    r.AppendFormat(Tr(L" = %lf\r\n特解：b/a2 = %lf\r\n"), b, b / a2);
    if (roots.kind == Roots::Distinct)
        r.AppendFormat(Tr(L"特征方程有两个不等实根：r1 = %lf，r2 = %lf\r\n"), roots.r1, roots.r2);
    else if (roots.kind == Roots::Double) r.AppendFormat(Tr(L"特征方程有二重根：r = %lf\r\n"), roots.r1);
    else r.AppendFormat(Tr(L"特征方程有一对共轭复根：%lf ± %lf i\r\n"), roots.r1, roots.r2);
    r.AppendFormat(Tr(L"由X^(1)(1) = X(1)(1)与X^(1)(%d) = X(1)(%d)定出C1 = %lf，C2 = %lf\r\n"), static_cast<int>(n),
                   static_cast<int>(n), c1, c2);
    r += Tr(L"\r\n时间响应式最终整理得：\r\n");
    if (roots.kind == Roots::Distinct)
        r.AppendFormat(L"X^(1)(k+1) = %lf e (%lfk) + %lf e (%lfk)", c1, roots.r1, c2, roots.r2);
    else if (roots.kind == Roots::Double) r.AppendFormat(L"X^(1)(k+1) = (%lf + %lf k) e (%lfk)", c1, c2, roots.r1);
    else r.AppendFormat(L"X^(1)(k+1) = e (%lfk) (%lf cos %lfk + %lf sin %lfk)", roots.r1, c1, roots.r2, c2, roots.r2);
    AppendSigned(r, b / a2, L"\r\n");
}

}  // namespace

constinit const SeriesModelDef kGm21Series = {
    .name = "gm21",
    .title = L"GM(2,1)模型",
    .parameterNames = kParameters,
    .classRatio = false,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOneAgoTexts,
    .fitWeighted = &FitWeighted,
    .scaleDegree = [](int param, double) { return param == 2 ? 1.0 : 0.0; },
};

SeriesFit FitGm21(const double* x, int n, int total, double alpha) {
    SeriesFit fit;
    fit.accumulated = Accumulate(x, n);
    fit.background = WeightedMeans(fit.accumulated, alpha);
    ReserveRows(fit, n);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({-x[k], -fit.background.data()[k - 1], 1.0});
        fit.Y.push_back(x[k] - x[k - 1]);
    }
    if (!SolveFit(fit, 3)) return fit;
    const double a1 = fit.params[0], a2 = fit.params[1], b = fit.params[2];
    if (std::fabs(a2) <= 1e-12) {
        fit.failure = FitFailure::NotFinite;
        fit.refusal = Tr(kNoA2);
        return fit;
    }
    const Roots roots = RootsOf(a1, a2);
    const double level = b / a2;
    double c1 = 0, c2 = 0;
    Constants(roots, fit.accumulated.front() - level, fit.accumulated.back() - level, n, c1, c2);
    fit.response.resize(static_cast<std::size_t>(total));
    for (int k = 0; k < total; ++k)
        fit.response.data()[k] = k == 0 ? x[0] : c1 * roots.Basis(0, k) + c2 * roots.Basis(1, k) + level;
    fit.values = Restore(fit.response);
    RequireFinite(fit);
    return fit;
}
