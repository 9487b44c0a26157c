// The command of a whole-table analysis (see analysis_command.h): its
// options checked against the row's definition, the table, the run, and
// its report or JSON object, in the run's language.
#include "analysis_command.h"

#include <set>
#include <string_view>

#include "cli_common.h"
#include "cstring.h"
#include "json_out.h"
#include "table_formats.h"
#include "table_output.h"

namespace {

struct CommandArgs {
    AnalysisArgs args;
    bool json = false;
    bool noReport = false;  // the report left out (of the JSON, or before the tables)
    TableOptions tables;
    std::string file = "-";
    std::string second;  // the second table file of a definition that reads one
};

CliResult Usage(const ModelEntry& row, const std::string& problem) {
    return UsageError(problem, AnalysisUsageLine(row));
}

const AnalysisOption* FindOption(const AnalysisDef& def, const std::string& name) {
    for (const AnalysisOption& option : def.options)
        if (name == option.name) return &option;
    return nullptr;
}

// Whether `value` is one of the alternatives of "a|b|c".
bool IsChoice(std::string_view choices, const std::string& value) {
    std::size_t start = 0;
    while (start <= choices.size()) {
        const std::size_t bar = std::min(choices.find('|', start), choices.size());
        if (choices.substr(start, bar - start) == value) return true;
        start = bar + 1;
    }
    return false;
}

// Whether `value` suits the option; otherwise `error` says why.
bool ValueFits(const AnalysisOption& option, const std::string& value, std::string& error) {
    double number = 0;
    std::string problem;
    switch (option.value) {
    case OptionValue::Choice:
        if (IsChoice(option.shown, value)) return true;
        break;
    case OptionValue::Number:
        if (ReadNumber(value, number, problem)) return true;
        error = ValueProblem(option.name, value, problem);
        return false;
    default:
        if (!value.empty()) return true;
    }
    error = std::string(option.name) + " does not take \"" + value + "\"";
    return false;
}

// Checks the options against the definition; the table file is read later.
bool ParseArgs(const AnalysisDef& def, const std::vector<std::string>& args, CommandArgs& c, std::string& error) {
    std::set<std::string> seen;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (!seen.insert(a).second) {
                error = a + " given twice";
                return false;
            }
            const AnalysisOption* option = FindOption(def, a);
            if (IsTableOption(a)) {
                if (!ReadTableOption(a, i + 1 < args.size() ? args[++i].c_str() : nullptr, c.tables, error))
                    return false;
                continue;
            }
            if (a == "--json" || a == "--no-report" || (option && option->value == OptionValue::Flag)) {
                if (option) c.args.given.emplace_back(a, std::string());
                else (a == "--json" ? c.json : c.noReport) = true;
                continue;
            }
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (!option) {
                error = "unknown option " + a;
                return false;
            }
            if (!ValueFits(*option, v, error)) return false;
            c.args.given.emplace_back(a, v);
            continue;
        }
        if (haveFile && def.secondFile && c.second.empty()) {
            c.second = a;
            continue;
        }
        if (haveFile) {
            error = def.secondFile ? std::string("more than TABLE and ") + def.secondFile : "more than one FILE";
            return false;
        }
        c.file = a;
        haveFile = true;
    }
    if (!CheckTableOptions(c.tables, c.json, c.noReport, error)) return false;
    if (def.secondFile && c.second.empty()) {
        error = std::string("needs TABLE and ") + def.secondFile;
        return false;
    }
    if (def.secondFile && c.second == "-") {
        error = std::string(def.secondFile) + " cannot be standard input";
        return false;
    }
    return true;
}

// A report too long to hold goes to `stream` as it is made (report or JSON).
CliResult Streamed(const ModelEntry& row, const CommandArgs& c, const AnalysisRun& run, std::FILE* stream,
                   const ResultTables& tables) {
    CliResult result;
    bool written = true;
    if (c.json) {
        const std::string tail = c.tables.format ? ",\"tables\":" + TablesJson(tables) : std::string();
        written = WriteAnalysisJson(stream, row, result.messages, run, !c.noReport, tail);
    } else {
        run.writeReport([&](const std::wstring& piece) {
            const std::string text = ToOutputText(CString(piece));
            written = written && std::fwrite(text.data(), 1, text.size(), stream) == text.size();
        });
        written = written && std::fflush(stream) == 0;
    }
    if (!written) {
        result.exitCode = 2;
        result.err = "quorvant-cli: cannot write the output: write error\n";
    }
    return result;
}

