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
#include "cstring.h"
#include "series_model.h"

struct SeriesOptions {
    int count = 5;                // H, 0 ... 1000
    int holdout = 0;              // K, 0 = no hold-out, else 1 ... n-4
    std::optional<double> power;  // fixes a shape parameter of option kOptionPower (ngbm11's gamma), else searched
    std::optional<double> order;  // fixes a shape parameter of option kOptionOrder (fgm11's r), else searched
    int window = 0;               // metabolic window W (4 ... n-K), 0 = off
    const std::atomic<bool>* cancel = nullptr;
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

struct SeriesRun {
    bool ok = false;
    bool cancelled = false;
    std::wstring message;                   // why nothing was computed
    const SeriesModelDef* model = nullptr;  // the model run
    SeriesOptions options;
    std::vector<double> series;                              // every given value
    int sampleEnd = 0;                                       // m = n - K, the fit sample's last time
    int fitStart = 1;                                        // the fit sample's first time
    std::vector<std::pair<std::string, double>> parameters;  // of the (first) fit
    SeriesFit fit;                                           // the fit of the fit sample
    std::optional<ShapeSearch> search;
    std::vector<double> actual, fitted;  // the fit sample and its fitted values
    AccuracyChecks checks;
    std::vector<double> holdoutActual, holdoutForecast;
    double holdoutMeanRelativeError = 0, holdoutMae = 0, holdoutRmse = 0;
    std::vector<double> forecast;        // H values after the last given value
    std::vector<MetabolicRefit> refits;  // with a window: each refit, in order
};

// Checks the options against the series (messages in Chinese) and runs the model.
SeriesRun RunSeriesModel(const SeriesModelDef& model, const std::vector<double>& series, const SeriesOptions& options);

// The series checks every model shares: 4 ... 10,000 values, all positive and
// finite. Empty when the series is usable, else the message.
std::wstring CheckSeries(const std::vector<double>& series);

// Fit mean relative error over times 2 ... n: mean |x - f| / x.
double FitMeanRelativeError(const double* actual, const std::vector<double>& fitted, int n);

// The derivation report of a run (Chinese, CR LF line ends).
CString SeriesReport(const SeriesRun& run);
