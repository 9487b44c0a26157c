// The background weight's grid search, screened by a model's estimates of
// its grid errors where it has them (see background_search.h).
#include "background_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

// The exact error of one weight: its fit and that fit's mean relative error, NaN when it fails.
double FittedError(const SeriesModelDef& model, const double* x, int n, double shape, double alpha) {
    const SeriesFit fit = alpha != 0.5 ? model.fitWeighted(x, n, shape, alpha, n) : model.fit(x, n, shape, n);
    return fit.Ok() ? FitMeanRelativeError(x, fit.values, n) : NAN;
}

bool Cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

}  // namespace

void KeepBest(ShapeSearch& s, double value, double mre) {
    std::size_t at = s.best.size();
    while (at > 0 && mre < s.best[at - 1].second) --at;
    if (at < 5) s.best.insert(s.best.begin() + static_cast<std::ptrdiff_t>(at), {value, mre});
    if (s.best.size() > 5) s.best.pop_back();
}

bool SearchBackgroundWeight(const SeriesModelDef& model, const double* x, int n, double shape,
                            const std::atomic<bool>* cancel, bool screened, ShapeSearch& s) {
    s = ShapeSearch{};
    s.from = 0.0;
    s.to = 1.0;
    s.step = 0.01;
    std::array<double, kBackgroundSteps> estimate;
    estimate.fill(NAN);
    double cut = INFINITY;  // weights with a sure estimate above it are not fitted
    if (screened && model.backgroundErrors) {
        if (const std::unique_ptr<GridErrors> grid = model.backgroundErrors(x, n, shape)) {
            std::array<double, kBackgroundSteps> sure{};
            int count = 0;
            for (int i = 0; i < kBackgroundSteps; ++i) {
                estimate[static_cast<std::size_t>(i)] = grid->Error(i);
                if (std::isfinite(estimate[static_cast<std::size_t>(i)]))
                    sure[static_cast<std::size_t>(count++)] = estimate[static_cast<std::size_t>(i)];
            }
            if (count >= 5) {
                std::nth_element(sure.begin(), sure.begin() + 4, sure.begin() + count);
                cut = sure[4] + 1e-6 * (1.0 + sure[4]);
            }
        }
    }
    for (int i = 0; i < kBackgroundSteps; ++i) {
        if (Cancelled(cancel)) return false;
        ++s.tried;
        const double e = estimate[static_cast<std::size_t>(i)];
        if (std::isfinite(e) && e > cut) continue;  // its fit succeeds and is not among the five best
        const double mre = FittedError(model, x, n, shape, i / 100.0);
        if (!std::isfinite(mre)) ++s.skipped;
        else KeepBest(s, i / 100.0, mre);
    }
    return true;
}
