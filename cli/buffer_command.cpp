// quorvant-cli buffer (see buffer_command.h): the options, the series file,
// the report with one line per buffered value and the JSON result, in the
// run's language.
#include "buffer_command.h"

#include <cmath>

#include "buffer_operators.h"
#include "cli_common.h"
#include "json_out.h"
#include "page_run.h"
#include "series_cli.h"
#include "series_reading.h"
#include "series_run.h"
#include "table_formats.h"
#include "table_input.h"

namespace {

constexpr const char* kCommand = "buffer";
constexpr int kGridSide = 10001;  // 10,000 values and a header cell

struct BufferCliOptions {
    BufferSpec choice;
    bool json = false;
    bool noReport = false;  // --no-report: the JSON without its report
    std::string file = "-";
};

CliResult Usage(const std::string& problem) { return UsageError(problem, BufferUsageLine()); }

CliResult Stopped(const std::wstring& message, bool json, bool withReport) {
    const std::string text = CString(message).ToUtf8();
    CliResult result;
    result.exitCode = 1;
    const std::string caption = CString(Tr(L"错误提示")).ToUtf8();
    result.err = caption + ": " + text + "\n";
    result.messages.push_back({caption, text, nullptr});
    if (json) {
        result.out = "{\"model\":\"buffer\",\"ok\":false,\"messages\":";
        AppendJsonMessages(result.out, result.messages);
        result.out += withReport ? ",\"report\":\"\",\"result\":null}\n" : ",\"result\":null}\n";
    }
    return result;
}

bool Parse(int argc, const char* const* argv, BufferCliOptions& o, std::string& error) {
    std::vector<std::string> seen;
    bool haveFile = false, haveOperator = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool valued = arg == "--operator" || arg == "--weights" || arg == "--times";
        if (valued || arg == "--json" || arg == "--no-report") {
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
        if (arg == "--operator") {
            const std::string text = argv[++i];
            o.choice.op = FindBufferOperator(text);
            if (!o.choice.op) {
                error = "--operator \"" + text + "\" is not one of " + BufferOperatorNames();
                return false;
            }
            haveOperator = true;
        } else if (arg == "--weights") {
            const std::string text = argv[++i];
            if (!ReadNumberList(text, o.choice.weights)) {
                error = "--weights \"" + text + "\" is not a list of numbers";
                return false;
            }
        } else if (arg == "--times") {
            const std::string text = argv[++i];
            if (text != "1" && text != "2") {
                error = "--times \"" + text + "\" is not 1 or 2";
                return false;
            }
            o.choice.times = text[0] - '0';
        } else if (arg == "--json" || arg == "--no-report") {
            (arg == "--json" ? o.json : o.noReport) = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option \"" + arg + "\"";
            return false;
        } else {
            if (haveFile) {
                error = "too many files for buffer (at most 1)";
                return false;
            }
            o.file = arg;
            haveFile = true;
        }
    }
    if (!haveOperator) {
        error = "buffer needs --operator";
        return false;
    }
    if (o.noReport && !o.json) {
        error = "--no-report applies to --json output only";
        return false;
    }
    return true;
}

void AppendSeries(CString& r, const wchar_t* label, const std::vector<double>& v) {
    r += label;
    r += L" = (";
    for (std::size_t i = 0; i < v.size(); ++i) r.AppendFormat(i + 1 < v.size() ? L"%lf ,  " : L"%lf  ", v[i]);
    r += L")\r\n";
}

CString Report(const BufferSpec& choice, const std::vector<double>& raw,
               const std::vector<std::vector<double>>& passes) {
    const int n = static_cast<int>(raw.size());
    CString r(Tr(L"缓冲算子\r\n原始数据如下：\r\n"));
    AppendSeries(r, L"X", raw);
    r.AppendFormat(Tr(choice.times == 1 ? L"\r\n%s，作用1次\r\n%s\r\n" : L"\r\n%s，作用2次\r\n%s\r\n"),
                   Tr(choice.op->title), choice.op->formula);
    if (!choice.weights.empty()) AppendSeries(r, Tr(L"权重w"), choice.weights);
    for (std::size_t p = 0; p < passes.size(); ++p) {
        if (passes.size() > 1)
            r += Tr(p == 0 ? L"\r\n第1次作用（x为原始数据）：\r\n" : L"\r\n第2次作用（x为XD）：\r\n");
        else r += L"\r\n";
        for (int k = 1; k <= n; ++k) {
            std::wstring line;
            choice.op->term(line, k, n);
            r.AppendFormat(L"x_d(%d) = %s = %lf\r\n", k, line, passes[p][static_cast<std::size_t>(k - 1)]);
        }
        AppendSeries(r, p == 0 ? L"XD" : L"XD^2", passes[p]);
    }
    r += Tr(L"****计算结束****");
    return r;
}

}  // namespace

bool IsBufferCommand(const std::string& name) { return name == kCommand; }

std::string BufferUsageLine() {
    return "usage: quorvant-cli buffer --operator " + BufferOperatorNames() +
           " [--weights LIST] [--times 1|2] [--json [--no-report]] [FILE]";
}

CliResult RunBufferCommand(int argc, const char* const* argv) {
    BufferCliOptions o;
    std::string error;
    if (!Parse(argc, argv, o, error)) return Usage(error);
    std::wstring text;
    if (!ReadAnyTableFile(o.file, kGridSide, kGridSide, text, error)) return Usage(error);
    std::vector<double> raw;
    std::wstring message;
    if (!ReadSeriesTable(text, raw, message)) return Stopped(message, o.json, !o.noReport);
    message = CheckSeries(raw);
    if (message.empty()) message = CheckBuffer(o.choice, static_cast<int>(raw.size()));
    if (!message.empty()) return Stopped(message, o.json, !o.noReport);
    // Each application on its own, so the report can show both.
    BufferSpec once = o.choice;
    once.times = 1;
    std::vector<std::vector<double>> passes{ApplyBuffer(once, raw)};
    if (o.choice.times == 2) passes.push_back(ApplyBuffer(once, passes.front()));
    for (double v : passes.back())
        if (!std::isfinite(v)) return Stopped(Tr(kNotFiniteFit), o.json, !o.noReport);
    CliResult result;
    result.out = ToOutputText(Report(o.choice, raw, passes));
    if (!o.json) return result;
    std::string json = "{\"model\":\"buffer\",\"ok\":true,\"messages\":[]";
    if (!o.noReport) {
        json += ",\"report\":";
        AppendJsonString(json, result.out);
    }
    json += ",\"result\":{\"operator\":";
    AppendJsonString(json, o.choice.op->name);
    json += ",\"times\":" + std::to_string(o.choice.times);
    JsonNumbersMember(json, "weights", o.choice.weights);
    JsonNumbersMember(json, "raw", raw);
    JsonNumbersMember(json, "buffered", passes.back());
    json += "}}\n";
    result.out = json;
    return result;
}
