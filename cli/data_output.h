// The data outputs of a single quorvant-cli run beside the report.
#pragma once

#include "cli_args.h"
#include "cli_result.h"

// After a single run: the JSON object instead of the report (--json), or the
// checks text after it (--check); then the result tables (--tables, --xlsx).
void AppendDataOutput(const CliOptions& options, CliResult& result);
