// `quorvant-cli cluster`: the grey clustering evaluation of a table file
// against a file of whitenization weight functions, printed as a report or
// as one JSON object.
#pragma once

#include <string>
#include <vector>

#include "cli_result.h"

// The usage line of `cluster` (without the line break).
const char* ClusterUsageLine();

// Runs `cluster` with the arguments after the model name on the two tables'
// texts (paste text: tab between cells, LF between rows).
CliResult RunClusterOnText(const std::vector<std::string>& args, const std::wstring& tableText,
                           const std::wstring& functionsText);

// The whole command: argv[0] is the program, argv[1] "cluster"; reads TABLE
// (standard input for "-") and FUNCTIONS.
CliResult RunCluster(int argc, const char* const* argv);
