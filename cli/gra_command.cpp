// `quorvant-cli gra` (see gra_command.h): options, the table, the analysis
// and its report or JSON object.
#include "gra_command.h"

#include <set>

#include "cli_common.h"
#include "cstring.h"
#include "gra_analysis.h"
#include "gra_table.h"
#include "json_out.h"
#include "table_formats.h"

namespace {

struct GraArgs {
    gra::Options options;
    bool labels = false;
    bool json = false;
    std::string cost, reference = "1", weights = "equal";
    std::string file = "-";
};

CliResult Usage(const std::string& problem) { return UsageError(problem, GraUsageLine()); }

// A 1-based number or a name among `names` (as the table labels them);
// -1 when neither.
int Position(const std::string& item, int count, const std::vector<std::wstring>& names) {
    int v = 0;
    if (ReadWholeNumber(item, v) && v >= 1 && v <= count) return v - 1;
    const std::wstring wide = CString::FromUtf8(item).str();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!wide.empty() && names[i] == wide) return static_cast<int>(i);
    return -1;
}

// Parses the options; the table file is read later.
bool ParseGraArgs(const std::vector<std::string>& args, GraArgs& g, std::string& error) {
    std::set<std::string> seen;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (!seen.insert(a).second) {
                error = a + " given twice";
                return false;
            }
            if (a == "--labels") {
                g.labels = true;
                continue;
            }
            if (a == "--json") {
                g.json = true;
                continue;
            }
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            const std::string& v = args[++i];
            if (a == "--orientation" && (v == "rows" || v == "columns")) {
                g.options.orientation = v == "rows" ? gra::Orientation::Rows : gra::Orientation::Columns;
            } else if (a == "--normalize" &&
                       (v == "none" || v == "initial" || v == "mean" || v == "interval" || v == "sum")) {
                g.options.normalization = v == "none"       ? gra::Normalization::None
                                          : v == "initial"  ? gra::Normalization::Initial
                                          : v == "mean"     ? gra::Normalization::Mean
                                          : v == "interval" ? gra::Normalization::Interval
                                                            : gra::Normalization::Sum;
            } else if (a == "--along" && (v == "sequences" || v == "indicators")) {
                g.options.along = v == "sequences" ? gra::Along::Sequences : gra::Along::Indicators;
            } else if (a == "--cost" && !v.empty()) {
                g.cost = v;
            } else if (a == "--reference" && !v.empty()) {
                g.reference = v;
            } else if (a == "--rho" && ReadNumber(v, g.options.rho)) {
            } else if (a == "--weights" && !v.empty()) {
                g.weights = v;
            } else if (a == "--orientation" || a == "--normalize" || a == "--along" || a == "--cost" ||
                       a == "--reference" || a == "--rho" || a == "--weights") {
                error = a + " does not take \"" + v + "\"";
                return false;
            } else {
                error = "unknown option " + a;
                return false;
            }
            continue;
        }
        if (haveFile) {
            error = "more than one FILE";
            return false;
        }
        g.file = a;
        haveFile = true;
    }
    return true;
}

// Turns the LIST options into positions once the table and its names are known.
bool ResolveLists(GraArgs& g, const gra::Table& t, std::string& error) {
    const bool byRows = g.options.orientation == gra::Orientation::Rows;
    const int sequences = byRows ? t.rows : t.cols, indicators = byRows ? t.cols : t.rows;
    const std::vector<std::wstring>& seqNames = byRows ? t.rowLabels : t.colLabels;
    const std::vector<std::wstring>& indNames = byRows ? t.colLabels : t.rowLabels;
    if (!g.cost.empty()) {
        for (const std::string& item : SplitList(g.cost)) {
            const int k = Position(item, indicators, indNames);
            if (k < 0) {
                error = "--cost: no indicator \"" + item + "\"";
                return false;
            }
            g.options.cost.push_back(k);
        }
    }
    if (g.reference == "ideal") {
        g.options.reference = gra::Options::kIdeal;
    } else {
        const int i = Position(g.reference, sequences, seqNames);
        int v = 0;
        // A number beyond the table is left to the analysis, which says so.
        if (i < 0 && !ReadWholeNumber(g.reference, v)) {
            error = "--reference: no sequence \"" + g.reference + "\"";
            return false;
        }
        g.options.reference = i >= 0 ? i : v - 1;
    }
    if (g.weights == "equal") {
        g.options.weighting = gra::Weighting::Equal;
    } else if (g.weights == "entropy") {
        g.options.weighting = gra::Weighting::Entropy;
    } else {
        g.options.weighting = gra::Weighting::Given;
        for (const std::string& item : SplitList(g.weights)) {
            double w = 0;
            if (!ReadNumber(item, w)) {
                error = "--weights: \"" + item + "\" is not a number";
                return false;
            }
            g.options.given.push_back(w);
        }
    }
    return true;
}

void AppendArray(std::string& out, const double* v, std::size_t n) {
    out += '[';
    for (std::size_t i = 0; i < n; ++i) {
        if (i) out += ',';
        AppendJsonNumber(out, v[i]);
    }
    out += ']';
}

