// FILE of quorvant-cli in any table format: .xlsx workbooks (by content) and
// CSV files (by name) through the table file reader; every other file and
// standard input through ReadTableFile exactly as before.
#pragma once

#include <string>

#include "paste_text.h"

// With `overflow`, also counts the values a paste into rows x cols keeps and
// leaves out (a text input is then read to its end).
bool ReadAnyTableFile(const std::string& path, int rows, int cols, std::wstring& text, std::string& error,
                      PasteOverflow* overflow = nullptr);
