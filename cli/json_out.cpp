// JSON output of quorvant-cli (see json_out.h).
#include "json_out.h"

#include <cmath>
#include <functional>
#include <utility>
#include <variant>

#include "cstring.h"
#include "model_result.h"

namespace {

// A JSON array of `values`, each written by `item`.
template <class T, class Item>
void AppendArray(std::string& out, const std::vector<T>& values, Item item) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        item(out, values[i]);
    }
    out += ']';
}

void AppendLevel(std::string& out, const std::optional<int>& level) {
    out += level ? std::to_string(*level) : std::string("null");
}

}  // namespace

void JsonKey(std::string& out, const char* name, bool first) {
    if (!first) out += ',';
    out += '"';
    out += name;
    out += "\":";
}

void AppendJsonNumbers(std::string& out, const std::vector<double>& values) {
    AppendArray(out, values, [](std::string& o, double v) { AppendJsonNumber(o, v); });
}

void AppendJsonFigures(std::string& out, const std::vector<Figure>& values) {
    AppendArray(out, values, [](std::string& o, const Figure& v) { AppendJsonNumber(o, v ? *v : NAN); });
}

void AppendJsonInts(std::string& out, const std::vector<int>& values) {
    AppendArray(out, values, [](std::string& o, int v) { o += std::to_string(v); });
}

void JsonNumberMember(std::string& out, const char* name, double v, bool first) {
    JsonKey(out, name, first);
    AppendJsonNumber(out, v);
}

void JsonFigureMember(std::string& out, const char* name, const Figure& v, bool first) {
    JsonNumberMember(out, name, v ? *v : NAN, first);
}

void JsonNumbersMember(std::string& out, const char* name, const std::vector<double>& values, bool first) {
    JsonKey(out, name, first);
    AppendJsonNumbers(out, values);
}

void JsonFiguresMember(std::string& out, const char* name, const std::vector<Figure>& values, bool first) {
    JsonKey(out, name, first);
    AppendJsonFigures(out, values);
}

void JsonIntsMember(std::string& out, const char* name, const std::vector<int>& values, bool first) {
    JsonKey(out, name, first);
    AppendJsonInts(out, values);
}

void JsonLevelMember(std::string& out, const char* name, const std::optional<int>& level, bool first) {
    JsonKey(out, name, first);
    AppendLevel(out, level);
}

void AppendJsonMessages(std::string& out, const std::vector<CliMessage>& messages) {
    out += '[';
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i) out += ',';
        out += "{\"caption\":";
        AppendJsonString(out, messages[i].caption);
        JsonKey(out, "text");
        AppendJsonString(out, messages[i].text);
        JsonKey(out, "answer");
        if (messages[i].answer) AppendJsonString(out, messages[i].answer);
        else out += "null";
        out += '}';
    }
    out += ']';
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    std::string repaired;
    if (!CString::IsValidUtf8(utf8)) {
        repaired = CString::FromUtf8(utf8).ToUtf8();
        utf8 = repaired;
    }
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

