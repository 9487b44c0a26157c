// One run of a single-series model as quorvant-cli and the comparison do it:
// the fit sample (all values but the K held out, or its last W values with a
// metabolic window), the search of a shape parameter when not fixed, the fitted
// values with their checks, the hold-out forecast with its errors, and the H
// forecasts after the last given value. Numbers first; the report is written
// from the result (SeriesReport).
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accuracy_checks.h"
#include "buffer_operators.h"
#include "cstring.h"
#include "series_messages.h"
#include "series_model.h"

// The limits of the options. A hold-out K and a window W leave at least
// kMinSeriesLength values to fit: 1 <= K <= n - kMinSeriesLength and
// kMinSeriesLength <= W <= n - K.
inline constexpr int kDefaultForecastCount = 5;  // H when not given
inline constexpr int kCompareHoldout = 1;        // K of a comparison when not given (it needs one)

// How a run (or a comparison) ended.
enum class RunOutcome {
    Stopped,    // refused or failed, with its message (what a default result says)
    Done,       // computed
    Cancelled,  // stopped by the cancel flag; nothing of it is kept
};

// The options of a single-series run, one type for quorvant-cli (one model
// or compare, one series or --batch) and the 模型比较 window.
struct SeriesOptions {
    int count = kDefaultForecastCount;  // H, 0 ... kMaxForecastCount
    int holdout = 0;                    // K, 0 = no hold-out
    int window = 0;                     // metabolic window W, 0 = off
    // The shape options given, by option name (e.g. {"--power", 0.35}); a
    // model takes the one its shape parameter names, the others pass it by.
    std::vector<std::pair<std::string, double>> shapes;
    // --background: the weight alpha of the background value, z(k) = alpha x(k)
    // + (1 - alpha) x(k-1), for the models that have one (fitWeighted); none
    // = 0.5. searchBackground: alpha searched on 0, 0.01, ..., 1 by fit error.
    std::optional<double> background;
    bool searchBackground = false;
    std::vector<std::string> models;  // compare: the models listed, empty = every one
    BufferSpec buffer;                // the buffer operator applied to each fit's values, if any
    int rolling = 0;                  // rolling one-step evaluation on windows of W values, 0 = off
    const std::atomic<bool>* cancel = nullptr;

    // The value given for the option `option`, if any.
    std::optional<double> Given(const char* option) const;
    // Gives the option `option` the value `value` (again: replaced).
    void Fix(const char* option, double value);
    // The value `shape` takes: given, else its initial value when it is not
    // searched; none when it is searched.
    std::optional<double> ShapeValue(const ShapeParameter& shape) const;
};

// A searched shape parameter: the grid, and the best candidates in order.
struct ShapeSearch {
    double from = 0, to = 0, step = 0;
    int tried = 0, skipped = 0;
    std::vector<std::pair<double, double>> best;  // (value, fit mean relative error), best first, up to 5
};

// One refit of metabolic forecasting.
struct MetabolicRefit {
    int firstTime = 1;           // the time of the window's first value (1-based)
    std::vector<double> window;  // the W values fitted
    std::vector<double> params;  // by the model's parameter names
    double next = 0;             // the one-step forecast appended
};

// The rolling one-step evaluation: a fit on every window of W given values,
// each forecasting the value after it.
struct RollingEvaluation {
    int window = 0;
    int firstTime = 0;  // the time of forecast[0] (W + 1)
    std::vector<double> forecast, actual;
    double meanRelativeError = 0, rmse = 0;
};

struct SeriesRun {
    RunOutcome outcome = RunOutcome::Stopped;
    bool Ok() const { return outcome == RunOutcome::Done; }
    std::wstring message;                   // why nothing was computed
    const SeriesModelDef* model = nullptr;  // the model run
    SeriesOptions options;
    std::vector<double> series;                              // every given value
    int sampleEnd = 0;                                       // m = n - K, the fit sample's last time
    int fitStart = 1;                                        // the fit sample's first time
    std::vector<std::pair<std::string, double>> parameters;  // of the (first) fit
    SeriesFit fit;                                           // the fit of the fit sample
    std::optional<ShapeSearch> search;
    // The background weight used (a model with a background value) and, with
    // searchBackground, its grid and best values.
    std::optional<double> background;
    std::optional<ShapeSearch> backgroundSearch;
    std::vector<double> actual, fitted;  // the fit sample and its fitted values
    AccuracyChecks checks;
    std::vector<double> holdoutActual, holdoutForecast;
    double holdoutMeanRelativeError = 0, holdoutMae = 0, holdoutRmse = 0;
    std::vector<double> forecast;        // H values after the last given value
    std::vector<MetabolicRefit> refits;  // with a window: each refit, in order
    std::vector<double> buffered;        // with a buffer operator: the fit sample buffered (= actual)
    std::optional<RollingEvaluation> rolling;
};

// The background weight's grid (0, 0.01, ..., 1) and its names in the report.
inline constexpr int kBackgroundSteps = 101;
inline constexpr const wchar_t* kBackgroundCaption = L"背景值权重α";
inline constexpr const wchar_t* kBackgroundSymbol = L"α";

// The checks of the options for a series of n values, and of the shape
// value given to `model` when it is not null: empty when they pass, else the
// message (Chinese). The run makes them; the window makes them before it starts.
std::wstring CheckSeriesOptions(const SeriesOptions& options, int n, const SeriesModelDef* model);

// The estimated work of the run of `model` on n values with these options
// (work_limit.h): its fits, each on the fit sample or the window, each
// searching the shape parameter's grid when the options leave it open.
double SeriesRunWork(const SeriesModelDef& model, const SeriesOptions& options, int n);

// Checks the series and the options and runs the model. A cancelled run
// keeps nothing but its model, options and series.
SeriesRun RunSeriesModel(const SeriesModelDef& model, const std::vector<double>& series, const SeriesOptions& options);

// The series checks every model shares: 4 ... 10,000 values, all positive and
// finite. Empty when the series is usable, else the message.
std::wstring CheckSeries(const std::vector<double>& series);

// Fit mean relative error over times 2 ... n: mean |x - f| / x.
double FitMeanRelativeError(const double* actual, const std::vector<double>& fitted, int n);

// The fit of x(1 ... n) as every fit of a run makes it: the buffer
// operator of the options applied first, the shape parameter searched when
// the options leave it open; extended by `extra` values. `message` gets the
// reason of a failed fit (empty when cancelled).
SeriesFit FitRunSample(const SeriesModelDef& model, const double* x, int n, int extra, const SeriesOptions& options,
                       std::wstring& message);

// The derivation report of a run (Chinese, CR LF line ends).
CString SeriesReport(const SeriesRun& run);
