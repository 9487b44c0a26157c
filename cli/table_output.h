// The result tables of a quorvant-cli run: --tables FORMAT (after the
// report, or alone with --no-report; a "tables" member with --json),
// --decimals N and --xlsx FILE, shared by every command that writes a report.
#pragma once

#include <optional>
#include <string>

#include "cli_result.h"
#include "table_render.h"

struct TableOptions {
    std::optional<TableExport> format;  // --tables
    int decimals = kDefaultDecimals;    // --decimals
    bool decimalsGiven = false;
    std::string xlsx;  // --xlsx FILE ("" = none)

    bool Any() const { return format.has_value() || !xlsx.empty(); }
};

// Whether `arg` is --tables, --decimals or --xlsx (each takes a value).
bool IsTableOption(const std::string& arg);
// Reads the table option `arg` with its value (null when none follows);
// false with `error` on a usage error.
bool ReadTableOption(const std::string& arg, const char* value, TableOptions& options, std::string& error);
// The checks once every option is read: --decimals needs --tables or
// --xlsx, --no-report needs something else to print or save.
bool CheckTableOptions(const TableOptions& options, bool json, bool noReport, std::string& error);
// " [--tables html|latex|markdown|tsv] [--decimals N] [--xlsx FILE] [--no-report]" for the usage lines.
std::string TableUsage();

// Adds the tables of a run that computed to `result`, whose `out` holds
// what the run prints without them: the rendered tables after it (with a
// blank line between), a "tables" member at the end of its JSON object
// (`json`), the workbook saved (exit status 2 with a message when it cannot
// be). `out` leaves the report out already when asked.
void AddTables(const TableOptions& options, const ResultTables& tables, bool json, CliResult& result);
// The "tables" JSON member's value: [{"caption":..,"headers":[..],"rows":[[..]],"note":..}, ...].
std::string TablesJson(const ResultTables& tables);
