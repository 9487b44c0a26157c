// The single-series models as the registry lists them, and the pieces their
// fits share (1-AGO, adjacent means, restoration, the least squares step).
#include "series_model.h"

#include <cmath>

#include "forecast_registry.h"

const std::vector<const SeriesModelDef*>& SeriesModelDefs() {
    static const std::vector<const SeriesModelDef*> models = [] {
        std::vector<const SeriesModelDef*> list;
        for (const ModelEntry& row : ForecastModels())
            if (row.series && row.compared) list.push_back(row.series);
        return list;
    }();
    return models;
}

const SeriesModelDef* FindSeriesModel(const std::string& name) {
    for (const ModelEntry& row : ForecastModels())
        if (name == row.cliName) return row.series;
    return nullptr;
}

const SeriesModelDef* FindComparedModel(const std::string& name) {
    for (const ModelEntry& row : ForecastModels())
        if (name == row.cliName && row.compared) return row.series;
    return nullptr;
}

std::vector<double> Accumulate(const double* x, int n) {
    std::vector<double> x1(static_cast<std::size_t>(n));
    double sum = 0.0;
    for (int k = 0; k < n; ++k) x1.data()[k] = sum += x[k];
    return x1;
}

std::vector<double> AdjacentMeans(const std::vector<double>& x1) {
    std::vector<double> z;
    z.reserve(x1.size());
    for (std::size_t k = 1; k < x1.size(); ++k) z.push_back(0.5 * (x1[k] + x1[k - 1]));
    return z;
}

std::vector<double> WeightedMeans(const std::vector<double>& x1, double alpha) {
    if (alpha == 0.5) return AdjacentMeans(x1);
    std::vector<double> z;
    z.reserve(x1.size());
    for (std::size_t k = 1; k < x1.size(); ++k) z.push_back(alpha * x1[k] + (1.0 - alpha) * x1[k - 1]);
    return z;
}

std::vector<double> Restore(const std::vector<double>& response) {
    std::vector<double> v(response.size());
    for (std::size_t k = 0; k < response.size(); ++k) v[k] = k == 0 ? response[0] : response[k] - response[k - 1];
    return v;
}

void ReserveRows(SeriesFit& fit, int n) {
    const auto rows = static_cast<std::size_t>(n > 1 ? n - 1 : 0);
    fit.B.reserve(rows);
    fit.Y.reserve(rows);
}

bool SolveFit(SeriesFit& fit, int p) {
    fit.solution = SolveLeastSquares(p, fit.Y.size(), fit.B.data(), fit.Y.data());
    if (!fit.solution.ok) {
        fit.failure = FitFailure::Singular;
        return false;
    }
    fit.params.assign(fit.solution.params.begin(), fit.solution.params.begin() + p);
    fit.failure = FitFailure::None;
    return true;
}

void RequireFinite(SeriesFit& fit) {
    if (!fit.Ok()) return;
    for (double v : fit.params)
        if (!std::isfinite(v)) fit.failure = FitFailure::NotFinite;
    for (double v : fit.values)
        if (!std::isfinite(v)) fit.failure = FitFailure::NotFinite;
}
