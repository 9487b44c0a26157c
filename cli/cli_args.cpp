// Command-line parsing of quorvant-cli (see cli_args.h).
#include "cli_args.h"

#include "analysis_command.h"
#include "cstring.h"
#include "page_catalog.h"
#include "series_cli.h"

namespace {

// The characters --count takes when the model has no page of its own.
constexpr int kCountTextLimit = 2;

// The options that take a TEXT, in the order the usage line lists them.
struct TextOption {
    const char* name;
    unsigned bit;
    std::string ModelOptions::*field;
};
const TextOption kTextOptions[] = {
    {"--rho", kOptionRho, &ModelOptions::rho},
    {"--count", kOptionCount, &ModelOptions::count},
};

// The longest TEXT an option takes: a page's edit limit for its edit.
int TextLimit(const CliModel& model, unsigned bit) {
    const PageEntry* page = PageOf(model);
    if (page && page->editLimit > 0 && (bit == kOptionRho || bit == kOptionCount)) return page->editLimit;
    return bit == kOptionCount ? kCountTextLimit : 32;
}

// Checks an option's TEXT: valid UTF-8 and no longer than the edit takes.
bool CheckEditText(const std::string& option, const std::string& text, int limit, std::string& error) {
    if (!CString::IsValidUtf8(text)) {
        error = option + " TEXT is not valid UTF-8";
        return false;
    }
    if (CString::FromUtf8(text).GetLength() > limit) {
        error = option + " TEXT \"" + text + "\" is longer than " + std::to_string(limit) + " characters";
        return false;
    }
    return true;
}

// Whether this parser runs the model: a page model (the others have their own commands).
bool RunsHere(const ModelEntry& row) { return row.cliRun == CliRun::PageGrids; }

// The names of the page models that take `bit` (or run in a batch), separated by `separator`.
std::string NamesWith(bool (*takes)(const ModelEntry&), const char* separator) {
    std::string names;
    for (const ModelEntry* row : AllModels())
        if (RunsHere(*row) && takes(*row)) names += (names.empty() ? "" : separator) + std::string(row->cliName);
    return names;
}

// The same as a list in words: "a, b and c".
std::string NamesInWords(bool (*takes)(const ModelEntry&)) {
    std::string names = NamesWith(takes, ", ");
    const std::size_t last = names.rfind(", ");
    if (last != std::string::npos) names.replace(last, 2, " and ");
    return names;
}

bool RunsBatch(const ModelEntry& row) { return row.batch; }
bool TakesCheck(const ModelEntry& row) { return row.Takes(kOptionCheck); }
bool TakesDetailed(const ModelEntry& row) { return row.Takes(kOptionDetailed); }

// Over the page models: the others have their own usage lines (series_cli, analysis_command).
bool AnyTakes(unsigned bit) {
    for (const ModelEntry* row : AllModels())
        if (RunsHere(*row) && row->Takes(bit)) return true;
    return false;
}

// --check, --json or --batch FILE at argv[i] (i moves past FILE).
bool ParseDataOption(int argc, const char* const* argv, int& i, const CliModel& model, CliOptions& options,
                     std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--batch") {
        if (i + 1 >= argc || std::string(argv[i + 1]).empty()) {
            error = "--batch needs a FILE";
            return false;
        }
        if (!options.batch.empty()) {
            error = "--batch given twice";
            return false;
        }
        if (!model.batch) {
            error = "--batch applies to " + NamesInWords(&RunsBatch) + " only, not to " + model.cliName;
            return false;
        }
        options.batch = argv[++i];
        return true;
    }
    bool& flag = arg == "--check" ? options.check : arg == "--json" ? options.json : options.noReport;
    if (flag) {
        error = arg + " given twice";
        return false;
    }
    if (arg == "--check" && !model.Takes(kOptionCheck)) {
        error = "--check applies to " + NamesInWords(&TakesCheck) + " only, not to " + model.cliName;
        return false;
    }
    flag = true;
    return true;
}

const TextOption* FindTextOption(const std::string& arg) {
    for (const TextOption& option : kTextOptions)
        if (arg == option.name) return &option;
    return nullptr;
}

}  // namespace

std::string UsageLine() {
    std::string line = "usage: quorvant-cli MODEL";
    for (const TextOption& option : kTextOptions)
        if (AnyTakes(option.bit)) line += std::string(" [") + option.name + " TEXT]";
    if (AnyTakes(kOptionDetailed)) line += " [--detailed]";
    if (AnyTakes(kOptionFill)) line += " [--fill]";
    if (AnyTakes(kOptionCheck)) line += " [--check]";
    line += TableUsage() + " [--json] [FILE [FILE2]]";
    const std::string batch = NamesWith(&RunsBatch, "|");
    if (!batch.empty()) line += " | quorvant-cli " + batch + " --batch FILE [--count TEXT] [--fill] [--json]";
    return line;
}

