// A whole-table analysis (gra, ...): what its registry row points at. The
// options it takes (which the command line lists in --help and its usage
// line and checks before the run), the size of table it reads, its run from
// the option values and the table text to a report and a typed result, and
// the 工具 menu's entry of its companion window. Standard C++ only.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model_result.h"

// Past this many cells of the table, an analysis's report and JSON hold its
// per-cell matrices only when asked with kFullReportOption (and say what
// they left out); what it ranks and weighs is always there.
constexpr long long kFullReportCells = 100000;
constexpr const char* kFullReportOption = "--full-report";

// What an option's value must be before the analysis sees it.
enum class OptionValue {
    Flag,    // no value
    Choice,  // one of the alternatives `shown` lists ("rows|columns")
    Number,  // a number, the whole text
    Text,    // any text but the empty one; the analysis reads it
};

// One option of an analysis (--json is every analysis's and not listed).
struct AnalysisOption {
    const char* name = nullptr;  // with its dashes: "--orientation"
    OptionValue value = OptionValue::Flag;
    const char* shown = nullptr;  // the value as the usage line shows it ("rows|columns", "LIST")
};

// The options as given, checked against the definition's list.
struct AnalysisArgs {
    std::vector<std::pair<std::string, std::string>> given;  // name, value ("" for a flag)
    std::wstring secondTable;  // the second table file's text, for a definition that reads one

    bool Has(std::string_view name) const { return Value(name) != nullptr; }
    const std::string* Value(std::string_view name) const {
        for (const auto& option : given)
            if (option.first == name) return &option.second;
        return nullptr;
    }
};

enum class AnalysisOutcome {
    Done,       // `report` and `result` hold the analysis
    Refused,    // `message` is the one text shown (the table or the options do not fit)
    BadOption,  // `problem` is a usage error (an option's value does not name a part of the table)
};

struct AnalysisRun {
    AnalysisOutcome outcome = AnalysisOutcome::Done;
    std::string problem;  // UTF-8
    std::wstring message;
    std::wstring report;  // title, report and end marker, CR LF line ends
    std::shared_ptr<const AnalysisResult> result;
    // A report too long to hold (past kFullReportCells with kFullReportOption)
    // is left out of `report`: this writes it to `put` in pieces of whole lines.
    std::function<void(const std::function<void(const std::wstring&)>& put)> writeReport;
};

struct AnalysisDef {
    std::span<const AnalysisOption> options;  // in the order --help and the usage line list them
    // Runs the analysis on the table text (tab between cells, LF between rows).
    void (*run)(const AnalysisArgs& args, const std::wstring& table, AnalysisRun& out) = nullptr;
    int maxRows = 0, maxCols = 0;          // the largest table file read (names included)
    const wchar_t* windowEntry = nullptr;  // the 工具 menu's text of its companion window (null: none)
    // A second table file after the first, as the usage line names it (null:
    // none; the first is then TABLE and both are needed), and its largest size.
    const char* secondFile = nullptr;
    int secondMaxRows = 0, secondMaxCols = 0;
};
