// gra's options, its run and its result's fields (see gra_run.h).
#include "gra_run.h"

#include "catalogue.h"
#include "cstring.h"
#include "gra_analysis.h"
#include "gra_lists.h"
#include "gra_table.h"
#include "option_reading.h"

namespace gra {

namespace {

// The options in the order --help and the usage line list them.
const AnalysisOption kOptions[] = {
    {.name = "--orientation", .value = OptionValue::Choice, .shown = "rows|columns"},
    {.name = "--normalize", .value = OptionValue::Choice, .shown = "none|initial|mean|interval|sum"},
    {.name = "--along", .value = OptionValue::Choice, .shown = "sequences|indicators"},
    {.name = "--cost", .value = OptionValue::Text, .shown = "LIST"},
    {.name = "--reference", .value = OptionValue::Text, .shown = "N|ideal"},
    {.name = "--rho", .value = OptionValue::Number, .shown = "R"},
    {.name = "--weights", .value = OptionValue::Text, .shown = "equal|entropy|LIST"},
    {.name = "--labels"},
    {.name = kFullReportOption},
};

// Why an item of --cost or --reference names no single part of the table.
std::string NamingProblem(Naming naming, const char* option, const char* what, const std::string& item) {
    switch (naming) {
    case Naming::SeveralNames: return std::string(option) + ": \"" + item + "\" names more than one " + what;
    case Naming::NumberOrName:
        return std::string(option) + ": \"" + item + "\" is both a number and the name of another " + what +
               " (write #" + item + " for the " + what + " at that position)";
    default: return std::string(option) + ": no " + what + " \"" + item + "\"";
    }
}

std::string Given(const AnalysisArgs& args, const char* name, const char* otherwise) {
    const std::string* value = args.Value(name);
    return value ? *value : std::string(otherwise);
}

// The choices, which the command line has checked already.
Options ChosenOptions(const AnalysisArgs& args) {
    Options o;
    o.orientation = Given(args, "--orientation", "rows") == "rows" ? Orientation::Rows : Orientation::Columns;
    const std::string n = Given(args, "--normalize", "initial");
    o.normalization = n == "none"       ? Normalization::None
                      : n == "initial"  ? Normalization::Initial
                      : n == "mean"     ? Normalization::Mean
                      : n == "interval" ? Normalization::Interval
                                        : Normalization::Sum;
    o.along = Given(args, "--along", "sequences") == "sequences" ? Along::Sequences : Along::Indicators;
    if (const std::string* rho = args.Value("--rho")) ReadNumber(*rho, o.rho);
    return o;
}

// Turns the LIST options into positions once the table and its names are known.
bool ResolveLists(const AnalysisArgs& args, const Table& t, Options& o, std::string& error) {
    const bool byRows = o.orientation == Orientation::Rows;
    const int sequences = byRows ? t.rows : t.cols, indicators = byRows ? t.cols : t.rows;
    const std::vector<std::wstring>& seqNames = byRows ? t.rowLabels : t.colLabels;
    const std::vector<std::wstring>& indNames = byRows ? t.colLabels : t.rowLabels;
    if (const std::string* cost = args.Value("--cost")) {
        for (const std::string& item : SplitList(*cost)) {
            int k = -1;
            const Naming naming = FindPosition(CString::FromUtf8(item).str(), indicators, indNames, k);
            if (naming != Naming::Found) {
                error = NamingProblem(naming, "--cost", "indicator", item);
                return false;
            }
            o.cost.push_back(k);
        }
    }
    const std::string reference = Given(args, "--reference", "1");
    if (reference == "ideal") {
        o.reference = Options::kIdeal;
    } else {
        const Naming naming = FindPosition(CString::FromUtf8(reference).str(), sequences, seqNames, o.reference);
        int v = 0;
        if (naming == Naming::Nothing && ReadWholeNumber(reference[0] == '#' ? reference.substr(1) : reference, v)) {
            o.reference = sequences;  // a number beyond the table (0 among them): the analysis says so
        } else if (naming != Naming::Found) {
            error = NamingProblem(naming, "--reference", "sequence", reference);
            return false;
        }
    }
    const std::string weights = Given(args, "--weights", "equal");
    if (weights == "equal") {
        o.weighting = Weighting::Equal;
    } else if (weights == "entropy") {
        o.weighting = Weighting::Entropy;
    } else {
        o.weighting = Weighting::Given;
        for (const std::string& item : SplitList(weights)) {
            double w = 0;
            std::string problem;
            if (!ReadNumber(item, w, problem)) {
                error = ValueProblem("--weights", item, problem);
                return false;
            }
            o.given.push_back(w);
        }
    }
    return true;
}

void Run(const AnalysisArgs& args, const std::wstring& text, AnalysisRun& out) {
    Options options = ChosenOptions(args);
    auto kept = std::make_shared<Table>();
    Table& table = *kept;
    out.outcome = AnalysisOutcome::Refused;
    if (!ParseTable(text, args.Has("--labels"), table, out.message)) return;
    if (!ResolveLists(args, table, options, out.problem)) {
        out.outcome = AnalysisOutcome::BadOption;
        return;
    }
    auto result = std::make_shared<Result>();
    if (!Analyse(table, options, *result, out.message)) return;
    out.outcome = AnalysisOutcome::Done;
    const long long cells = static_cast<long long>(table.rows) * table.cols;
    result->matricesLeftOut = cells > kFullReportCells && !args.Has(kFullReportOption);
    if (cells > kFullReportCells && !result->matricesLeftOut) {
        out.writeReport = [kept, options, result](const ReportSink& put) { WriteReport(*kept, options, *result, put); };
    } else {
        out.report = ComposeReport(Report(table, options, *result, 0, !result->matricesLeftOut));
    }
    out.result = std::move(result);
}

// A caption, heading or note of the tables in the thread's language.
std::string Caption(const wchar_t* text) { return TableUtf8(Tr(text)); }

// The headings of a table, given as one text with tabs between them (so that
// a heading such as 关联度 has the meaning it has here).
std::vector<std::string> Headings(const wchar_t* texts) {
    std::vector<std::string> headings;
    const std::wstring all = Tr(texts);
    std::size_t start = 0;
    for (std::size_t tab = all.find(L'\t');; tab = all.find(L'\t', start)) {
        headings.push_back(TableUtf8(all.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start)));
        if (tab == std::wstring::npos) return headings;
        start = tab + 1;
    }
}

}  // namespace

