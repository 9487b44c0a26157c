// quorvant-cli for the single-series models that have no page (the registry
// rows run as one series: dgm11, ngbm11, ...) and for `compare`: options,
// the series file, the report, --check, --json and --batch.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_run.h"
#include "series_model.h"

struct SeriesCliOptions {
    const SeriesModelDef* model = nullptr;  // null for compare
    bool compare = false;
    int count = 5, holdout = 0, window = 0;
    std::optional<double> power, order;
    std::vector<std::string> models;  // compare --models
    bool check = false, json = false;
    std::string batch;
    std::string file = "-";
};

// The usage line of these commands (without the line break).
const char* SeriesUsageLine();
// What --help adds for these commands: their usage line and compare.
std::string SeriesHelpText();

// True when argv[1] is run by this unit (a registry row run as one series, or compare).
bool IsSeriesCommand(const std::string& name);
// Parses argv[1 ...]; false with `error` on a usage error.
bool ParseSeriesArgs(int argc, const char* const* argv, SeriesCliOptions& options, std::string& error);
// The whole run; a batch writes to `stream` as it goes.
CliResult RunSeriesCli(int argc, const char* const* argv, std::FILE* stream);
// One JSON line or CSV row per series of the batch file; 0, or 2 with `error`.
int RunSeriesBatch(const SeriesCliOptions& options, std::FILE* out, std::string& error);
