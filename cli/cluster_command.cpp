// `quorvant-cli cluster` (see cluster_command.h): options, the two tables, the
// analysis and its report or JSON object.
#include "cluster_command.h"

#include <cstdlib>
#include <set>

#include "cluster_analysis.h"
#include "cluster_table.h"
#include "cstring.h"
#include "json_out.h"
#include "table_formats.h"

namespace {

struct ClusterArgs {
    cluster::Options options;
    bool labels = false, json = false, full = false;
    std::vector<std::string> files;
};

CliResult Usage(const std::string& problem) {
    CliResult result;
    result.exitCode = 2;
    std::string line = problem;
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    result.err = "quorvant-cli: " + line + "; " + ClusterUsageLine() + "\n";
    return result;
}

// A LIST of weights: numbers separated by commas.
bool ParseWeights(const std::string& list, std::vector<double>& weights, std::string& error) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        const double w = std::strtod(item.c_str(), &end);
        if (item.empty() || end != item.c_str() + item.size()) {
            error = "--weights: \"" + item + "\" is not a number";
            return false;
        }
        weights.push_back(w);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

bool ParseClusterArgs(const std::vector<std::string>& args, ClusterArgs& c, std::string& error) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (!seen.insert(a).second) {
                error = a + " given twice";
                return false;
            }
            if (a == "--labels") {
                c.labels = true;
            } else if (a == "--json") {
                c.json = true;
            } else if (a == "--full-report") {
                c.full = true;
            } else if (a == "--weights") {
                if (i + 1 >= args.size() || args[i + 1].empty()) {
                    error = a + " needs a value";
                    return false;
                }
                const std::string& v = args[++i];
                if (v != "variable") {
                    c.options.fixed = true;
                    if (!ParseWeights(v, c.options.weights, error)) return false;
                }
            } else {
                error = "unknown option " + a;
                return false;
            }
            continue;
        }
        c.files.push_back(a);
    }
    if (c.files.size() != 2) {
        error = c.files.size() < 2 ? "needs TABLE and FUNCTIONS" : "more than TABLE and FUNCTIONS";
        return false;
    }
    if (c.files[1] == "-") {
        error = "FUNCTIONS cannot be standard input";
        return false;
    }
    return true;
}

void AppendNames(std::string& out, int count, std::wstring (*name)(const cluster::Result&, int),
                 const cluster::Result& r) {
    out += '[';
    for (int i = 0; i < count; ++i) {
        if (i) out += ',';
        AppendJsonString(out, CString(name(r, i)).ToUtf8());
    }
    out += ']';
}

// Rows of a row-major table of doubles.
void AppendMatrix(std::string& out, const std::vector<double>& v, int rows, int cols) {
    out += '[';
    for (int i = 0; i < rows; ++i) {
        if (i) out += ',';
        AppendJsonNumbers(out, std::vector<double>(v.begin() + static_cast<std::ptrdiff_t>(cluster::Index(i, cols, 0)),
                                                   v.begin() + static_cast<std::ptrdiff_t>(cluster::Index(i + 1, cols, 0))));
    }
    out += ']';
}

std::string ResultJson(const cluster::Functions& fs, const cluster::Result& r) {
    std::string out = "{";
    JsonKey(out, "class_names", true);
    AppendNames(out, r.classCount, &cluster::ClassName, r);
    JsonKey(out, "object_names");
    AppendNames(out, r.objects, &cluster::ObjectName, r);
    JsonKey(out, "indicator_names");
    AppendNames(out, r.indicators, &cluster::IndicatorName, r);
    JsonKey(out, "functions");
    out += '[';
    for (int k = 0; k < r.classCount; ++k) {
        out += k ? ",[" : "[";
        for (int j = 0; j < r.indicators; ++j) {
            const cluster::Function& f = fs.At(k, j);
            out += j ? ",{" : "{";
            JsonKey(out, "kind", true);
            AppendJsonString(out, cluster::KindWord(f.kind));
            JsonNumbersMember(out, "points", std::vector<double>(f.points.begin(), f.points.end()));
            JsonNumberMember(out, "lambda", r.lambda[cluster::Index(k, r.indicators, j)]);
            out += '}';
        }
        out += ']';
    }
    out += ']';
    JsonKey(out, "weights");
    AppendMatrix(out, r.weights, r.classCount, r.indicators);
    JsonKey(out, "coefficients");
    AppendMatrix(out, r.coefficients, r.objects, r.classCount);
    JsonKey(out, "normalized");
    AppendMatrix(out, r.normalized, r.objects, r.classCount);
    JsonIntsMember(out, "classes", r.classes);
    out += '}';
    return out;
}

// The outcome as text or JSON; `message` non-empty when the analysis stopped.
CliResult Finish(const ClusterArgs& c, const std::wstring& message, const std::string& report,
                 const std::string& resultJson) {
    CliResult result;
    result.exitCode = message.empty() ? 0 : 1;
    if (!message.empty()) {
        result.messages.push_back({"错误提示", CString(message).ToUtf8(), nullptr});
        result.err = "错误提示: " + CString(message).ToUtf8() + "\n";
    }
    if (!c.json) {
        result.out = report;
        return result;
    }
    std::string out = "{";
    JsonKey(out, "model", true);
    AppendJsonString(out, "cluster");
    out += ",\"ok\":";
    out += message.empty() ? "true" : "false";
    JsonKey(out, "messages");
    AppendJsonMessages(out, result.messages);
    JsonKey(out, "report");
    AppendJsonString(out, report);
    JsonKey(out, "result");
    out += resultJson.empty() ? std::string("null") : resultJson;
    out += "}\n";
    result.out = out;
    return result;
}

}  // namespace

const char* ClusterUsageLine() {
    return "usage: quorvant-cli cluster [--labels] [--weights variable|LIST] [--full-report] [--json] TABLE "
           "FUNCTIONS";
}

CliResult RunClusterOnText(const std::vector<std::string>& args, const std::wstring& tableText,
                           const std::wstring& functionsText) {
    ClusterArgs c;
    std::string error;
    if (!ParseClusterArgs(args, c, error)) return Usage(error);
    cluster::Table table;
    cluster::Functions functions;
    cluster::Result r;
    std::wstring message;
    if (!cluster::ParseTable(tableText, c.labels, table, message) ||
        !cluster::ParseFunctions(functionsText, table, functions, message) ||
        !cluster::Analyse(table, functions, c.options, r, message))
        return Finish(c, message, {}, {});
    const std::string report =
        ToOutputText(CString(cluster::ComposeReport(cluster::Report(table, functions, c.options, r, c.full))));
    return Finish(c, {}, report, ResultJson(functions, r));
}

CliResult RunCluster(int argc, const char* const* argv) {
    const std::vector<std::string> args(argv + 2, argv + argc);
    ClusterArgs c;
    std::string error;
    if (!ParseClusterArgs(args, c, error)) return Usage(error);
    std::wstring table, functions;
    if (!ReadAnyTableFile(c.files[0], cluster::kMaxObjects + 2, cluster::kMaxIndicators + 2, table, error) ||
        !ReadAnyTableFile(c.files[1], cluster::kMaxClasses + 2, cluster::kMaxIndicators + 2, functions, error))
        return Usage(error);
    return RunClusterOnText(args, table, functions);
}
