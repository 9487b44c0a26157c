// The run of one single-series model from its definition: option checks,
// the search of its shape parameter, the fit of the fit sample, hold-out
// validation, the forecasts, and metabolic forecasting (refit on the last W
// values after each step).
#include "series_run.h"

#include <cmath>

#include "model_registry.h"
#include "series_messages.h"

namespace {

bool Cancelled(const SeriesOptions& o) { return o.cancel && o.cancel->load(std::memory_order_relaxed); }

// The value the options fix the model's shape parameter at, if they do.
const std::optional<double>& FixedShape(const ShapeParameter& shape, const SeriesOptions& o) {
    return shape.option == kOptionPower ? o.power : o.order;
}

std::wstring FailureMessage(FitFailure f) { return f == FitFailure::Singular ? kSingularFit : kNotFiniteFit; }

// The fit of x(1 ... n) extended to n + extra values, searching the model's
// shape parameter when the options leave it open. search gets the grid and
// its best values.
SeriesFit FitOnce(const SeriesModelDef& model, const double* x, int n, int extra, const SeriesOptions& o,
                  std::optional<ShapeSearch>* search, bool& cancelled, std::wstring& message) {
    const ShapeParameter* shape = model.shape;
    if (!shape || FixedShape(*shape, o)) {
        SeriesFit fit = model.fit(x, n, shape ? *FixedShape(*shape, o) : 0.0, n + extra);
        if (!fit.Ok()) message = FailureMessage(fit.failure);
        return fit;
    }
    ShapeSearch s;
    const int steps = shape->Steps();
    s.from = shape->Value(0);
    s.to = shape->Value(steps - 1);
    s.step = 0.01;
    const std::unique_ptr<GridErrors> fast = shape->fastErrors ? shape->fastErrors(x, n) : nullptr;
    for (int i = 0; i < steps; ++i) {
        if (Cancelled(o)) {
            cancelled = true;
            message = L"cancelled";
            return {};
        }
        const double value = shape->Value(i);
        ++s.tried;
        double mre = NAN;
        if (fast) {
            mre = fast->Error(i);
        } else {
            const SeriesFit fit = model.fit(x, n, value, n);
            if (fit.Ok()) mre = FitMeanRelativeError(x, fit.values, n);
        }
        if (!std::isfinite(mre)) {
            ++s.skipped;
            continue;
        }
        // Keep the five best; a later candidate must be strictly better to pass an earlier one.
        std::size_t at = s.best.size();
        while (at > 0 && mre < s.best[at - 1].second) --at;
        if (at < 5) s.best.insert(s.best.begin() + static_cast<std::ptrdiff_t>(at), {value, mre});
        if (s.best.size() > 5) s.best.pop_back();
    }
    if (s.best.empty()) {
        message = shape->noFits;
        SeriesFit none;
        none.failure = FitFailure::NotFinite;
        return none;
    }
    SeriesFit fit = model.fit(x, n, s.best.front().first, n + extra);
    if (!fit.Ok()) message = FailureMessage(fit.failure);
    if (search) *search = s;
    return fit;
}

}  // namespace

double FitMeanRelativeError(const double* actual, const std::vector<double>& fitted, int n) {
    double sum = 0.0;
    const double* f = fitted.data();
    for (int k = 1; k < n; ++k) sum += std::fabs(actual[k] - f[k]) / actual[k];
    return sum / (n - 1);
}

std::wstring CheckSeries(const std::vector<double>& series) {
    if (series.size() < static_cast<std::size_t>(kMinSeriesLength)) return kTooFewValues;
    if (series.size() > static_cast<std::size_t>(kMaxSeriesLength)) return kTooManyValues;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!std::isfinite(series[i]) || !(series[i] > 0)) {
            CString text;
            text.Format(kValueNotPositive, static_cast<int>(i + 1));
            return text.GetString();
        }
    }
    return {};
}

