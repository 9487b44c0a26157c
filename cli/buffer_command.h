// quorvant-cli buffer: a buffer operator applied once or twice to one
// series, the buffered series with each value's formula in the report, or
// as JSON (operator, times, raw, buffered).
#pragma once

#include <string>

#include "cli_result.h"

// True when argv[1] names this command.
bool IsBufferCommand(const std::string& name);
// Its usage line (without the line break).
std::string BufferUsageLine();
// The whole run of `quorvant-cli buffer ...`.
CliResult RunBufferCommand(int argc, const char* const* argv);