void AppendNames(std::string& out, const std::vector<std::wstring>& names) {
    out += '[';
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ',';
        AppendJsonString(out, CString(names[i]).ToUtf8());
    }
    out += ']';
}

std::string ResultJson(const gra::Result& r) {
    const std::size_t n = static_cast<std::size_t>(r.positions);
    std::string out = "{\"normalized\":[";
    for (int i = 0; i < r.sequences; ++i) {
        if (i) out += ',';
        AppendArray(out, &r.normalized[gra::Index(i, r.positions, 0)], n);
    }
    out += "],\"reference\":";
    AppendArray(out, r.reference.data(), n);
    out += ",\"compared\":[";
    for (std::size_t s = 0; s < r.compared.size(); ++s) out += (s ? "," : "") + std::to_string(r.compared[s] + 1);
    out += "],\"delta_min\":";
    AppendJsonNumber(out, r.deltaMin);
    out += ",\"delta_max\":";
    AppendJsonNumber(out, r.deltaMax);
    out += ",\"coefficients\":[";
    for (std::size_t s = 0; s < r.compared.size(); ++s) {
        if (s) out += ',';
        AppendArray(out, &r.coefficients[gra::Index(static_cast<int>(s), r.positions, 0)], n);
    }
    out += "]";
    if (!r.entropy.empty()) {
        out += ",\"entropy\":";
        AppendArray(out, r.entropy.data(), r.entropy.size());
    }
    out += ",\"weights\":";
    AppendArray(out, r.weights.data(), r.weights.size());
    out += ",\"degrees\":";
    AppendArray(out, r.degrees.data(), r.degrees.size());
    out += ",\"ranking\":[";
    for (std::size_t p = 0; p < r.ranking.size(); ++p)
        out += (p ? "," : "") + std::to_string(r.compared[static_cast<std::size_t>(r.ranking[p])] + 1);
    out += "],\"ranks\":[";
    for (std::size_t s = 0; s < r.ranks.size(); ++s) out += (s ? "," : "") + std::to_string(r.ranks[s]);
    out += "]";
    if (!r.sequenceLabels.empty() || !r.indicatorLabels.empty()) {
        out += ",\"labels\":{\"sequences\":";
        AppendNames(out, r.sequenceLabels);
        out += ",\"indicators\":";
        AppendNames(out, r.indicatorLabels);
        out += '}';
    }
    out += '}';
    return out;
}

// The outcome as text or JSON; `message` non-empty when the analysis stopped.
CliResult Finish(const GraArgs& g, const std::wstring& message, const std::string& report, const gra::Result* r) {
    CliResult result;
    result.exitCode = message.empty() ? 0 : 1;
    if (!message.empty()) {
        result.messages.push_back({"错误提示", CString(message).ToUtf8(), nullptr});
        result.err = "错误提示: " + CString(message).ToUtf8() + "\n";
    }
    if (!g.json) {
        result.out = report;
        return result;
    }
    std::string out = "{\"model\":\"gra\",\"ok\":";
    out += message.empty() ? "true" : "false";
    out += ",\"messages\":[";
    if (!message.empty()) {
        out += "{\"caption\":";
        AppendJsonString(out, "错误提示");
        out += ",\"text\":";
        AppendJsonString(out, CString(message).ToUtf8());
        out += ",\"answer\":null}";
    }
    out += "],\"report\":";
    AppendJsonString(out, report);
    out += ",\"result\":";
    out += r ? ResultJson(*r) : std::string("null");
    out += "}\n";
    result.out = out;
    return result;
}

}  // namespace

const char* GraUsageLine() {
    return "usage: quorvant-cli gra [--orientation rows|columns] [--normalize none|initial|mean|interval|sum] "
           "[--along sequences|indicators] [--cost LIST] [--reference N|ideal] [--rho R] "
           "[--weights equal|entropy|LIST] [--labels] [--json] [FILE]";
}

CliResult RunGraOnText(const std::vector<std::string>& args, const std::wstring& tableText) {
    GraArgs g;
    std::string error;
    if (!ParseGraArgs(args, g, error)) return Usage(error);
    gra::Table table;
    std::wstring message;
    if (!gra::ParseTable(tableText, g.labels, table, message)) return Finish(g, message, {}, nullptr);
    if (!ResolveLists(g, table, error)) return Usage(error);
    gra::Result r;
    if (!gra::Analyse(table, g.options, r, message)) return Finish(g, message, {}, nullptr);
    const std::string report = ToOutputText(CString(gra::ComposeReport(gra::Report(table, g.options, r))));
    return Finish(g, {}, report, &r);
}

CliResult RunGra(int argc, const char* const* argv) {
    std::vector<std::string> args(argv + 2, argv + argc);
    GraArgs g;
    std::string error;
    if (!ParseGraArgs(args, g, error)) return Usage(error);
    std::wstring text;
    if (!ReadAnyTableFile(g.file, gra::kMaxRows + 2, gra::kMaxCols + 2, text, error)) return Usage(error);
    return RunGraOnText(args, text);
}