SeriesRun RunSeriesModel(const SeriesModelDef& model, const std::vector<double>& series, const SeriesOptions& options) {
    SeriesRun run;
    run.model = &model;
    run.options = options;
    run.series = series;
    run.message = CheckSeries(series);
    if (!run.message.empty()) return run;
    const int n = static_cast<int>(series.size());
    const int K = options.holdout, H = options.count, W = options.window;
    const std::optional<double>* fixed = model.shape ? &FixedShape(*model.shape, options) : nullptr;
    if (K < 0 || K > n - kMinSeriesLength) run.message = kBadHoldout;
    else if (H < 0 || H > kMaxForecastCount) run.message = kBadCount;
    else if (W != 0 && (W < kMinSeriesLength || W > n - K)) run.message = kBadWindow;
    else if (fixed && *fixed && !model.shape->valid(**fixed)) run.message = model.shape->badValue;
    if (!run.message.empty()) return run;

    const int m = n - K;
    run.sampleEnd = m;
    run.fitStart = W == 0 ? 1 : m - W + 1;
    const int sampleSize = m - run.fitStart + 1;
    std::vector<double> sample(series.begin() + (run.fitStart - 1), series.begin() + m);
    const int ahead = K + H;

    run.fit =
        FitOnce(model, sample.data(), sampleSize, W == 0 ? ahead : 1, options, &run.search, run.cancelled, run.message);
    if (!run.fit.Ok()) return run;
    for (std::size_t i = 0; i < model.parameterNames.size(); ++i)
        run.parameters.emplace_back(model.parameterNames[i], run.fit.params[i]);
    run.actual = sample;
    run.fitted.assign(run.fit.values.begin(), run.fit.values.begin() + sampleSize);

    std::vector<double> ahead_values;
    if (W == 0) {
        ahead_values.assign(run.fit.values.begin() + sampleSize, run.fit.values.end());
    } else {
        // Metabolic: forecast one step, append it, drop the oldest value, refit.
        std::vector<double> window = sample;
        for (int step = 0; step < ahead; ++step) {
            std::optional<ShapeSearch> unused;
            SeriesFit fit =
                step == 0 ? run.fit : FitOnce(model, window.data(), W, 1, options, &unused, run.cancelled, run.message);
            if (!fit.Ok()) return run;
            MetabolicRefit refit;
            refit.firstTime = run.fitStart + step;
            refit.window = window;
            refit.params = fit.params;
            refit.next = fit.values[static_cast<std::size_t>(W)];
            ahead_values.push_back(refit.next);
            window.erase(window.begin());
            window.push_back(refit.next);
            run.refits.push_back(std::move(refit));
        }
    }
    run.holdoutForecast.assign(ahead_values.begin(), ahead_values.begin() + K);
    run.forecast.assign(ahead_values.begin() + K, ahead_values.end());
    run.holdoutActual.assign(series.begin() + m, series.end());
    if (K > 0) {
        double rel = 0, abs = 0, sq = 0;
        for (std::size_t i = 0; i < run.holdoutActual.size(); ++i) {
            const double e = run.holdoutActual[i] - run.holdoutForecast[i];
            rel += std::fabs(e) / run.holdoutActual[i];
            abs += std::fabs(e);
            sq += e * e;
        }
        run.holdoutMeanRelativeError = rel / K;
        run.holdoutMae = abs / K;
        run.holdoutRmse = std::sqrt(sq / K);
    }
    // A forecast or a hold-out error that is not finite stops the run, and
    // no number of it stays behind for the report, the table or the JSON.
    bool finite = std::isfinite(run.holdoutRmse);
    for (double v : ahead_values) finite = finite && std::isfinite(v);
    if (!finite) {
        const SeriesRun stopped = std::move(run);
        run = SeriesRun{};
        run.model = stopped.model;
        run.options = stopped.options;
        run.series = stopped.series;
        run.message = kNotFiniteFit;
        return run;
    }
    run.checks = ComputeAccuracyChecks(run.actual, run.fitted, model.classRatio);
    run.ok = true;
    return run;
}
