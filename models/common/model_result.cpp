// Copies of a model's typed result, and whether every number in it is finite.
#include "model_result.h"

#include <cmath>
#include <type_traits>

#include "model_registry.h"

namespace {

bool AllFinite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool MatrixFinite(const SuperiorityMatrix& m) {
    for (const std::vector<double>& row : m.matrix)
        if (!AllFinite(row)) return false;
    return true;
}

// Whether every number an analysis's result lists is finite.
class FiniteCheck : public ResultFields {
public:
    bool finite = true;
    void Number(const char*, double value) override { finite = finite && std::isfinite(value); }
    void Numbers(const char*, const double* values, std::size_t count) override {
        for (std::size_t i = 0; i < count; ++i) Number(nullptr, values[i]);
    }
    void Rows(const char*, const double* values, std::size_t rows, std::size_t cols) override {
        Numbers(nullptr, values, rows * cols);
    }
    void Ints(const char*, const std::vector<int>&) override {}
    void Texts(const char*, const std::vector<std::wstring>&) override {}
    void Text(const char*, const std::wstring&) override {}
    void Begin(const char*) override {}
    void End() override {}
    void BeginList(const char*) override {}
    void EndList() override {}
};

bool IsFinite(std::monostate) { return true; }
bool IsFinite(const AnalysisResult* r) {
    FiniteCheck check;
    r->Fields(check);
    return check.finite;
}
bool IsFinite(const ForecastResult* r) { return ForecastIsFinite(*r); }
bool IsFinite(const RelationalResult* r) { return std::isfinite(r->rho) && AllFinite(r->degrees); }
bool IsFinite(const IncidenceResult* r) {
    return std::isfinite(r->rho) && AllFinite(r->absolute) && AllFinite(r->relative) && AllFinite(r->synthetic);
}
bool IsFinite(const SuperiorityResult* r) {
    return std::isfinite(r->rho) && MatrixFinite(r->absolute) && MatrixFinite(r->relative) &&
           MatrixFinite(r->synthetic);
}

}  // namespace

bool ForecastIsFinite(const ForecastResult& r) {
    for (const auto& parameter : r.parameters)
        if (!std::isfinite(parameter.second)) return false;
    return std::isfinite(r.a) && AllFinite(r.b) && AllFinite(r.actual) && AllFinite(r.fitted) && AllFinite(r.forecast);
}

bool ResultIsFinite(const ResultView& view) {
    return std::visit([](const auto& r) { return IsFinite(r); }, view);
}

ResultCopy CopyResult(const ResultView& view) {
    return std::visit(
        [](const auto& r) -> ResultCopy {
            using View = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<View, std::monostate>) return std::monostate{};
            else if constexpr (std::is_same_v<View, const AnalysisResult*>) return r->Copy();
            else return *r;
        },
        view);
}

ResultView ViewOf(const ResultCopy& copy) {
    return std::visit(
        [](const auto& r) -> ResultView {
            using Copy = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<Copy, std::monostate>) return std::monostate{};
            else if constexpr (std::is_same_v<Copy, std::shared_ptr<const AnalysisResult>>) return r.get();
            else return &r;
        },
        copy);
}

ResultTables AnalysisTables(const ModelEntry&, const ResultView& result) {
    const auto* r = std::get_if<const AnalysisResult*>(&result);
    return r && *r ? (*r)->Tables() : ResultTables();
}

ResultTables TablesOf(const ModelEntry& row, const ResultView& result) {
    ResultTables tables = row.tables ? row.tables(row, result) : ResultTables();
    NumberTables(tables);
    return tables;
}
