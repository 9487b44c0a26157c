// The run of one single-series model from its definition: option checks,
// the search of its shape parameter, the fit of the fit sample, hold-out
// validation, the forecasts, and metabolic forecasting (refit on the last W
// values after each step).
#include "series_run.h"
#include "catalogue.h"

#include <cmath>

#include "background_search.h"
#include "rolling.h"
#include "series_scaling.h"

namespace {

bool Cancelled(const SeriesOptions& o) { return o.cancel && o.cancel->load(std::memory_order_relaxed); }

std::wstring FailureMessage(FitFailure f) { return f == FitFailure::Singular ? Tr(kSingularFit) : Tr(kNotFiniteFit); }

// Whether every value is finite and positive, as a buffered series must be to be fitted.
bool AllPositive(const std::vector<double>& x) {
    for (double v : x)
        if (!std::isfinite(v) || !(v > 0)) return false;
    return true;
}

SeriesFit CancelledFit() {
    SeriesFit fit;
    fit.failure = FitFailure::Cancelled;
    return fit;
}

// A fit of the model with shape value `shape` and background weight alpha.
SeriesFit FitAt(const SeriesModelDef& model, const double* x, int n, double shape, double alpha, int total) {
    if (model.fitWeighted && alpha != 0.5) return model.fitWeighted(x, n, shape, alpha, total);
    return model.fit(x, n, shape, total);
}

// The background weight alpha of a fit: given, 0.5, or searched on its grid
// with the shape value fixed (search gets the grid). NaN when no alpha gives
// a finite fit; a cancelled search leaves `cancelled` set.
double BackgroundWeight(const SeriesModelDef& model, const double* x, int n, double shape, const SeriesOptions& o,
                        std::optional<ShapeSearch>* search, bool& cancelled) {
    if (!model.fitWeighted || !o.searchBackground) return o.background.value_or(0.5);
    ShapeSearch s;
    if (!SearchBackgroundWeight(model, x, n, shape, o.cancel, true, s)) {
        cancelled = true;
        return NAN;
    }
    if (s.best.empty()) return NAN;
    if (search) *search = s;
    return s.best.front().first;
}

// The fit of x(1 ... n) extended to n + extra values, searching the model's
// shape parameter (or its background weight) when the options leave it open.
// search and backgroundSearch get the grid and its best values; alpha the
// weight used. A cancelled fit fails as FitFailure::Cancelled, message empty.
SeriesFit FitAtScale(const SeriesModelDef& model, const double* x, int n, int extra, const SeriesOptions& o,
                     std::optional<ShapeSearch>* search, std::wstring& message,
                     std::optional<ShapeSearch>* backgroundSearch, double* alphaUsed, std::unique_ptr<GridMemo>* memo) {
    if (Cancelled(o)) return CancelledFit();
    const ShapeParameter* shape = model.shape;
    const std::optional<double> fixed = shape ? o.ShapeValue(*shape) : std::optional<double>(0.0);
    if (fixed) {
        bool cancelled = false;
        const double alpha = BackgroundWeight(model, x, n, *fixed, o, backgroundSearch, cancelled);
        if (cancelled) return CancelledFit();
        if (alphaUsed) *alphaUsed = alpha;
        if (std::isnan(alpha)) {
            message = Tr(kNoBackgroundFits);
            SeriesFit none;
            none.failure = FitFailure::NotFinite;
            return none;
        }
        SeriesFit fit = FitAt(model, x, n, *fixed, alpha, n + extra);
        if (!fit.Ok()) message = fit.refusal ? fit.refusal : FailureMessage(fit.failure);
        return fit;
    }
    // A searched shape takes the one background weight given (or 0.5);
    // CheckSeriesOptions refuses it together with the background search.
    const double alpha = model.fitWeighted ? o.background.value_or(0.5) : 0.5;
    if (alphaUsed) *alphaUsed = alpha;
    ShapeSearch s;
    const int steps = shape->Steps();
    s.from = shape->Value(0);
    s.to = shape->Value(steps - 1);
    s.step = 0.01;
    const std::unique_ptr<GridErrors> fast = shape->fastErrors ? shape->fastErrors(x, n, alpha, memo) : nullptr;
    for (int i = 0; i < steps; ++i) {
        if (Cancelled(o)) return CancelledFit();
        const double value = shape->Value(i);
        ++s.tried;
        double mre = NAN;
        if (fast) {
            mre = fast->Error(i);
        } else {
            const SeriesFit fit = FitAt(model, x, n, value, alpha, n);
            if (fit.Ok()) mre = FitMeanRelativeError(x, fit.values, n);
        }
        if (!std::isfinite(mre)) {
            ++s.skipped;
            continue;
        }
        KeepBest(s, value, mre);
    }
    if (s.best.empty()) {
        message = Tr(shape->noFits);
        SeriesFit none;
        none.failure = FitFailure::NotFinite;
        return none;
    }
    SeriesFit fit = FitAt(model, x, n, s.best.front().first, alpha, n + extra);
    if (!fit.Ok()) message = fit.refusal ? fit.refusal : FailureMessage(fit.failure);
    if (search) *search = s;
    return fit;
}

// FitAtScale on x, or on x * 2^e when its magnitudes are out of range
// (series_scaling.h), brought back to x. `memo`: what the run's searches keep.
SeriesFit FitOnce(const SeriesModelDef& model, const double* x, int n, int extra, const SeriesOptions& o,
                  std::optional<ShapeSearch>* search, std::wstring& message,
                  std::optional<ShapeSearch>* backgroundSearch = nullptr, double* alphaUsed = nullptr,
                  std::unique_ptr<GridMemo>* memo = nullptr) {
    const int exponent = ScaleExponent(model, x, n);
    if (exponent == 0) return FitAtScale(model, x, n, extra, o, search, message, backgroundSearch, alphaUsed, memo);
    const std::vector<double> scaled = ScaledSeries(x, n, exponent);
    SeriesFit fit = FitAtScale(model, scaled.data(), n, extra, o, search, message, backgroundSearch, alphaUsed, memo);
    if (fit.failure == FitFailure::Cancelled) return fit;
    bool ok = fit.Ok() && UnscaleFit(model, fit, exponent);
    if (ok) {
        // The equation's constants (e.g. DGM's fixed point) are formed from the
        // parameters at the series' own scale: they too must be numbers.
        CString equation;
        model.appendEquation(equation, fit, x[0]);
        ok = equation.str().find(L"inf") == std::wstring::npos && equation.str().find(L"nan") == std::wstring::npos;
    }
    if (!ok) {
        if (fit.Ok()) fit.failure = FitFailure::NotFinite;
        message = Tr(kOutOfRange);
    }
    return fit;
}

// FitOnce on the buffered values of `x` (x itself without a buffer operator).
SeriesFit FitBuffered(const SeriesModelDef& model, const std::vector<double>& x, int extra, const SeriesOptions& o,
                      std::optional<ShapeSearch>* search, std::wstring& message,
                      std::unique_ptr<GridMemo>* memo = nullptr) {
    const int n = static_cast<int>(x.size());
    if (!o.buffer.On()) return FitOnce(model, x.data(), n, extra, o, search, message, nullptr, nullptr, memo);
    const std::vector<double> buffered = ApplyBuffer(o.buffer, x);
    if (!AllPositive(buffered)) {
        message = Tr(kNotFiniteFit);
        SeriesFit none;
        none.failure = FitFailure::NotFinite;
        return none;
    }
    return FitOnce(model, buffered.data(), n, extra, o, search, message, nullptr, nullptr, memo);
}

// The root mean square of the hold-out errors when their squares overflow:
// scaled by the largest error first.
double ScaledRmse(const SeriesRun& run) {
    double largest = 0, sq = 0;
    for (std::size_t i = 0; i < run.holdoutActual.size(); ++i)
        largest = std::fmax(largest, std::fabs(run.holdoutActual[i] - run.holdoutForecast[i]));
    for (std::size_t i = 0; i < run.holdoutActual.size(); ++i) {
        const double e = (run.holdoutActual[i] - run.holdoutForecast[i]) / largest;
        sq += e * e;
    }
    return largest * std::sqrt(sq / static_cast<double>(run.holdoutActual.size()));
}

// What is left of a run that stopped after it began: its model, options
// and series, the outcome and the message.
void Stop(SeriesRun& run, RunOutcome outcome, std::wstring message) {
    SeriesRun stopped = std::move(run);
    run = SeriesRun{};
    run.model = stopped.model;
    run.options = std::move(stopped.options);
    run.series = std::move(stopped.series);
    run.outcome = outcome;
    run.message = std::move(message);
}

// Stops the run on a failed fit; false when the fit is usable.
bool StopOnFailure(SeriesRun& run, const SeriesFit& fit, std::wstring& message) {
    if (fit.Ok()) return false;
    if (fit.failure == FitFailure::Cancelled) Stop(run, RunOutcome::Cancelled, {});
    else Stop(run, RunOutcome::Stopped, message.empty() ? FailureMessage(fit.failure) : message);
    return true;
}

}  // namespace

