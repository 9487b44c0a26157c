// quorvant-cli's single-series models and compare: argument parsing, the
// report run with --check and --json, and the comparison table
// (see series_cli.h).
#include "series_cli.h"

#include <charconv>
#include <cmath>

#include "json_out.h"
#include "model_compare.h"
#include "model_list.h"
#include "model_messages.h"
#include "series_output.h"
#include "series_reading.h"
#include "series_run.h"
#include "table_formats.h"

namespace {

constexpr int kSeriesGridSide = 10001;  // 10,000 values and a header cell

bool ParseInt(const std::string& text, int& v) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ParseReal(const std::string& text, double& v) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return !text.empty() && r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(v);
}

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> names;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        names.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return names;
        from = comma + 1;
    }
}

CliResult Usage(const std::string& problem) {
    CliResult result;
    result.exitCode = 2;
    result.err = "quorvant-cli: " + problem + "; " + SeriesUsageLine() + "\n";
    return result;
}

// Whether --power (kOptionPower) or --order (kOptionOrder) applies: to a
// model whose shape parameter it fixes, and to compare.
bool TakesShape(const SeriesCliOptions& o, unsigned option) {
    return o.compare || (o.model && o.model->shape && o.model->shape->option == option);
}

SeriesOptions RunOptions(const SeriesCliOptions& o) {
    SeriesOptions run;
    run.count = o.count;
    run.holdout = o.holdout;
    run.power = o.power;
    run.order = o.order;
    run.window = o.window;
    return run;
}

CliResult Stopped(const std::string& message, bool json, const std::string& model) {
    CliResult result;
    result.exitCode = 1;
    result.err = std::string("错误提示: ") + message + "\n";
    result.messages.push_back({"错误提示", message, nullptr});
    if (json) result.out = SeriesFailureJson(model, result.messages) + "\n";
    return result;
}

}  // namespace

const char* SeriesUsageLine() {
    return "usage: quorvant-cli MODEL [--count H] [--holdout K] [--power G] [--order R] [--window W] [--check] "
           "[--json] [FILE | --batch FILE] | quorvant-cli compare [--holdout K] [--count H] [--models LIST] "
           "[--power G] [--order R] [--window W] [--json] [FILE]";
}

std::string SeriesHelpText() {
    std::string text = std::string("\n") + SeriesUsageLine() +
                       "\n\ncompare ranks the single-series models by their hold-out error:\n ";
    for (const SeriesModelDef* m : SeriesModelDefs()) text += std::string(" ") + m->name;
    return text + "\n";
}

bool IsSeriesCommand(const std::string& name) {
    if (name == "compare") return true;
    const ModelEntry* row = FindModel(name);
    return row && row->cliRun == CliRun::OneSeries;
}

bool ParseSeriesArgs(int argc, const char* const* argv, SeriesCliOptions& o, std::string& error) {
    const std::string name = argv[1];
    o.compare = name == "compare";
    o.model = o.compare ? nullptr : FindSeriesModel(name);
    std::vector<std::string> seen;
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = arg == "--count" || arg == "--holdout" || arg == "--power" || arg == "--order" ||
                            arg == "--window" || arg == "--models" || arg == "--batch";
        const bool flag = arg == "--check" || arg == "--json";
        if (valued || flag) {
            for (const std::string& s : seen)
                if (s == arg) {
                    error = arg + " given twice";
                    return false;
                }
            seen.push_back(arg);
        }
        if (valued && i + 1 >= argc) {
            error = arg + " needs a value";
            return false;
        }
        if ((arg == "--power" && !TakesShape(o, kOptionPower)) || (arg == "--order" && !TakesShape(o, kOptionOrder)) ||
            (arg == "--models" && !o.compare) || ((arg == "--batch" || arg == "--check") && o.compare)) {
            error = arg + " does not apply to " + name;
            return false;
        }
        if (arg == "--count" || arg == "--holdout" || arg == "--window") {
            int& target = arg == "--count" ? o.count : arg == "--holdout" ? o.holdout : o.window;
            const std::string text = argv[++i];
            if (!ParseInt(text, target) || target < (arg == "--count" ? 0 : 1)) {
                error = arg + " \"" + text + "\" is not a whole number" + (arg == "--count" ? " >= 0" : " >= 1");
                return false;
            }
        } else if (arg == "--power" || arg == "--order") {
            const std::string text = argv[++i];
            double v = 0;
            if (!ParseReal(text, v)) {
                error = arg + " \"" + text + "\" is not a number";
                return false;
            }
            (arg == "--power" ? o.power : o.order) = v;
        } else if (arg == "--models") {
            o.models = SplitList(argv[++i]);
            for (const std::string& m : o.models)
                if (!FindSeriesModel(m)) {
                    error = "unknown model \"" + m + "\" in --models";
                    return false;
                }
        } else if (arg == "--batch") {
            o.batch = argv[++i];
            if (o.batch.empty()) {
                error = "--batch needs a FILE";
                return false;
            }
        } else if (flag) {
            (arg == "--check" ? o.check : o.json) = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option \"" + arg + "\"";
            return false;
        } else {
            if (haveFile) {
                error = "too many files for " + name + " (at most 1)";
                return false;
            }
            o.file = arg;
            haveFile = true;
        }
    }
    if (!o.batch.empty() && haveFile) {
        error = "--batch takes its series from FILE only; no table files";
        return false;
    }
    if (o.compare && o.holdout == 0) o.holdout = 1;
    return true;
}

CliResult RunSeriesCli(int argc, const char* const* argv, std::FILE* stream) {
    SeriesCliOptions o;
    std::string error;
    if (!ParseSeriesArgs(argc, argv, o, error)) return Usage(error);
    const std::string name = argv[1];
    if (!o.batch.empty()) {
        CliResult result;
        result.exitCode = RunSeriesBatch(o, stream ? stream : stdout, error);
        if (result.exitCode == 2 && !error.empty()) return Usage(error);
        return result;
    }
    std::wstring text;
    if (!ReadAnyTableFile(o.file, kSeriesGridSide, kSeriesGridSide, text, error)) return Usage(error);
    std::vector<double> series;
    std::wstring message;
    if (!ReadSeriesTable(text, series, message)) return Stopped(CString(message).ToUtf8(), o.json, name);

    CliResult result;
    if (o.compare) {
        CompareOptions c;
        c.holdout = o.holdout;
        c.count = o.count;
        c.models = o.models;
        c.power = o.power;
        c.order = o.order;
        c.window = o.window;
        const CompareResult r = CompareModels(series, c);
        if (!r.ok) return Stopped(r.message, o.json, name);
        result.out = o.json ? CompareJson(r) + "\n" : ToOutputText(CompareReport(r));
        return result;
    }
    const SeriesRun run = RunSeriesModel(*o.model, series, RunOptions(o));
    if (!run.ok) return Stopped(CString(run.message).ToUtf8(), o.json, name);
    result.out = ToOutputText(ComposeSeriesResult(run));
    if (o.json) result.out = SeriesRunJson(run, result.out) + "\n";
    else if (o.check) result.out += "\n\n" + ToOutputText(FormatAccuracyChecks(run.checks));
    return result;
}
