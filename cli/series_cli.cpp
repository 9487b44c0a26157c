// quorvant-cli's single-series models and compare: argument parsing, the
// report run with --check and --json, and the comparison table
// (see series_cli.h).
#include "series_cli.h"

#include "cli_common.h"
#include "compare_tables.h"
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

// The shape parameters the models' options fix, one per option name, in registry order.
std::vector<const ShapeParameter*> ShapeOptions() {
    std::vector<const ShapeParameter*> shapes;
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        if (!m->shape) continue;
        bool known = false;
        for (const ShapeParameter* s : shapes) known = known || std::string(s->option) == m->shape->option;
        if (!known) shapes.push_back(m->shape);
    }
    return shapes;
}

const ShapeParameter* FindShapeOption(const std::string& arg) {
    for (const ShapeParameter* s : ShapeOptions())
        if (arg == s->option) return s;
    return nullptr;
}

// Whether a shape option applies: to the model whose shape parameter it
// fixes, and to compare (which passes it to that model).
bool TakesShape(const SeriesCliOptions& o, const std::string& option) {
    return o.compare || (o.model && o.model->shape && option == o.model->shape->option);
}

// " [--power G] [--order R]": every shape option.
std::string ShapeUsage() {
    std::string text;
    for (const ShapeParameter* s : ShapeOptions()) text += std::string(" [") + s->option + " " + s->placeholder + "]";
    return text + " [--background A|search]";
}

CliResult Usage(const std::string& problem) { return UsageError(problem, SeriesUsageLine()); }

CliResult Stopped(const std::string& message, const SeriesCliOptions& o, const std::string& model) {
    CliResult result;
    result.exitCode = 1;
    const std::string caption = CString(kErrorCaption).ToUtf8();
    result.err = caption + ": " + message + "\n";
    result.messages.push_back({caption, message, nullptr});
    if (o.json) result.out = SeriesFailureJson(model, result.messages, !o.noReport) + "\n";
    return result;
}

// " [--buffer OP[:2]] [--buffer-weights LIST] [--rolling W]": the steps every model takes.
std::string RunStepUsage() { return " [--buffer OP[:2]] [--buffer-weights LIST] [--rolling W]"; }

}  // namespace

bool ReadNumberList(const std::string& text, std::vector<double>& values) {
    values.clear();
    for (const std::string& item : SplitList(text)) {
        double v = 0;
        if (!ReadNumber(item, v)) return false;
        values.push_back(v);
    }
    return true;
}

std::string SeriesUsageLine() {
    return "usage: quorvant-cli MODEL [--count H] [--holdout K]" + ShapeUsage() + " [--window W]" + RunStepUsage() +
           " [--check]" + TableUsage() +
           " [--json] [FILE | --batch FILE] | quorvant-cli compare [--holdout K] [--count H] [--models LIST]" +
           ShapeUsage() + " [--window W]" + RunStepUsage() + TableUsage() + " [--json] [FILE]";
}

std::string SeriesOptionNames(const SeriesModelDef& model) {
    return std::string("--count --holdout") + (model.shape ? std::string(" ") + model.shape->option : "") +
           (model.fitWeighted ? " --background" : "") +
           " --window --buffer --buffer-weights --rolling --check --tables --decimals --xlsx --json --no-report --batch";
}