namespace {

void AppendResult(std::string&, std::monostate, const ModelEntry&) {}

void AppendResult(std::string& out, const ForecastResult* f, const ModelEntry& model) {
    JsonNumberMember(out, "a", f->a, true);
    if (model.bList) JsonNumbersMember(out, "b", f->b);
    else JsonNumberMember(out, "b", f->b.empty() ? NAN : f->b[0]);
    for (const auto& parameter : f->parameters) JsonNumberMember(out, parameter.first.c_str(), parameter.second);
    JsonNumbersMember(out, "actual", f->actual);
    JsonNumbersMember(out, "fitted", f->fitted);
    JsonNumbersMember(out, "forecast", f->forecast);
}

void AppendResult(std::string& out, const RelationalResult* r, const ModelEntry&) {
    JsonNumberMember(out, "rho", r->rho, true);
    JsonNumbersMember(out, "degrees", r->degrees);
    JsonIntsMember(out, "ranking", r->ranking);
}

void AppendResult(std::string& out, const IncidenceResult* r, const ModelEntry&) {
    JsonNumberMember(out, "rho", r->rho, true);
    JsonNumbersMember(out, "absolute", r->absolute);
    JsonNumbersMember(out, "relative", r->relative);
    JsonNumbersMember(out, "synthetic", r->synthetic);
    JsonIntsMember(out, "ranking", r->ranking);
}

void AppendResult(std::string& out, const SuperiorityResult* r, const ModelEntry&) {
    JsonNumberMember(out, "rho", r->rho, true);
    const char* names[3] = {"absolute", "relative", "synthetic"};
    const SuperiorityMatrix* matrices[3] = {&r->absolute, &r->relative, &r->synthetic};
    for (int m = 0; m < 3; ++m) {
        JsonKey(out, names[m]);
        out += "{\"matrix\":";
        AppendArray(out, matrices[m]->matrix, AppendJsonNumbers);
        JsonIntsMember(out, "row_ranking", matrices[m]->rowRanking);
        JsonIntsMember(out, "column_ranking", matrices[m]->columnRanking);
        out += '}';
    }
}

// An analysis's fields as the members of its result object.
class JsonFields : public ResultFields {
public:
    // `spill`, when given, is called after each row of Rows (it may empty `out`).
    explicit JsonFields(std::string& out, std::function<void()> spill = {}) : m_out(out), m_spill(std::move(spill)) {}
    void Number(const char* name, double value) override { JsonNumberMember(m_out, name, value, Next()); }
    void Numbers(const char* name, const double* values, std::size_t count) override {
        JsonKey(m_out, name, Next());
        AppendNumbers(values, count);
    }
    void Rows(const char* name, const double* values, std::size_t rows, std::size_t cols) override {
        JsonKey(m_out, name, Next());
        m_out += '[';
        for (std::size_t r = 0; r < rows; ++r) {
            if (r) m_out += ',';
            AppendNumbers(values + r * cols, cols);
            if (m_spill) m_spill();
        }
        m_out += ']';
    }
    void Ints(const char* name, const std::vector<int>& values) override {
        JsonIntsMember(m_out, name, values, Next());
    }
    void Texts(const char* name, const std::vector<std::wstring>& values) override {
        JsonKey(m_out, name, Next());
        AppendArray(m_out, values,
                    [](std::string& o, const std::wstring& v) { AppendJsonString(o, CString(v).ToUtf8()); });
    }
    void Text(const char* name, const std::wstring& value) override {
        JsonKey(m_out, name, Next());
        AppendJsonString(m_out, CString(value).ToUtf8());
    }
    void Begin(const char* name) override {
        Key(name);
        m_out += '{';
        m_first = true;
    }
    void End() override {
        m_out += '}';
        m_first = false;
    }
    void BeginList(const char* name) override {
        Key(name);
        m_out += '[';
        m_first = true;
    }
    void EndList() override {
        m_out += ']';
        m_first = false;
    }

private:
    bool Next() { return std::exchange(m_first, false); }
    // A member's key, or for an item of a list only the comma before it.
    void Key(const char* name) {
        if (name) JsonKey(m_out, name, Next());
        else if (!Next()) m_out += ',';
    }
    void AppendNumbers(const double* values, std::size_t count) {
        m_out += '[';
        for (std::size_t i = 0; i < count; ++i) {
            if (i) m_out += ',';
            AppendJsonNumber(m_out, values[i]);
        }
        m_out += ']';
    }
    std::string& m_out;
    std::function<void()> m_spill;
    bool m_first = true;
};

void AppendResult(std::string& out, const AnalysisResult* r, const ModelEntry&) {
    JsonFields fields(out);
    r->Fields(fields);
}

}  // namespace

void AppendResultJson(std::string& out, const ResultView& result, const ModelEntry& model) {
    out += '{';
    std::visit([&](const auto& r) { AppendResult(out, r, model); }, result);
    out += '}';
}

