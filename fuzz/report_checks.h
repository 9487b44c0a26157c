// Checks the model fuzzer applies to a finished report: every relational
// coefficient and degree the relational pages print lies in [0, 1].
#pragma once

#include <string>

// Returns an empty string when the report of page `page` passes, otherwise
// a description of the first number out of range.
std::string CheckRelationalNumbers(int page, const std::wstring& report);

// The end marker every composed result ends with.
extern const wchar_t* const kEndMarker;
