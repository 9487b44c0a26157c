// The small pieces every command of quorvant-cli shares: the usage error,
// the list splitter and the readers of a whole number and of a number.
#pragma once

#include <string>
#include <vector>

#include "cli_result.h"

// The items of a comma-separated list, empty ones kept ("a,,b" is three).
std::vector<std::string> SplitList(const std::string& list);

// A whole number in decimal digits with an optional sign, the whole text:
// false for "", " 1", "1.5", "1e3" and a value outside int.
bool ReadWholeNumber(const std::string& text, int& value);
// A finite number in decimal (an optional sign, digits, point, exponent),
// the whole text; false for "", "1,5", "inf", "nan", "0x10".
bool ReadNumber(const std::string& text, double& value);

// The text with control characters (and every non-ASCII byte of text that is
// not UTF-8) replaced by '?', so that an echoed argument stays one readable line.
std::string OneLine(std::string text);

// A usage error: "quorvant-cli: PROBLEM; USAGE" on stderr, exit status 2;
// PROBLEM goes through OneLine.
CliResult UsageError(const std::string& problem, const std::string& usageLine);
