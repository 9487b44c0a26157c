// The comparison of the single-series forecasting models: every chosen model
// fitted on the same sample, validated on the same held-out values and ranked
// by their hold-out mean relative error. GUI-free; the window and
// quorvant-cli compare both run it.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cstring.h"
#include "series_run.h"

// One model's outcome in a comparison, in the order the models were listed.
struct CompareRow {
    std::string model;  // quorvant-cli name, e.g. "dgm11"
    bool ok = false;
    std::string message;                                     // UTF-8; empty when ok
    int rank = 0;                                            // 1 = best; 0 = not ranked (failed)
    std::vector<std::pair<std::string, double>> parameters;  // e.g. {"beta1",..},{"beta2",..}
    std::optional<double> background;  // the weight alpha used when --background was given (or searched)
    double fitMeanRelativeError = 0, holdoutMeanRelativeError = 0, holdoutMae = 0, holdoutRmse = 0;
    int fitStart = 1;                     // time of fitted[0]: 1, or m - W + 1 with a metabolic window W
    std::vector<double> fitted;           // the fit sample, times fitStart ... m
    std::vector<double> holdoutForecast;  // K values
    std::vector<double> forecast;         // H values after the last given value
    CString report;                       // the full derivation report of this model
    // With --rolling W: the one-step forecasts of times W+1 ... n and their errors.
    std::vector<double> rollingForecast;
    double rollingMeanRelativeError = 0, rollingRmse = 0;
};

struct CompareResult {
    RunOutcome outcome = RunOutcome::Stopped;
    bool Ok() const { return outcome == RunOutcome::Done; }
    std::string message;         // why the whole run stopped (bad series, unknown model); empty when cancelled
    SeriesOptions options;       // the options it ran with (K at least kCompareHoldout)
    std::string best;            // model name of rank 1
    std::vector<double> actual;  // the whole series
    // With a buffer operator: the fit sample as every model fitted it (times
    // fitStart ... m); empty without one.
    std::vector<double> buffered;
    int bufferedStart = 1;
    std::vector<CompareRow> rows;
};

// Runs the models `options.models` names (every one when empty) with the
// options' K (kCompareHoldout when 0), H, W, shape values and buffer
// operator; ranked by the rolling one-step error with --rolling W. Cooperative
// cancel through `cancel`: checked between models and inside their runs; a
// cancelled comparison keeps no rows.
CompareResult CompareModels(const std::vector<double>& series, const SeriesOptions& options,
                            const std::atomic<bool>* cancel = nullptr);

// The models a comparison may list, in registry order (cli names and titles).
std::vector<std::pair<std::string, std::wstring>> ComparableModels();