std::string UsageText() {
    // Each whole-table analysis has a usage line of its own (analysis_command).
    std::string text = UsageLine() + "\n";
    for (const ModelEntry* row : AllModels())
        if (row->analysis) text += "       " + AnalysisUsageLine(*row).substr(7) + "\n";
    text += "       quorvant-cli --help | --version\n\nMODEL:\n";
    for (const ModelEntry* row : AllModels()) {
        std::string name = row->cliName;
        name.resize(name.size() < 12 ? 12 : name.size() + 1, ' ');
        text += "  " + name + CString(row->title).ToUtf8();
        std::string options;
        for (const TextOption& option : kTextOptions)
            if (row->Takes(option.bit)) options += std::string(" ") + option.name;
        if (row->Takes(kOptionDetailed)) options += " --detailed";
        if (row->Takes(kOptionFill)) options += " --fill";
        if (row->Takes(kOptionCheck)) options += " --check";
        options += " --json";
        if (row->batch) options += " --batch";
        if (row->analysis) options = " " + AnalysisOptionNames(*row);
        if (row->cliRun == CliRun::OneSeries && row->series) options = " " + SeriesOptionNames(*row->series);
        text += "  (" + options.substr(1) + ")\n";
    }
    text +=
        "\nThe report goes to stdout, every message box to stderr as CAPTION: TEXT.\n"
        "Exit status: 0 a report, 1 the calculation stopped, 2 a usage error or a file that cannot be read.\n"
        "Every command that writes a report also takes --tables " +
        std::string(TableExportNames()) +
        " (its result tables after the report; a \"tables\" member with --json), --decimals N (default 4),\n"
        "--xlsx FILE (the tables as a workbook) and --no-report (the report left out).\n"
        "See man quorvant-cli for the details.\n";
    return text;
}

bool ParseCliArgs(int argc, const char* const* argv, CliOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") options.help = true;
        if (arg == "--version") options.version = true;
    }
    if (options.help || options.version) return true;
    if (argc < 2) {
        error = "no MODEL given";
        return false;
    }
    const std::string name = argv[1];
    options.model = FindModel(name);
    if (!options.model) {
        error = "unknown MODEL \"" + name + "\" (one of " + ModelNameList() + ")";
        return false;
    }
    const CliModel& model = *options.model;
    const PageEntry* page = PageOf(model);
    const int grids = page ? page->grids : 1;
    unsigned seen = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (const TextOption* option = FindTextOption(arg)) {
            if (i + 1 >= argc) {
                error = arg + " needs a TEXT";
                return false;
            }
            if (seen & option->bit) {
                error = arg + " given twice";
                return false;
            }
            if (!model.Takes(option->bit)) {
                error = arg + " does not apply to " + model.cliName;
                return false;
            }
            const std::string text = argv[++i];
            if (!CheckEditText(arg, text, TextLimit(model, option->bit), error)) return false;
            options.*(option->field) = text;
            seen |= option->bit;
        } else if (arg == "--detailed" || arg == "--fill") {
            const unsigned bit = arg == "--fill" ? kOptionFill : kOptionDetailed;
            if (seen & bit) {
                error = arg + " given twice";
                return false;
            }
            if (!model.Takes(bit)) {
                error = bit == kOptionDetailed
                            ? "--detailed applies to " + NamesInWords(&TakesDetailed) + " only, not to " + model.cliName
                            : arg + " does not apply to " + model.cliName;
                return false;
            }
            seen |= bit;
            (arg == "--fill" ? options.fill : options.detailed) = true;
        } else if (IsTableOption(arg)) {
            if (!ReadTableOption(arg, i + 1 < argc ? argv[++i] : nullptr, options.tables, error)) return false;
        } else if (arg == "--check" || arg == "--json" || arg == "--batch" || arg == "--no-report") {
            if (!ParseDataOption(argc, argv, i, model, options, error)) return false;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option \"" + arg + "\"";
            return false;
        } else {
            if (static_cast<int>(options.files.size()) >= grids) {
                error = "too many files for " + std::string(model.cliName) + " (at most " + std::to_string(grids) + ")";
                return false;
            }
            options.files.push_back(arg);
        }
    }
    if (!CheckTableOptions(options.tables, options.json, options.noReport, error)) return false;
    if (!options.batch.empty()) {
        if (options.tables.Any()) {
            error = "--tables and --xlsx do not apply to --batch";
            return false;
        }
        if (!options.files.empty()) {
            error = "--batch takes its series from FILE only; no table files";
            return false;
        }
        return true;
    }
    // A missing file is standard input, which can feed only one grid.
    while (static_cast<int>(options.files.size()) < grids) options.files.push_back("-");
    int stdinUses = 0;
    for (const std::string& f : options.files) stdinUses += f == "-";
    if (stdinUses > 1) {
        error = "standard input can fill only one grid: name the files of both grids";
        return false;
    }
    return true;
}
