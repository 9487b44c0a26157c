// `quorvant-cli ANALYSIS`: a whole-table analysis (a row run as
// CliRun::WholeTable) on its table file (or two), its options checked against its
// definition, printed as its report or as one JSON object.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli_run.h"

// "usage: quorvant-cli NAME [OPTION VALUE]... [--json] [FILE]" (or "TABLE
// SECOND" for a definition that reads a second table; without the line
// break), from the row's options.
std::string AnalysisUsageLine(const ModelEntry& row);
// The options as --help lists them, separated by spaces.
std::string AnalysisOptionNames(const ModelEntry& row);

// Runs the analysis with the arguments after its name on the table text
// (paste text: tab between cells, LF between rows) and, for a definition
// that reads one, the second table's text. A report too long to hold is
// written to `stream` (stdout when null) as it is made, and the result's
// `out` stays empty.
CliResult RunAnalysisOnText(const ModelEntry& row, const std::vector<std::string>& args, const std::wstring& tableText,
                            const std::wstring& secondText = {}, std::FILE* stream = nullptr);

// The whole command: argv[0] is the program, argv[1] the analysis; reads
// FILE (standard input when none or "-") and the second table file.
CliResult RunAnalysis(const ModelEntry& row, int argc, const char* const* argv, std::FILE* stream = nullptr);
