// The numbers one model run computed, kept by the model unit after a run
// that handed over its report: the values the report prints, from the same
// arithmetic, for the command-line tool's data output and the checks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "result_table.h"

// GM(1,1), Verhulst and GM(1,N): the parameters, the series as the error
// table compares them (times 1 ... n) and the forecasts.
struct ForecastResult {
    double a = 0.0;
    std::vector<double> b;         // GM(1,1) and Verhulst: one value; GM(1,N): b2 ... bN
    std::vector<double> actual;    // the error table's actual values, times 1 ... n
    std::vector<double> fitted;    // its simulated values, times 1 ... n
    std::vector<double> forecast;  // the forecasts in order
    // Further named parameters of a model beyond a and b (e.g. a power or a
    // second coefficient), in the order its report gives them; empty for the
    // page models.
    std::vector<std::pair<std::string, double>> parameters;

    void Clear() {
        a = 0.0;
        b.clear();
        actual.clear();
        fitted.clear();
        forecast.clear();
        parameters.clear();
    }
};

// The grey relational degree page: one degree per comparison sequence.
struct RelationalResult {
    double rho = 0.0;
    std::vector<double> degrees;  // in sequence order
    std::vector<int> ranking;     // 1-based sequence labels in the report's order
};

// The absolute, relative and synthetic degree page.
struct IncidenceResult {
    double rho = 0.0;
    std::vector<double> absolute, relative, synthetic;  // per comparison sequence
    std::vector<int> ranking;                           // by the synthetic degree
};

// One relational matrix of the superiority page with the rankings of its sums.
struct SuperiorityMatrix {
    std::vector<std::vector<double>> matrix;  // rows = mother sequences
    std::vector<int> rowRanking;              // 1-based mother labels (Y)
    std::vector<int> columnRanking;           // 1-based child labels (X)
};

struct SuperiorityResult {
    double rho = 0.0;
    SuperiorityMatrix absolute, relative, synthetic;
};

// The named values of a whole-table analysis's result, handed out in the
// order its JSON object lists them (see AnalysisResult).
class ResultFields {
public:
    virtual ~ResultFields() = default;
    virtual void Number(const char* name, double value) = 0;
    virtual void Numbers(const char* name, const double* values, std::size_t count) = 0;
    // A matrix of `rows` x `cols` numbers, row-major.
    virtual void Rows(const char* name, const double* values, std::size_t rows, std::size_t cols) = 0;
    virtual void Ints(const char* name, const std::vector<int>& values) = 0;
    virtual void Texts(const char* name, const std::vector<std::wstring>& values) = 0;
    virtual void Text(const char* name, const std::wstring& value) = 0;
    // The fields between Begin and End form one nested object.
    virtual void Begin(const char* name) = 0;
    virtual void End() = 0;
    // The objects (Begin) or lists between BeginList and EndList form one
    // list; its items have no name (null).
    virtual void BeginList(const char* name) = 0;
    virtual void EndList() = 0;
};

// The result of a whole-table analysis (models/common/analysis.h): the
// analysis's own typed struct derives from this and lists its fields.
class AnalysisResult {
public:
    virtual ~AnalysisResult() = default;
    virtual void Fields(ResultFields& out) const = 0;
    virtual std::shared_ptr<const AnalysisResult> Copy() const = 0;
    // Its result tables, unnumbered (TablesOf numbers them).
    virtual ResultTables Tables() const = 0;
};

// A model's last result as it hands it out: one pointer to the model's own
// typed result, or nothing for a model (or page) without one.
using ResultView = std::variant<std::monostate, const ForecastResult*, const RelationalResult*, const IncidenceResult*,
                                const SuperiorityResult*, const AnalysisResult*>;

// A copy of a result, kept after the model has moved on.
using ResultCopy = std::variant<std::monostate, ForecastResult, RelationalResult, IncidenceResult, SuperiorityResult,
                                std::shared_ptr<const AnalysisResult>>;
ResultCopy CopyResult(const ResultView& view);
// A view of a kept copy (valid while the copy lives).
ResultView ViewOf(const ResultCopy& copy);

// The forecasting result in `view`, or null.
inline const ForecastResult* AsForecast(const ResultView& view) {
    const auto* p = std::get_if<const ForecastResult*>(&view);
    return p ? *p : nullptr;
}

// False when the result holds an infinite or NaN number (the numbers-only
// runs compose no report text in which it would show).
bool ResultIsFinite(const ResultView& view);
bool ForecastIsFinite(const ForecastResult& result);

// The tables of a whole-table analysis's result: what its row's `tables` points at.
struct ModelEntry;
ResultTables AnalysisTables(const ModelEntry& row, const ResultView& result);
