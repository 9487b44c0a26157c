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
bool RatiosPass(const double* a, std::size_t n, double shift, double lower, double upper) {
    for (std::size_t k = 0; k < n; ++k) {
        if (!(a[k] + shift > 0)) return false;
        if (k == 0) continue;
        const double ratio = (a[k - 1] + shift) / (a[k] + shift);
        if (!(ratio > lower && ratio < upper)) return false;
    }
    return true;
}

ClassRatioCheck ClassRatio(const double* a, std::size_t n) {
    ClassRatioCheck check;
    const double theta = std::exp(2.0 / static_cast<double>(n + 1));
    check.lower = std::exp(-2.0 / static_cast<double>(n + 1));
    check.upper = theta;
    check.ratios.reserve(n - 1);
    for (std::size_t k = 1; k < n; ++k) check.ratios.push_back(a[k] != 0 ? Finite(a[k - 1] / a[k]) : std::nullopt);
    check.pass = RatiosPass(a, n, 0.0, check.lower, check.upper);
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
    for (int tries = 0; tries < 4 && !RatiosPass(a, n, c, check.lower, check.upper); ++tries) c += 1.0;
    check.shift = static_cast<long long>(c);
    return check;
}

double Mean(const double* v, std::size_t count) {
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k) sum += v[k];
    return sum / static_cast<double>(count);
}

}  // namespace

int RelativeErrorLevel(double v) {
    return LevelBy({0.01, 0.05, 0.10, 0.20}, [v](double b) { return v < b; });
}
int IncidenceLevel(double v) {
    return LevelBy({0.90, 0.80, 0.70, 0.60}, [v](double b) { return v > b; });
}
int PosteriorRatioLevel(double v) {
    return LevelBy({0.35, 0.50, 0.65, 0.80}, [v](double b) { return v < b; });
}
int SmallErrorLevel(double v) {
    return LevelBy({0.95, 0.80, 0.70, 0.60}, [v](double b) { return v > b; });
}

AccuracyChecks ComputeAccuracyChecks(const std::vector<double>& actual, const std::vector<double>& fitted,
                                     bool withClassRatio) {
    AccuracyChecks out;
    ComputeAccuracyChecks(out, actual.data(), fitted.data(), std::min(actual.size(), fitted.size()), withClassRatio,
                          true);
    return out;
}

void ComputeAccuracyChecks(AccuracyChecks& out, const double* a, const double* fitted, std::size_t n,
                           bool withClassRatio, bool withLists) {
    out.n = static_cast<int>(n);
    out.classRatio.reset();
    out.residuals.clear();
    out.relativeErrors.clear();
    out.meanRelativeError = out.mae = out.rmse = out.s1 = out.s2 = out.c = out.p = out.incidence = std::nullopt;
    out.levels = CheckLevels();
    out.level.reset();
    if (n == 0) return;
    if (withClassRatio && n >= 2) out.classRatio = ClassRatio(a, n);

    // Scratch for the residuals and the zeroed series; a page's series fit on the stack.
    constexpr std::size_t kOnStack = 32;
    double stack[3 * kOnStack];
    std::vector<double> heap(n > kOnStack ? 3 * n : 0);
    double* const scratch = n > kOnStack ? heap.data() : stack;
    double* const eps = scratch;  // eps[0 ... n-2]: times 2 ... n
    double* const wa = scratch + n;
    double* const wf = scratch + 2 * n;
    const std::size_t m1 = n - 1;

    // Residuals and relative errors of times 2 ... n; f(1) is a(1).
    bool everyDelta = true;
    double deltaSum = 0.0;
    if (withLists) {
        out.residuals.reserve(m1);
        out.relativeErrors.reserve(m1);
    }
    for (std::size_t k = 1; k < n; ++k) {
        eps[k - 1] = a[k] - fitted[k];
        const double e = eps[k - 1];
        const Figure delta = a[k] != 0 ? Finite(std::fabs(e) / std::fabs(a[k])) : std::nullopt;
        if (withLists) {
            out.residuals.push_back(Finite(e));
            out.relativeErrors.push_back(delta);
        }
        everyDelta = everyDelta && delta.has_value();
        if (delta) deltaSum += *delta;
    }
    if (n < 3) return;

    const double m = static_cast<double>(n - 1);
    double absSum = 0.0, squareSum = 0.0;
    for (std::size_t k = 0; k < m1; ++k) {
        absSum += std::fabs(eps[k]);
        squareSum += eps[k] * eps[k];
    }
    if (everyDelta) out.meanRelativeError = Finite(deltaSum / m);
    out.mae = Finite(absSum / m);
    out.rmse = Finite(std::sqrt(squareSum / m));

    // Posterior variance: S1 over a(1 ... n), S2 over the residuals.
    const double meanA = Mean(a, n);
    double varA = 0.0;
    for (std::size_t k = 0; k < n; ++k) varA += (a[k] - meanA) * (a[k] - meanA);
    const double s1 = std::sqrt(varA / static_cast<double>(n));
    const double meanEps = Mean(eps, m1);
    double varEps = 0.0;
    for (std::size_t k = 0; k < m1; ++k) varEps += (eps[k] - meanEps) * (eps[k] - meanEps);
    const double s2 = std::sqrt(varEps / m);
    out.s1 = Finite(s1);
    out.s2 = Finite(s2);
    if (s1 != 0) out.c = Finite(s2 / s1);
    if (std::isfinite(s1) && std::isfinite(meanEps)) {
        int small = 0;
        for (std::size_t k = 0; k < m1; ++k) small += std::fabs(eps[k] - meanEps) < 0.6745 * s1 ? 1 : 0;
        out.p = static_cast<double>(small) / m;
    }

    // The absolute degree of incidence of the zeroed series.
    for (std::size_t k = 0; k < n; ++k) {
        wa[k] = a[k] - a[0];
        wf[k] = (k == 0 ? a[0] : fitted[k]) - a[0];
    }
    out.incidence = Finite(IncidenceDegree(ZeroedSum(wa, out.n), ZeroedSum(wf, out.n)));

    if (out.meanRelativeError) out.levels.relativeError = RelativeErrorLevel(*out.meanRelativeError);
    if (out.incidence) out.levels.incidence = IncidenceLevel(*out.incidence);
    if (out.c) out.levels.c = PosteriorRatioLevel(*out.c);
    if (out.p) out.levels.p = SmallErrorLevel(*out.p);
    for (const std::optional<int>& l : {out.levels.relativeError, out.levels.incidence, out.levels.c, out.levels.p})
        if (l && (!out.level || *l > *out.level)) out.level = *l;
}