std::string SeriesHelpText() {
    std::string text = std::string("\n") + SeriesUsageLine() + "\n\nshape options:\n";
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        const ShapeParameter* s = m->shape;
        if (!s) continue;
        std::string left = std::string("  ") + s->option + " " + s->placeholder;
        left.resize(left.size() < 14 ? 14 : left.size() + 1, ' ');
        char values[64];
        if (s->searched)
            std::snprintf(values, sizeof values, "searched from %.2f to %.2f when not given", s->Value(0),
                          s->Value(s->Steps() - 1));
        else std::snprintf(values, sizeof values, "%.2f when not given", s->initial);
        text += left + CString(s->caption).ToUtf8() + " of " + m->name + ", " + values + "\n";
    }
    text +=
        "  --background A  background weight alpha of z(k) = alpha x(k) + (1-alpha) x(k-1), 0 ... 1 (0.50 when not "
        "given),\n                or \"search\": searched from 0.00 to 1.00 by fit error; for";
    for (const SeriesModelDef* m : SeriesModelDefs())
        if (m->fitWeighted) {
            const ModelEntry* row = FindModel(m->name);
            text += std::string(" ") + m->name + (row && row->cliRun != CliRun::OneSeries ? " (on plain numbers)" : "");
        }
    text += "\n\nsteps of every single-series model and compare:\n";
    text += "  --buffer OP[:2]  the buffer operator (" + BufferOperatorNames() +
            ") applied once (or twice) to the values of each fit\n";
    text += "  --buffer-weights LIST  the weights of wawbo, wgawbo and wasbo, one per value fitted\n";
    text += "  --rolling W  one-step forecasts of a fit on every window of W values (compare ranks by them)\n";
    text += "\ncompare ranks the single-series models by their hold-out error:\n ";
    for (const SeriesModelDef* m : SeriesModelDefs()) text += std::string(" ") + m->name;
    return text + "\n";
}

bool IsSeriesCommand(const std::string& name) {
    if (name == "compare") return true;
    const ModelEntry* row = FindModel(name);
    return row && row->cliRun == CliRun::OneSeries;
}

bool WantsSeriesRun(int argc, const char* const* argv) {
    if (argc < 2) return false;
    const ModelEntry* row = FindModel(argv[1]);
    const SeriesModelDef* series = FindSeriesModel(argv[1]);
    if (!row || row->cliRun == CliRun::OneSeries || !series) return false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--series" || arg == "--holdout" || arg == "--window") return true;
        if (arg == "--background" && series->fitWeighted) return true;
    }
    return false;
}

