// Runs one model page the way a user would: fills its grid(s) and edit,
// presses compute, and turns the result and the message boxes into text.
#pragma once

#include <string>
#include <vector>

#include "cli_args.h"

struct CliResult {
    int exitCode = 0;  // 0 report, 1 the calculation stopped, 2 usage error
    std::string out;   // stdout: the composed result text (UTF-8, LF line ends)
    std::string err;   // stderr: the message boxes, or the usage error
};

// Runs the page with the given grid texts (paste text, one per grid) and options.
CliResult RunPage(const CliOptions& options, const std::vector<std::wstring>& gridTexts);

// The whole tool: parses the arguments, reads the files and runs the page.
CliResult RunCli(int argc, const char* const* argv);
