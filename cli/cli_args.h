// Command-line parsing of quorvant-cli: the model name, the options and the
// table files, checked against what the chosen model's registry row offers.
#pragma once

#include <string>
#include <vector>

#include "model_list.h"
#include "table_output.h"

// A model as the command line names it (its registry row).
using CliModel = ModelEntry;

struct CliOptions : ModelOptions {
    const CliModel* model = nullptr;
    bool check = false;              // --check: the accuracy checks after the report
    bool json = false;               // --json: one JSON object (JSON Lines in a batch)
    bool noReport = false;           // --no-report: the report left out (of the JSON, or before the tables)
    TableOptions tables;             // --tables, --decimals, --xlsx
    std::string batch;               // --batch FILE: one series per line ("" = no batch)
    std::vector<std::string> files;  // one per grid; "-" is standard input
    bool help = false;               // --help or -h: print the usage and stop
    bool version = false;            // --version: print the version and stop
};

// The one usage line (without the line break).
std::string UsageLine();
// The usage text of --help: the usage line, the models with their titles and
// options, and what the options do (UTF-8, LF line ends).
std::string UsageText();

// Parses argv[1 ...]. On failure returns false and sets `error` to a short
// description of the problem.
bool ParseCliArgs(int argc, const char* const* argv, CliOptions& options, std::string& error);
