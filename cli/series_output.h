// What quorvant-cli prints for the single-series models and compare: the
// composed report, the JSON objects and the comparison table.
#pragma once

#include <string>
#include <vector>

#include "json_out.h"
#include "model_compare.h"
#include "series_run.h"

// Title line, report and end marker, as the pages' results are composed.
CString ComposeSeriesResult(const SeriesRun& run);
// The `result` object's members (parameters, actual, fitted, forecast, holdout), without braces.
void AppendSeriesResultMembers(std::string& out, const SeriesRun& run);
// The whole --json object of a run that computed; `report` is the composed text.
// withReport false (--no-report): the object without its report field.
std::string SeriesRunJson(const SeriesRun& run, const std::string& report, bool withReport = true);
// The --json object of a run that stopped with messages.
std::string SeriesFailureJson(const std::string& model, const std::vector<CliMessage>& messages,
                              bool withReport = true);
// compare: the ranked table as text, and as the --json object.
CString CompareReport(const CompareResult& r);
std::string CompareJson(const CompareResult& r, bool withReport = true);
