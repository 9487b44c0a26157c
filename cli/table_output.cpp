// --tables, --decimals and --xlsx of quorvant-cli (see table_output.h).
#include "table_output.h"

#include "json_out.h"
#include "number_format.h"
#include "option_reading.h"
#include "table_workbook.h"

bool IsTableOption(const std::string& arg) { return arg == "--tables" || arg == "--decimals" || arg == "--xlsx"; }

bool ReadTableOption(const std::string& arg, const char* value, TableOptions& options, std::string& error) {
    if (!value) {
        error = arg + (arg == "--xlsx" ? " needs a FILE" : arg == "--tables" ? " needs a FORMAT" : " needs a number");
        return false;
    }
    const std::string text = value;
    if ((arg == "--tables" && options.format) || (arg == "--decimals" && options.decimalsGiven) ||
        (arg == "--xlsx" && !options.xlsx.empty())) {
        error = arg + " given twice";
        return false;
    }
    if (arg == "--tables") {
        options.format = FindTableExport(text);
        if (!options.format) {
            error = "--tables \"" + text + "\" is not one of " + TableExportNames();
            return false;
        }
    } else if (arg == "--decimals") {
        std::string problem;
        if (!ReadWholeNumber(text, options.decimals, problem, 0) || options.decimals > kMaxDecimals) {
            error = "--decimals \"" + text + "\" is not a whole number from 0 to " + std::to_string(kMaxDecimals);
            return false;
        }
        options.decimalsGiven = true;
    } else {
        if (text.empty()) {
            error = "--xlsx needs a FILE";
            return false;
        }
        options.xlsx = text;
    }
    return true;
}

bool CheckTableOptions(const TableOptions& options, bool json, bool noReport, std::string& error) {
    if (options.decimalsGiven && !options.Any()) {
        error = "--decimals applies to --tables and --xlsx only";
        return false;
    }
    if (noReport && !json && !options.Any()) {
        error = "--no-report applies to --json, --tables and --xlsx output only";
        return false;
    }
    return true;
}

std::string TableUsage() {
    return std::string(" [--tables ") + TableExportNames() + "] [--decimals N] [--xlsx FILE] [--no-report]";
}

std::string TablesJson(const ResultTables& tables) {
    std::string out = "[";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const ResultTable& t = tables[i];
        out += i ? ",{\"caption\":" : "{\"caption\":";
        AppendJsonString(out, t.Caption());
        out += ",\"headers\":[";
        for (std::size_t c = 0; c < t.headers.size(); ++c) {
            if (c) out += ',';
            AppendJsonString(out, t.headers[c]);
        }
        out += "],\"rows\":[";
        for (std::size_t r = 0; r < t.rows.size(); ++r) {
            out += r ? ",[" : "[";
            for (std::size_t c = 0; c < t.rows[r].size(); ++c) {
                if (c) out += ',';
                const TableCell& cell = t.rows[r][c];
                if (cell.IsNumber()) AppendJsonNumber(out, cell.value);
                else AppendJsonString(out, cell.text);
            }
            out += ']';
        }
        out += "],\"note\":";
        AppendJsonString(out, t.note);
        out += '}';
    }
    return out + "]";
}

void AddTables(const TableOptions& options, const ResultTables& tables, bool json, CliResult& result) {
    if (json && options.format) {
        // The object's closing brace (and its line break) come after the new member.
        const std::size_t brace = result.out.rfind('}');
        if (brace != std::string::npos)
            result.out.replace(brace, std::string::npos, ",\"tables\":" + TablesJson(tables) + "}\n");
    } else if (options.format) {
        const std::string text = RenderTables(*options.format, tables, options.decimals);
        result.out += result.out.empty() ? text : "\n\n" + text;
    }
    std::string error;
    if (!options.xlsx.empty() && !SaveTablesWorkbook(options.xlsx, tables, options.decimals, error)) {
        result.exitCode = 2;
        result.err += "quorvant-cli: " + error + "\n";
    }
}
