// Reading the values of command-line style options, as every command and
// analysis reads them: a comma-separated list, a whole number and a number,
// each the whole text, so one rule holds for spaces and forms everywhere.
#pragma once

#include <string>
#include <vector>

// The items of a comma-separated list, empty ones kept ("a,,b" is three).
std::vector<std::string> SplitList(const std::string& list);

// A whole number in decimal digits with an optional sign, the whole text:
// false for "", " 1", "1.5", "1e3" and a value outside int.
bool ReadWholeNumber(const std::string& text, int& value);
// A finite number in decimal (an optional sign, digits, point, exponent),
// the whole text; false for "", "1,5", "inf", "nan", "0x10".
bool ReadNumber(const std::string& text, double& value);