const AnalysisDef kAnalysis = {
    .options = kOptions,
    .run = &Run,
    .maxRows = kMaxRows + 2,
    .maxCols = kMaxCols + 2,
    .windowEntry = L"关联分析…",
};

void Result::Fields(ResultFields& out) const {
    const std::size_t n = static_cast<std::size_t>(positions);
    std::vector<int> comparedNumbers, rankingNumbers;
    for (int s : compared) comparedNumbers.push_back(s + 1);
    for (int p : ranking) rankingNumbers.push_back(compared[static_cast<std::size_t>(p)] + 1);
    if (!matricesLeftOut) out.Rows("normalized", normalized.data(), static_cast<std::size_t>(sequences), n);
    out.Numbers("reference", reference.data(), n);
    out.Ints("compared", comparedNumbers);
    out.Number("delta_min", deltaMin);
    out.Number("delta_max", deltaMax);
    if (!matricesLeftOut) out.Rows("coefficients", coefficients.data(), compared.size(), n);
    else out.Texts("left_out", {L"normalized", L"coefficients"});
    if (!entropy.empty()) out.Numbers("entropy", entropy.data(), entropy.size());
    out.Numbers("weights", weights.data(), weights.size());
    out.Numbers("degrees", degrees.data(), degrees.size());
    out.Ints("ranking", rankingNumbers);
    out.Ints("ranks", ranks);
    if (!sequenceLabels.empty() || !indicatorLabels.empty()) {
        out.Begin("labels");
        out.Texts("sequences", sequenceLabels);
        out.Texts("indicators", indicatorLabels);
        out.End();
    }
}

std::shared_ptr<const AnalysisResult> Result::Copy() const { return std::make_shared<Result>(*this); }

// The ranking, the weights and (unless left out) the coefficients.
ResultTables Result::Tables() const {
    ResultTable ranked;
    ranked.title = Caption(L"灰色关联度排序");
    ranked.headers = Headings(L"名次\t序列\t关联度");
    for (int p : ranking) {
        const std::size_t c = static_cast<std::size_t>(p);
        ranked.rows.push_back({TableCell::Count(ranks[c]), TableCell::Text(SequenceName(*this, compared[c])),
                               TableCell::Number(degrees[c])});
    }
    ranked.note = Caption(L"注：关联度为各指标关联系数按权重的加权和，名次相同者关联度相等");
    ResultTable weighed;
    weighed.title = Caption(entropy.empty() ? L"指标权重" : L"指标权重（熵权法）");
    weighed.headers = Headings(entropy.empty() ? L"指标\t权重 w" : L"指标\t熵值 e\t权重 w");
    for (int k = 0; k < positions; ++k) {
        std::vector<TableCell> row = {TableCell::Text(IndicatorName(*this, k))};
        if (!entropy.empty()) row.push_back(TableCell::Number(entropy[static_cast<std::size_t>(k)]));
        row.push_back(TableCell::Number(weights[static_cast<std::size_t>(k)]));
        weighed.rows.push_back(std::move(row));
    }
    ResultTables tables = {ranked, weighed};
    // The coefficients past the size a report lists by default are left to the JSON and the report.
    if (matricesLeftOut || static_cast<long long>(compared.size()) * positions > kFullReportCells) return tables;
    ResultTable coefficient;
    coefficient.title = Caption(L"灰色关联系数 ξ");
    coefficient.headers = Headings(L"序列");
    for (int k = 0; k < positions; ++k) coefficient.headers.push_back(TableUtf8(IndicatorName(*this, k)));
    for (std::size_t c = 0; c < compared.size(); ++c) {
        std::vector<TableCell> row = {TableCell::Text(SequenceName(*this, compared[c]))};
        for (int k = 0; k < positions; ++k) row.push_back(TableCell::Number(Coefficient(static_cast<int>(c), k)));
        coefficient.rows.push_back(std::move(row));
    }
    tables.push_back(std::move(coefficient));
    return tables;
}

}  // namespace gra
