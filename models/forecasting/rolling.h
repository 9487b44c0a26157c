// Rolling one-step evaluation: the model fitted on every window of W given
// values, x(t-W+1 ... t) for t = W ... n-1, each fit forecasting x(t+1); the
// forecasts against the given values with their mean relative error and
// RMSE. Unlike metabolic forecasting (--window) nothing forecast is fed back.
#pragma once

#include <string>
#include <vector>

#include "series_run.h"

// The most work a rolling evaluation may take, in values fitted: the windows
// times the fits of each window (the grid and the final fit when a shape
// parameter is searched) times W.
inline constexpr double kMaxRollingWork = 2e8;

// The estimated work of the rolling evaluation of `model` on n values.
double RollingWork(const SeriesModelDef& model, const SeriesOptions& options, int n);
// Empty when the work is within kMaxRollingWork, else the message.
std::wstring CheckRollingWork(const SeriesModelDef& model, const SeriesOptions& options, int n);

// Runs the evaluation on windows of options.rolling values (checked before)
// into `out`; Stopped with `message` on a failed fit, Cancelled by the flag.
RunOutcome RollOneStep(const SeriesModelDef& model, const std::vector<double>& series, const SeriesOptions& options,
                       RollingEvaluation& out, std::wstring& message);
