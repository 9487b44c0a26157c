// The small pieces every command of quorvant-cli shares: the usage error and
// the cleaning of echoed text (the option readers are option_reading.h).
#pragma once

#include <string>
#include <vector>

#include "cli_result.h"
#include "option_reading.h"  // SplitList, ReadWholeNumber, ReadNumber

// The text with control characters (and every non-ASCII byte of text that is
// not UTF-8) replaced by '?', so that an echoed argument stays one readable line.
std::string OneLine(std::string text);

// A usage error: "quorvant-cli: PROBLEM; USAGE" on stderr, exit status 2;
// PROBLEM goes through OneLine.
CliResult UsageError(const std::string& problem, const std::string& usageLine);
