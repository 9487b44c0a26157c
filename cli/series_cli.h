// quorvant-cli for the single-series models that have no page (the registry
// rows run as one series: dgm11, ngbm11, ...) and for `compare`: options,
// the series file, the report, --check, --json and --batch.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli_run.h"
#include "series_run.h"
#include "table_output.h"

struct SeriesCliOptions {
    const SeriesModelDef* model = nullptr;  // null for compare
    bool compare = false;
    SeriesOptions run;  // --count, --holdout, --window, the shape options, compare's --models
    bool check = false, json = false;
    bool noReport = false;  // --no-report: the report left out (of the JSON, or before the tables)
    TableOptions tables;    // --tables, --decimals, --xlsx
    std::string batch;
    std::string file = "-";
};

// The usage line of these commands (without the line break); the shape
// options are the models' own.
std::string SeriesUsageLine();
// What --help adds for these commands: their usage line, each shape option
// and compare.
std::string SeriesHelpText();
// The options `model` takes, as --help lists them: "--count --holdout ...".
std::string SeriesOptionNames(const SeriesModelDef& model);

// A comma-separated list of numbers, each read by ReadNumber; false when one is not a number.
bool ReadNumberList(const std::string& text, std::vector<double>& values);

// True when argv[1] is run by this unit (a registry row run as one series, or compare).
bool IsSeriesCommand(const std::string& name);
// True when a page model's row with a single-series fit (gm11) is asked for
// it: --series, or an option only the single-series run has (--holdout,
// --window, and --background where the fit takes the weight). The run then
// takes every value, not the page's grid.
bool WantsSeriesRun(int argc, const char* const* argv);
// Parses argv[1 ...]; false with `error` on a usage error.
bool ParseSeriesArgs(int argc, const char* const* argv, SeriesCliOptions& options, std::string& error);
// The whole run; a batch writes to `stream` as it goes.
CliResult RunSeriesCli(int argc, const char* const* argv, std::FILE* stream);
// One JSON line or CSV row per series of the batch file; 0, or 2 with `error`.
int RunSeriesBatch(const SeriesCliOptions& options, std::FILE* out, std::string& error);