// The report or JSON object of a run, and its tables after it.
CliResult Finish(const ModelEntry& row, const CommandArgs& c, const AnalysisRun& run, std::FILE* stream) {
    const bool ok = run.outcome == AnalysisOutcome::Done;
    const ResultView view = run.result ? ResultView(run.result.get()) : ResultView();
    if (ok && run.writeReport && !c.noReport) {
        const ResultTables tables = c.tables.Any() ? TablesOf(row, view) : ResultTables();
        CliResult streamed = Streamed(row, c, run, stream ? stream : stdout, tables);
        if (streamed.exitCode == 0 && c.tables.Any()) {
            // A JSON object went out whole with its tables; a report has them after it.
            TableOptions after = c.tables;
            if (c.json) after.format.reset();
            AddTables(after, tables, false, streamed);
            if (after.format) streamed.out.insert(0, "\n\n");
        }
        return streamed;
    }
    CliResult result;
    result.exitCode = ok ? 0 : 1;
    if (!ok) {
        result.messages.push_back({CString(Tr(L"错误提示")).ToUtf8(), CString(run.message).ToUtf8(), nullptr});
        result.err = result.messages.back().caption + ": " + result.messages.back().text + "\n";
    }
    const std::string report = ok && !c.noReport ? ToOutputText(CString(run.report)) : std::string();
    result.out = c.json ? RunJson(row, ok, result.messages, report, view, !c.noReport) + "\n" : report;
    if (ok && c.tables.Any()) AddTables(c.tables, TablesOf(row, view), c.json, result);
    return result;
}

}  // namespace

std::string AnalysisUsageLine(const ModelEntry& row) {
    std::string line = std::string("usage: quorvant-cli ") + row.cliName;
    for (const AnalysisOption& option : row.analysis->options) {
        line += std::string(" [") + option.name;
        if (option.shown) line += std::string(" ") + option.shown;
        line += ']';
    }
    line += TableUsage();
    if (row.analysis->secondFile) return line + " [--json] TABLE " + row.analysis->secondFile;
    return line + " [--json] [FILE]";
}

std::string AnalysisOptionNames(const ModelEntry& row) {
    std::string names;
    for (const AnalysisOption& option : row.analysis->options) names += std::string(option.name) + " ";
    return names + "--tables --decimals --xlsx --json --no-report";
}

CliResult RunAnalysisOnText(const ModelEntry& row, const std::vector<std::string>& args, const std::wstring& tableText,
                            const std::wstring& secondText, std::FILE* stream) {
    CommandArgs c;
    std::string error;
    if (!ParseArgs(*row.analysis, args, c, error)) return Usage(row, error);
    c.args.secondTable = secondText;
    AnalysisRun run;
    row.analysis->run(c.args, tableText, run);
    if (run.outcome == AnalysisOutcome::BadOption) return Usage(row, run.problem);
    return Finish(row, c, run, stream);
}

CliResult RunAnalysis(const ModelEntry& row, int argc, const char* const* argv, std::FILE* stream) {
    const std::vector<std::string> args(argv + 2, argv + argc);
    CommandArgs c;
    std::string error;
    if (!ParseArgs(*row.analysis, args, c, error)) return Usage(row, error);
    std::wstring text;
    if (!ReadAnyTableFile(c.file, row.analysis->maxRows, row.analysis->maxCols, text, error)) return Usage(row, error);
    std::wstring second;
    if (row.analysis->secondFile &&
        !ReadAnyTableFile(c.second, row.analysis->secondMaxRows, row.analysis->secondMaxCols, second, error))
        return Usage(row, error);
    return RunAnalysisOnText(row, args, text, second, stream);
}