std::optional<double> SeriesOptions::Given(const char* option) const {
    for (const auto& [name, value] : shapes)
        if (name == option) return value;
    return std::nullopt;
}

void SeriesOptions::Fix(const char* option, double value) {
    for (auto& [name, v] : shapes)
        if (name == option) {
            v = value;
            return;
        }
    shapes.emplace_back(option, value);
}

std::optional<double> SeriesOptions::ShapeValue(const ShapeParameter& shape) const {
    const std::optional<double> given = Given(shape.option);
    if (given || shape.searched) return given;
    return shape.initial;
}

std::wstring CheckSeriesOptions(const SeriesOptions& o, int n, const SeriesModelDef* model) {
    const int K = o.holdout, H = o.count, W = o.window;
    if (K < 0 || K > n - kMinSeriesLength) return Tr(kBadHoldout);
    if (H < 0 || H > kMaxForecastCount) return Tr(kBadCount);
    if (W != 0 && (W < kMinSeriesLength || W > n - K)) return Tr(kBadWindow);
    if (o.rolling != 0 && (o.rolling < kMinSeriesLength || o.rolling > n - 1)) return Tr(kBadRolling);
    std::wstring buffer = CheckBuffer(o.buffer, W != 0 ? W : n - K, o.rolling);
    if (!buffer.empty()) return buffer;
    if (model && model->shape) {
        const std::optional<double> value = o.ShapeValue(*model->shape);
        if (value && !model->shape->valid(*value)) return Tr(model->shape->badValue);
    }
    if (o.background && !(*o.background >= 0.0 && *o.background <= 1.0)) return Tr(kBadBackground);
    if (model && model->fitWeighted && o.searchBackground && model->shape && !o.ShapeValue(*model->shape)) {
        CString text;
        const std::string option = model->shape->option;
        text.Format(Tr(kTwoSearches), Tr(model->shape->caption), std::wstring(option.begin(), option.end()).c_str(),
                    Tr(model->shape->caption));
        return text.GetString();
    }
    // The work is checked last, once every option is known to be valid.
    if (model && o.rolling != 0) {
        std::wstring rolling = CheckRollingWork(*model, o, n);
        if (!rolling.empty()) return rolling;
    }
    if (model) {
        const double work = SeriesRunWork(*model, o, n);
        if (!WithinWorkLimit(work)) return TooMuchWorkMessage(work);
    }
    return {};
}

