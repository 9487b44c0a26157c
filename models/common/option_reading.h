// Reading the values of command-line style options, as every command and
// analysis reads them: a comma-separated list, a whole number and a number,
// each the whole text, so one rule holds for spaces and forms everywhere,
// and one wording says what is wrong with a value that does not read.
#pragma once

#include <climits>
#include <string>
#include <vector>

// The items of a comma-separated list, empty ones kept ("a,,b" is three).
std::vector<std::string> SplitList(const std::string& list);

// A whole number in decimal digits with an optional sign, the whole text:
// false for "", " 1", "1.5", "1e3", a value outside int and one below
// `least`. `problem` then says what is wrong ("is not a whole number",
// "is out of range (at most 2147483647)", "is too small (at least 1)").
bool ReadWholeNumber(const std::string& text, int& value, std::string& problem, int least = INT_MIN);
bool ReadWholeNumber(const std::string& text, int& value);
// A finite number in decimal (an optional sign, digits, point, exponent),
// the whole text; false for "", " 1", "1,5", "0x10" ("is not a number"),
// "inf" and "nan" ("is not finite"), "1e400" ("is out of range") and
// "1e-400", which reads as 0 although it is not ("is too small").
// Subnormal values such as 1e-320 read.
bool ReadNumber(const std::string& text, double& value, std::string& problem);
bool ReadNumber(const std::string& text, double& value);

// "OPTION \"TEXT\" PROBLEM", the usage problem of an option's value.
std::string ValueProblem(const std::string& option, const std::string& text, const std::string& problem);
