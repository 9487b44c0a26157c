// Numbers as quorvant-cli writes them into CSV and JSON: the shortest decimal
// form that reads back to the same double, one routine for both.
#pragma once

#include <optional>
#include <string>

// The most characters WriteNumber writes ("-2.2250738585072014e-308" is 24).
inline constexpr int kMaxNumberChars = 24;

// Writes at `at` the shortest decimal form that reads back to v (std::to_chars
// picks the shorter of fixed and scientific notation), "null" when v is not
// finite; returns the end. `at` has room for kMaxNumberChars characters.
char* WriteNumber(char* at, double v);

// The same appended: JSON numbers.
void AppendJsonNumber(std::string& out, double v);
// A CSV field with its leading comma: v as WriteNumber writes it, or an
// empty field when there is none.
void AppendCsvNumber(std::string& out, const std::optional<double>& v);
