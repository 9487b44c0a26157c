// Runs one model page the way a user would: fills its grid(s) and edit,
// presses compute, and turns the result and the message boxes into text.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli_args.h"
#include "json_out.h"
#include "page_logic.h"

struct CliResult {
    int exitCode = 0;                  // 0 report, 1 the calculation stopped, 2 usage error
    std::string out;                   // stdout: the composed result text (UTF-8, LF line ends)
    std::string err;                   // stderr: the message boxes, or the usage error
    std::vector<CliMessage> messages;  // the message boxes as data, in order
    std::shared_ptr<PageLogic> page;   // the page after the run (its result when exitCode is 0)
};

// Runs the page with the given grid texts (paste text, one per grid) and options.
CliResult RunPage(const CliOptions& options, const std::vector<std::wstring>& gridTexts);

// The whole tool: parses the arguments, reads the files and runs the page.
// A batch run (--batch) writes its lines to `stream` as it goes (stdout when null).
CliResult RunCli(int argc, const char* const* argv, std::FILE* stream = nullptr);

// UTF-8 text with every CR LF written as LF.
std::string ToOutputText(const CString& text);