void AppendChecksJson(std::string& out, const AccuracyChecks& c) {
    JsonKey(out, "class_ratio", true);
    if (c.classRatio) {
        const ClassRatioCheck& r = *c.classRatio;
        out += '{';
        JsonFiguresMember(out, "ratios", r.ratios, true);
        JsonNumberMember(out, "lower", r.lower);
        JsonNumberMember(out, "upper", r.upper);
        JsonKey(out, "pass");
        out += r.pass ? "true" : "false";
        JsonKey(out, "shift");
        out += r.shift ? std::to_string(*r.shift) : std::string("null");
        out += '}';
    } else {
        out += "null";
    }
    JsonFiguresMember(out, "residuals", c.residuals);
    JsonFiguresMember(out, "relative_errors", c.relativeErrors);
    JsonFigureMember(out, "mean_relative_error", c.meanRelativeError);
    JsonFigureMember(out, "mae", c.mae);
    JsonFigureMember(out, "rmse", c.rmse);
    JsonFigureMember(out, "s1", c.s1);
    JsonFigureMember(out, "s2", c.s2);
    JsonFigureMember(out, "c", c.c);
    JsonFigureMember(out, "p", c.p);
    JsonFigureMember(out, "incidence", c.incidence);
    JsonKey(out, "levels");
    out += '{';
    JsonLevelMember(out, "relative_error", c.levels.relativeError, true);
    JsonLevelMember(out, "incidence", c.levels.incidence);
    JsonLevelMember(out, "c", c.levels.c);
    JsonLevelMember(out, "p", c.levels.p);
    out += '}';
    JsonLevelMember(out, "level", c.level);
}

bool ChecksOf(const ModelEntry& model, const ResultView& result, AccuracyChecks& checks) {
    const ForecastResult* f = AsForecast(result);
    if (!f || !model.Takes(kOptionCheck)) return false;
    checks = ComputeAccuracyChecks(f->actual, f->fitted, model.classRatio);
    return true;
}

std::string RunJson(const ModelEntry& model, bool ok, const std::vector<CliMessage>& messages,
                    const std::string& report, const ResultView& result, bool withReport) {
    std::string out = "{\"model\":";
    AppendJsonString(out, model.cliName);
    JsonKey(out, "ok");
    out += ok ? "true" : "false";
    JsonKey(out, "messages");
    AppendJsonMessages(out, messages);
    if (withReport) {
        JsonKey(out, "report");
        AppendJsonString(out, ok ? report : std::string());
    }
    JsonKey(out, "result");
    if (ok) AppendResultJson(out, result, model);
    else out += "null";
    if (model.IsForecasting()) {
        JsonKey(out, "checks");
        AccuracyChecks checks;
        if (ok && ChecksOf(model, result, checks)) {
            out += '{';
            AppendChecksJson(out, checks);
            out += '}';
        } else {
            out += "null";
        }
    }
    out += '}';
    return out;
}

bool WriteAnalysisJson(std::FILE* stream, const ModelEntry& model, const std::vector<CliMessage>& messages,
                       const AnalysisRun& run, const std::string& tail) {
    std::string out = "{\"model\":";
    AppendJsonString(out, model.cliName);
    JsonKey(out, "ok");
    out += "true";
    JsonKey(out, "messages");
    AppendJsonMessages(out, messages);
    JsonKey(out, "report");
    out += '"';
    bool written = true;
    auto flush = [&] {
        written = written && std::fwrite(out.data(), 1, out.size(), stream) == out.size();
        out.clear();
    };
    auto spill = [&] {
        if (out.size() >= (1u << 16)) flush();
    };
    std::string piece;
    run.writeReport([&](const std::wstring& text) {
        piece.clear();
        AppendJsonString(piece, ToOutputText(CString(text)));
        out.append(piece, 1, piece.size() - 2);  // without its quotes: one string in pieces
        spill();
    });
    out += '"';
    JsonKey(out, "result");
    out += '{';
    JsonFields fields(out, spill);
    run.result->Fields(fields);
    out += "}" + tail + "}\n";
    flush();
    return written && std::fflush(stream) == 0;
}
