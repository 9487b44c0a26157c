// The accuracy checks of a fitted series: class ratio with its shift, errors,
// posterior variance, incidence degree and the grades (see accuracy_checks.h).
#include "accuracy_checks.h"

#include <algorithm>
#include <cmath>

#include "incidence_degree.h"

namespace {

// A figure only when it is a finite number.
Figure Finite(double v) { return std::isfinite(v) ? Figure(v) : std::nullopt; }

// Level 1 ... 4 of the first bound that holds, 5 when none does.
template <class Holds>
int LevelBy(const double (&bounds)[4], Holds holds) {
    for (int i = 0; i < 4; ++i)
        if (holds(bounds[i])) return i + 1;
    return 5;
}

// Every value positive and every ratio strictly inside (lower, upper).
bool RatiosPass(const std::vector<double>& a, double shift, double lower, double upper) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!(a[k] + shift > 0)) return false;
        if (k == 0) continue;
        const double ratio = (a[k - 1] + shift) / (a[k] + shift);
        if (!(ratio > lower && ratio < upper)) return false;
    }
    return true;
}

ClassRatioCheck ClassRatio(const std::vector<double>& a) {
    const auto n = a.size();
    ClassRatioCheck check;
    const double theta = std::exp(2.0 / static_cast<double>(n + 1));
    check.lower = std::exp(-2.0 / static_cast<double>(n + 1));
    check.upper = theta;
    for (std::size_t k = 1; k < n; ++k) check.ratios.push_back(a[k] != 0 ? Finite(a[k - 1] / a[k]) : std::nullopt);
    check.pass = RatiosPass(a, 0.0, check.lower, check.upper);
    if (check.pass) return check;

    // The smallest integer above every bound that a shifted pair must clear.
    double cMin = 0.0;
    for (std::size_t k = 0; k < n; ++k) cMin = std::max(cMin, -a[k]);
    for (std::size_t k = 1; k < n; ++k) {
        const double hi = std::max(a[k - 1], a[k]);
        const double lo = std::min(a[k - 1], a[k]);
        cMin = std::max(cMin, (hi - theta * lo) / (theta - 1.0));
    }
    if (!std::isfinite(cMin) || cMin >= 9.0e15) return check;
    double c = std::floor(cMin) + 1.0;
    // Rounding can leave a ratio on the bound itself; the next integer clears it.
    for (int tries = 0; tries < 4 && !RatiosPass(a, c, check.lower, check.upper); ++tries) c += 1.0;
    check.shift = static_cast<long long>(c);
    return check;
}

double Mean(const std::vector<double>& v, std::size_t from) {
    double sum = 0.0;
    for (std::size_t k = from; k < v.size(); ++k) sum += v[k];
    return sum / static_cast<double>(v.size() - from);
}

}  // namespace

int RelativeErrorLevel(double v) { return LevelBy({0.01, 0.05, 0.10, 0.20}, [v](double b) { return v < b; }); }
int IncidenceLevel(double v) { return LevelBy({0.90, 0.80, 0.70, 0.60}, [v](double b) { return v > b; }); }
int PosteriorRatioLevel(double v) { return LevelBy({0.35, 0.50, 0.65, 0.80}, [v](double b) { return v < b; }); }
int SmallErrorLevel(double v) { return LevelBy({0.95, 0.80, 0.70, 0.60}, [v](double b) { return v > b; }); }

AccuracyChecks ComputeAccuracyChecks(const std::vector<double>& actual, const std::vector<double>& fitted,
                                     bool withClassRatio) {
    AccuracyChecks out;
    const std::size_t n = std::min(actual.size(), fitted.size());
    out.n = static_cast<int>(n);
    if (n == 0) return out;
    const std::vector<double> a(actual.begin(), actual.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<double> f(fitted.begin(), fitted.begin() + static_cast<std::ptrdiff_t>(n));
    f[0] = a[0];
    if (withClassRatio && n >= 2) out.classRatio = ClassRatio(a);

    // Residuals and relative errors of times 2 ... n (index 0 holds time 2).
    std::vector<double> eps;
    bool everyDelta = true;
    double deltaSum = 0.0;
    for (std::size_t k = 1; k < n; ++k) {
        eps.push_back(a[k] - f[k]);
        out.residuals.push_back(Finite(eps.back()));
        const Figure delta = a[k] != 0 ? Finite(std::fabs(eps.back()) / std::fabs(a[k])) : std::nullopt;
        out.relativeErrors.push_back(delta);
        everyDelta = everyDelta && delta.has_value();
        if (delta) deltaSum += *delta;
    }
    if (n < 3) return out;

    const double m = static_cast<double>(n - 1);
    double absSum = 0.0, squareSum = 0.0;
    for (double e : eps) {
        absSum += std::fabs(e);
        squareSum += e * e;
    }
    if (everyDelta) out.meanRelativeError = Finite(deltaSum / m);
    out.mae = Finite(absSum / m);
    out.rmse = Finite(std::sqrt(squareSum / m));

    // Posterior variance: S1 over a(1 ... n), S2 over the residuals.
    const double meanA = Mean(a, 0);
    double varA = 0.0;
    for (double v : a) varA += (v - meanA) * (v - meanA);
    const double s1 = std::sqrt(varA / static_cast<double>(n));
    const double meanEps = Mean(eps, 0);
    double varEps = 0.0;
    for (double e : eps) varEps += (e - meanEps) * (e - meanEps);
    const double s2 = std::sqrt(varEps / m);
    out.s1 = Finite(s1);
    out.s2 = Finite(s2);
    if (s1 != 0) out.c = Finite(s2 / s1);
    if (std::isfinite(s1) && std::isfinite(meanEps)) {
        int small = 0;
        for (double e : eps) small += std::fabs(e - meanEps) < 0.6745 * s1 ? 1 : 0;
        out.p = static_cast<double>(small) / m;
    }

    // The absolute degree of incidence of the zeroed series.
    std::vector<double> wa(n), wf(n);
    for (std::size_t k = 0; k < n; ++k) {
        wa[k] = a[k] - a[0];
        wf[k] = f[k] - f[0];
    }
    out.incidence = Finite(IncidenceDegree(ZeroedSum(wa.data(), out.n), ZeroedSum(wf.data(), out.n)));

    if (out.meanRelativeError) out.levels.relativeError = RelativeErrorLevel(*out.meanRelativeError);
    if (out.incidence) out.levels.incidence = IncidenceLevel(*out.incidence);
    if (out.c) out.levels.c = PosteriorRatioLevel(*out.c);
    if (out.p) out.levels.p = SmallErrorLevel(*out.p);
    for (const std::optional<int>& l : {out.levels.relativeError, out.levels.incidence, out.levels.c, out.levels.p})
        if (l && (!out.level || *l > *out.level)) out.level = *l;
    return out;
}
