// Fitting a series of extreme magnitudes at a power-of-two scale (see series_scaling.h).
#include "series_scaling.h"

#include <cmath>

namespace {

bool ScaleSeries(std::vector<double>& v, int exponent) {
    for (double& x : v) {
        const double before = x;
        x = std::ldexp(x, exponent);
        if (!std::isfinite(x) || (before != 0.0 && x == 0.0)) return false;
    }
    return true;
}

}  // namespace

int ScaleExponent(const SeriesModelDef& model, const double* x, int n) {
    if (!model.scaleDegree || n <= 0) return 0;
    double low = std::fabs(x[0]), high = low;
    for (int i = 1; i < n; ++i) {
        // As fmin and fmax: a NaN is passed over unless both are.
        const double v = std::fabs(x[i]);
        if (v < low || std::isnan(low)) low = v;
        if (v > high || std::isnan(high)) high = v;
    }
    if (!(high > 0.0) || !std::isfinite(high)) return 0;
    if (std::ilogb(high) <= kScaleRange && std::ilogb(low) >= -kScaleRange) return 0;
    return -std::ilogb(high);
}

std::vector<double> ScaledSeries(const double* x, int n, int exponent) {
    std::vector<double> y(x, x + n);
    for (double& v : y) v = std::ldexp(v, exponent);
    return y;
}

bool UnscaleFit(const SeriesModelDef& model, SeriesFit& fit, int exponent) {
    fit.scaleExponent = exponent;
    const double shape = model.shape && !fit.params.empty() ? fit.params.back() : 0.0;
    for (std::size_t i = 0; i < fit.params.size(); ++i) {
        const double degree = model.scaleDegree(static_cast<int>(i), shape);
        if (degree == 0.0) continue;
        const double before = fit.params[i], by = -exponent * degree;
        fit.params[i] = by == std::round(by) ? std::ldexp(before, static_cast<int>(by)) : before * std::exp2(by);
        if (!std::isfinite(fit.params[i]) || (before != 0.0 && fit.params[i] == 0.0)) return false;
    }
    return ScaleSeries(fit.accumulated, -exponent) && ScaleSeries(fit.background, -exponent) &&
           ScaleSeries(fit.response, -exponent) && ScaleSeries(fit.values, -exponent);
}

double DegreeOfB(int param, double) { return param == 1 ? 1.0 : 0.0; }

double DegreeAfterFirst(int param, double) { return param >= 1 ? 1.0 : 0.0; }
