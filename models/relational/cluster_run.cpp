// cluster's options, its run and its result's fields (see cluster_run.h).
#include "cluster_run.h"

#include <cstdlib>

#include "catalogue.h"
#include "cluster_analysis.h"
#include "cluster_table.h"

namespace cluster {

namespace {

// The options in the order --help and the usage line list them.
const AnalysisOption kOptions[] = {
    {.name = "--labels"},
    {.name = "--weights", .value = OptionValue::Text, .shown = "variable|LIST"},
    {.name = "--full-report"},
};

// --weights LIST: numbers separated by commas; false with the usage problem.
bool FixedWeights(const std::string& list, std::vector<double>& weights, std::string& problem) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        const std::string item = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        const double w = std::strtod(item.c_str(), &end);
        if (item.empty() || end != item.c_str() + item.size()) {
            problem = "--weights: \"" + item + "\" is not a number";
            return false;
        }
        weights.push_back(w);
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

void Run(const AnalysisArgs& args, const std::wstring& text, AnalysisRun& out) {
    Options options;
    if (const std::string* weights = args.Value("--weights"); weights && *weights != "variable") {
        options.fixed = true;
        if (!FixedWeights(*weights, options.weights, out.problem)) {
            out.outcome = AnalysisOutcome::BadOption;
            return;
        }
    }
    out.outcome = AnalysisOutcome::Refused;
    Table table;
    Functions functions;
    if (!ParseTable(text, args.Has("--labels"), table, out.message) ||
        !ParseFunctions(args.secondTable, table, functions, out.message))
        return;
    auto result = std::make_shared<Result>();
    if (!Analyse(table, functions, options, *result, out.message)) return;
    out.outcome = AnalysisOutcome::Done;
    out.report = ComposeReport(Report(table, functions, options, *result, args.Has("--full-report")));
    out.result = std::move(result);
}

// Names from 1 where the table or the functions give none.
std::vector<std::wstring> Names(const Result& r, int count, std::wstring (*name)(const Result&, int)) {
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) names.push_back(name(r, i));
    return names;
}

}  // namespace

const AnalysisDef kAnalysis = {
    .options = kOptions,
    .run = &Run,
    .maxRows = kMaxObjects + 2,
    .maxCols = kMaxIndicators + 2,
    .windowEntry = L"灰色聚类评估…",
    .secondFile = "FUNCTIONS",
    .secondMaxRows = kMaxClasses + 2,
    .secondMaxCols = kMaxIndicators + 2,
};

void Result::Fields(ResultFields& out) const {
    const std::size_t m = static_cast<std::size_t>(indicators), s = static_cast<std::size_t>(classCount);
    out.Texts("class_names", Names(*this, classCount, &ClassName));
    out.Texts("object_names", Names(*this, objects, &ObjectName));
    out.Texts("indicator_names", Names(*this, indicators, &IndicatorName));
    out.BeginList("functions");
    for (int k = 0; k < classCount; ++k) {
        out.BeginList(nullptr);
        for (int j = 0; j < indicators; ++j) {
            const Function& f = functions[Index(k, indicators, j)];
            out.Begin(nullptr);
            const std::string kind = KindWord(f.kind);
            out.Text("kind", std::wstring(kind.begin(), kind.end()));
            out.Numbers("points", f.points.data(), f.points.size());
            out.Number("lambda", lambda[Index(k, indicators, j)]);
            out.End();
        }
        out.EndList();
    }
    out.EndList();
    out.Rows("weights", weights.data(), s, m);
    out.Rows("coefficients", coefficients.data(), static_cast<std::size_t>(objects), s);
    out.Rows("normalized", normalized.data(), static_cast<std::size_t>(objects), s);
    out.Ints("classes", classes);
}

std::shared_ptr<const AnalysisResult> Result::Copy() const { return std::make_shared<Result>(*this); }

// σ and δ of every object for every class, and the class it falls in.
ResultTables Result::Tables() const {
    ResultTable t;
    t.title = TableUtf8(Tr(L"灰色聚类系数与聚类结果"));
    t.headers = {TableUtf8(Tr(L"对象"))};
    for (int k = 0; k < classCount; ++k) t.headers.push_back("σ " + TableUtf8(ClassName(*this, k)));
    for (int k = 0; k < classCount; ++k) t.headers.push_back("δ " + TableUtf8(ClassName(*this, k)));
    t.headers.push_back(TableUtf8(Tr(L"灰类")));
    for (int i = 0; i < objects; ++i) {
        std::vector<TableCell> row = {TableCell::Text(ObjectName(*this, i))};
        for (int k = 0; k < classCount; ++k) row.push_back(TableCell::Number(Sigma(i, k)));
        const bool placed = classes[static_cast<std::size_t>(i)] > 0;
        for (int k = 0; k < classCount; ++k)
            row.push_back(placed ? TableCell::Number(Delta(i, k)) : TableCell::Text(std::string("—")));
        std::wstring names;
        for (int k : TopClasses(*this, i)) names += (names.empty() ? L"" : Tr(L"、")) + ClassName(*this, k);
        row.push_back(TableCell::Text(names.empty() ? std::wstring(Tr(L"无")) : names));
        t.rows.push_back(std::move(row));
    }
    t.note = TableUtf8(Tr(L"注：σ 为聚类系数，δ 为归一化聚类系数；对象属于 σ 最大的灰类"));
    return {t};
}

}  // namespace cluster
