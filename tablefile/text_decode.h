// Turns the bytes of a text file into UTF-8: a UTF-8, UTF-16 LE or UTF-16 BE
// byte-order mark decides; without one, valid UTF-8 stays UTF-8 and anything
// else is read as GB18030 (what Chinese spreadsheets write for "CSV").
#pragma once

#include <string>
#include <string_view>

#include "table_file.h"

bool IsValidUtf8(std::string_view bytes);

// Decodes `bytes` into `utf8` (without a byte-order mark). On failure returns
// the problem (Binary or BadEncoding) with a detail.
TableFileProblem DecodeText(std::string_view bytes, std::string& utf8, std::string& detail);

// GB18030 to UTF-8 through the system's converter; false on invalid bytes.
bool Gb18030ToUtf8(std::string_view bytes, std::string& utf8);
