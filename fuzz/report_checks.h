// Checks the model fuzzer applies to a finished report: every relational
// coefficient and degree the relational pages print lies in [0, 1], and no
// handed-over report prints a number that is not finite.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Returns an empty string when the report of the model `model` (its
// quorvant-cli name) passes, otherwise a description of the first number out of range.
std::string CheckRelationalNumbers(std::string_view model, const std::wstring& report);

// Returns an empty string when the report shows no inf or nan where a number
// is printed, otherwise a description of the first one. Cell texts are
// echoed as typed, so occurrences of the given cell texts are not looked at.
std::string CheckFiniteNumbers(const std::wstring& report, const std::vector<std::wstring>& cellTexts);

// The end marker every composed result ends with.
extern const wchar_t* const kEndMarker;