double SeriesRunWork(const SeriesModelDef& model, const SeriesOptions& o, int n) {
    const int K = o.holdout, W = o.window;
    const int fits = W == 0 ? 1 : K + o.count;
    const int grid = model.shape && !o.ShapeValue(*model.shape) ? model.shape->Steps() : 1;
    return EstimatedRunWork(model.work, fits < 1 ? 1 : fits, W == 0 ? n - K : W, grid);
}

double FitMeanRelativeError(const double* actual, const std::vector<double>& fitted, int n) {
    double sum = 0.0;
    const double* f = fitted.data();
    for (int k = 1; k < n; ++k) sum += std::fabs(actual[k] - f[k]) / actual[k];
    return sum / (n - 1);
}

std::wstring CheckSeries(const std::vector<double>& series) {
    if (series.size() < static_cast<std::size_t>(kMinSeriesLength)) return Tr(kTooFewValues);
    if (series.size() > static_cast<std::size_t>(kMaxSeriesLength)) return Tr(kTooManyValues);
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!std::isfinite(series[i]) || !(series[i] > 0)) {
            CString text;
            text.Format(Tr(kValueNotPositive), static_cast<int>(i + 1));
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
    run.message = CheckSeriesOptions(options, n, &model);
    if (!run.message.empty()) return run;

    const int m = n - K;
    run.sampleEnd = m;
    run.fitStart = W == 0 ? 1 : m - W + 1;
    const int sampleSize = m - run.fitStart + 1;
    std::vector<double> sample(series.begin() + (run.fitStart - 1), series.begin() + m);
    const int ahead = K + H;

    std::wstring message;
    if (options.buffer.On()) {
        run.buffered = ApplyBuffer(options.buffer, sample);
        if (!AllPositive(run.buffered)) {
            Stop(run, RunOutcome::Stopped, Tr(kNotFiniteFit));
            return run;
        }
        sample = run.buffered;
    }
    double alpha = 0.5;
    // A metabolic run's searches keep what the next window's can use.
    std::unique_ptr<GridMemo> memo;
    run.fit = FitOnce(model, sample.data(), sampleSize, W == 0 ? ahead : 1, options, &run.search, message,
                      &run.backgroundSearch, &alpha, W == 0 ? nullptr : &memo);
    if (StopOnFailure(run, run.fit, message)) return run;
    if (model.fitWeighted) run.background = alpha;
    run.parameters.reserve(model.parameterNames.size());
    for (std::size_t i = 0; i < model.parameterNames.size(); ++i)
        run.parameters.emplace_back(model.parameterNames[i], run.fit.params[i]);
    run.actual = std::move(sample);
    run.fitted.assign(run.fit.values.begin(), run.fit.values.begin() + sampleSize);

    std::vector<double> ahead_values;
    if (W == 0) {
        ahead_values.assign(run.fit.values.begin() + sampleSize, run.fit.values.end());
    } else {
        // Metabolic: forecast one step, append it, drop the oldest value, refit.
        std::vector<double> window(series.begin() + (run.fitStart - 1), series.begin() + m);
        for (int step = 0; step < ahead; ++step) {
            std::optional<ShapeSearch> unused;
            SeriesFit fit = step == 0 ? run.fit : FitBuffered(model, window, 1, options, &unused, message, &memo);
            if (StopOnFailure(run, fit, message)) return run;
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
        if (!std::isfinite(run.holdoutRmse) && std::isfinite(abs)) run.holdoutRmse = ScaledRmse(run);
    }
    // A forecast or a hold-out error that is not finite stops the run, and
    // no number of it stays behind for the report, the table or the JSON.
    // Relative errors are printed in per cent, so they count as finite only
    // when a hundred times them is.
    bool finite = std::isfinite(run.holdoutRmse) && std::isfinite(run.holdoutMeanRelativeError * 100);
    for (double v : ahead_values) finite = finite && std::isfinite(v);
    for (std::size_t i = 0; i < run.holdoutActual.size() && finite; ++i)
        finite = std::isfinite(std::fabs(run.holdoutActual[i] - run.holdoutForecast[i]) / run.holdoutActual[i] * 100);
    // So is a relative error of the error table (a value near the smallest double fitted far off).
    for (std::size_t k = 0; k < run.fitted.size() && finite; ++k)
        finite = std::isfinite(std::fabs(run.actual[k] - run.fitted[k]) / run.actual[k] * 100);
    if (!finite) {
        Stop(run, RunOutcome::Stopped, Tr(kNotFiniteFit));
        return run;
    }
    if (options.rolling != 0) {
        RunOutcome rolled = RollOneStep(model, series, options, run.rolling.emplace(), message);
        if (rolled != RunOutcome::Done) {
            Stop(run, rolled, message);
            return run;
        }
    }
    run.checks = ComputeAccuracyChecks(run.actual, run.fitted, model.classRatio);
    run.outcome = RunOutcome::Done;
    return run;
}

SeriesFit FitRunSample(const SeriesModelDef& model, const double* x, int n, int extra, const SeriesOptions& options,
                       std::wstring& message) {
    std::optional<ShapeSearch> unused;
    return FitBuffered(model, std::vector<double>(x, x + n), extra, options, &unused, message);
}