bool ParseSeriesArgs(int argc, const char* const* argv, SeriesCliOptions& o, std::string& error) {
    const std::string name = argv[1];
    o.compare = name == "compare";
    o.model = o.compare ? nullptr : FindSeriesModel(name);
    std::vector<std::string> seen;
    bool haveFile = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (IsTableOption(arg)) {
            if (!ReadTableOption(arg, i + 1 < argc ? argv[++i] : nullptr, o.tables, error)) return false;
            continue;
        }
        const ShapeParameter* shape = FindShapeOption(arg);
        const bool valued = arg == "--count" || arg == "--holdout" || shape || arg == "--window" || arg == "--models" ||
                            arg == "--batch" || arg == "--buffer" || arg == "--buffer-weights" || arg == "--rolling" ||
                            arg == "--background";
        const bool flag = arg == "--check" || arg == "--json" || arg == "--no-report";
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
        if ((shape && !TakesShape(o, arg)) || (arg == "--models" && !o.compare) ||
            (arg == "--background" && !o.compare && !(o.model && o.model->fitWeighted)) ||
            ((arg == "--batch" || arg == "--check") && o.compare)) {
            error = arg + " does not apply to " + name;
            return false;
        }
        if (arg == "--buffer") {
            const std::string text = argv[++i];
            if (!ReadBufferChoice(text, o.run.buffer)) {
                error = "--buffer \"" + text + "\" is not one of " + BufferOperatorNames() + " (with :1 or :2)";
                return false;
            }
        } else if (arg == "--buffer-weights") {
            const std::string text = argv[++i];
            if (!ReadNumberList(text, o.run.buffer.weights)) {
                error = "--buffer-weights \"" + text + "\" is not a list of numbers";
                return false;
            }
        } else if (arg == "--count" || arg == "--holdout" || arg == "--window" || arg == "--rolling") {
            int& target = arg == "--count"     ? o.run.count
                          : arg == "--holdout" ? o.run.holdout
                          : arg == "--window"  ? o.run.window
                                               : o.run.rolling;
            const std::string text = argv[++i];
            std::string problem;
            if (!ReadWholeNumber(text, target, problem, arg == "--count" ? 0 : 1)) {
                error = ValueProblem(arg, text, problem);
                return false;
            }
        } else if (shape) {
            const std::string text = argv[++i];
            double v = 0;
            std::string problem;
            if (!ReadNumber(text, v, problem)) {
                error = ValueProblem(arg, text, problem);
                return false;
            }
            o.run.Fix(shape->option, v);
        } else if (arg == "--background") {
            const std::string text = argv[++i];
            double v = 0;
            if (text == "search") {
                o.run.searchBackground = true;
            } else if (ReadNumber(text, v) && v >= 0.0 && v <= 1.0) {
                o.run.background = v;
            } else {
                error = "--background \"" + text + "\" is not a number from 0 to 1 or \"search\"";
                return false;
            }
        } else if (arg == "--models") {
            o.run.models = SplitList(argv[++i]);
            for (const std::string& m : o.run.models)
                if (!FindComparedModel(m)) {
                    error = "unknown model \"" + m + "\" in --models";
                    return false;
                }
        } else if (arg == "--batch") {
            o.batch = argv[++i];
            if (o.batch.empty()) {
                error = "--batch needs a FILE";
                return false;
            }
        } else if (arg == "--series" && !o.compare && WantsSeriesRun(argc, argv)) {
            // A page model run as a single series: nothing more to set.
        } else if (flag) {
            (arg == "--check" ? o.check : arg == "--json" ? o.json : o.noReport) = true;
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
    // compare with a list of models: a shape option applies when one of them takes it.
    for (const std::string& s : seen)
        if (const ShapeParameter* shape = FindShapeOption(s); shape && o.compare && !o.run.models.empty()) {
            bool taken = false;
            for (const std::string& m : o.run.models)
                taken = taken || (FindSeriesModel(m)->shape && s == FindSeriesModel(m)->shape->option);
            if (!taken) {
                error = s + " does not apply to the models in --models";
                return false;
            }
        }
    if (!CheckTableOptions(o.tables, o.json, o.noReport, error)) return false;
    if (!o.batch.empty() && o.tables.Any()) {
        error = "--tables and --xlsx do not apply to --batch";
        return false;
    }
    if (!o.batch.empty() && haveFile) {
        error = "--batch takes its series from FILE only; no table files";
        return false;
    }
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
    if (!ReadSeriesTable(text, series, message)) return Stopped(CString(message).ToUtf8(), o, name);

    CliResult result;
    if (o.compare) {
        const CompareResult r = CompareModels(series, o.run);
        if (!r.Ok()) return Stopped(r.message, o, name);
        result.out = o.json       ? CompareJson(r, !o.noReport) + "\n"
                     : o.noReport ? std::string()
                                  : ToOutputText(CompareReport(r));
        if (o.tables.Any()) AddTables(o.tables, CompareTables(r), o.json, result);
        return result;
    }
    const SeriesRun run = RunSeriesModel(*o.model, series, o.run);
    if (!run.Ok()) return Stopped(CString(run.message).ToUtf8(), o, name);
    result.out = ToOutputText(ComposeSeriesResult(run));
    if (o.json) {
        result.out = SeriesRunJson(run, result.out, !o.noReport) + "\n";
    } else {
        if (o.noReport) result.out.clear();
        if (o.check) result.out += (result.out.empty() ? "" : "\n\n") + ToOutputText(FormatAccuracyChecks(run.checks));
    }
    if (o.tables.Any()) {
        // The fit sample and its fitted values, as the report's error table and checks take them.
        ForecastResult fitted;
        fitted.actual = run.actual;
        fitted.fitted = run.fitted;
        AddTables(o.tables, TablesOf(*FindModel(o.model->name), &fitted), o.json, result);
    }
    return result;
}
