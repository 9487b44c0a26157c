// The rolling one-step evaluation (see rolling.h). Each window is fitted as
// every fit of a run is (FitRunSample: buffered first, its shape searched
// when open), so every single-series model has it.
#include "rolling.h"
#include "catalogue.h"

#include <cmath>

double RollingWork(const SeriesModelDef& model, const SeriesOptions& options, int n) {
    const int W = options.rolling;
    const bool searched = model.shape && !options.ShapeValue(*model.shape);
    const double fits = searched ? model.shape->Steps() + 1.0 : 1.0;
    return static_cast<double>(n - W) * fits * W;
}

std::wstring CheckRollingWork(const SeriesModelDef& model, const SeriesOptions& options, int n) {
    const double work = RollingWork(model, options, n);
    if (work <= kMaxRollingWork) return {};
    CString text;
    text.Format(Tr(kRollingTooMuch), work / options.rolling, options.rolling);
    return text.GetString();
}

RunOutcome RollOneStep(const SeriesModelDef& model, const std::vector<double>& series, const SeriesOptions& options,
                       RollingEvaluation& out, std::wstring& message) {
    const int n = static_cast<int>(series.size());
    const int W = options.rolling;
    out = RollingEvaluation{};
    out.window = W;
    out.firstTime = W + 1;
    double rel = 0, sq = 0;
    for (int t = W; t < n; ++t) {
        SeriesFit fit = FitRunSample(model, series.data() + (t - W), W, 1, options, message);
        if (fit.failure == FitFailure::Cancelled) return RunOutcome::Cancelled;
        if (!fit.Ok()) return RunOutcome::Stopped;
        const double forecast = fit.values[static_cast<std::size_t>(W)];
        const double actual = series[static_cast<std::size_t>(t)];
        const double e = actual - forecast;
        // Each relative error is printed in per cent.
        if (!std::isfinite(std::fabs(e) / actual * 100)) {
            message = Tr(kNotFiniteFit);
            return RunOutcome::Stopped;
        }
        rel += std::fabs(e) / actual;
        sq += e * e;
        out.forecast.push_back(forecast);
        out.actual.push_back(actual);
    }
    const double count = n - W;
    out.meanRelativeError = rel / count;
    out.rmse = std::sqrt(sq / count);
    if (!std::isfinite(out.rmse) || !std::isfinite(out.meanRelativeError * 100)) {
        message = Tr(kNotFiniteFit);
        return RunOutcome::Stopped;
    }
    return RunOutcome::Done;
}
