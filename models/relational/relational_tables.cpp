// Tables of the relational pages' results (see relational_tables.h).
#include "relational_tables.h"

#include <cstdio>
#include <cstdlib>

namespace {

std::string Label(char letter, int label) { return std::string(1, letter) + "(" + std::to_string(label) + ")"; }

double ValueOf(const std::vector<double>& values, int label) {
    const std::size_t i = static_cast<std::size_t>(label - 1);
    return label >= 1 && i < values.size() ? values[i] : 0.0;
}

std::string Order(char letter, const std::vector<int>& labels) {
    std::string text;
    for (int label : labels) text += (text.empty() ? "" : " > ") + Label(letter, label);
    return text;
}

struct MatrixKind {
    const wchar_t* title;
    const char* symbol;
    const SuperiorityMatrix SuperiorityResult::*matrix;
};
const MatrixKind kMatrices[] = {{L"绝对关联矩阵", "ε", &SuperiorityResult::absolute},
                                {L"相对关联矩阵", "r", &SuperiorityResult::relative},
                                {L"综合关联矩阵", "Q", &SuperiorityResult::synthetic}};

}  // namespace

std::string NoteNumber(double value) {
    char buffer[40];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

ResultTables RelationalTables(const ModelEntry&, const ResultView& result) {
    const auto* p = std::get_if<const RelationalResult*>(&result);
    if (!p || !*p) return {};
    const RelationalResult& r = **p;
    ResultTable t;
    t.title = TableText(L"灰色关联度及其排序");
    t.headers = {TableText(L"排序"), TableText(L"比较序列"), TableText(L"关联度 R")};
    int rank = 0;
    for (int label : r.ranking)
        t.rows.push_back({TableCell::Count(++rank), TableCell::Text(Label('X', label)),
                          TableCell::Number(ValueOf(r.degrees, label))});
    t.note = TableText(L"注：分辨系数 ρ = ") + NoteNumber(r.rho);
    return {t};
}

ResultTables IncidenceTables(const ModelEntry&, const ResultView& result) {
    const auto* p = std::get_if<const IncidenceResult*>(&result);
    if (!p || !*p) return {};
    const IncidenceResult& r = **p;
    ResultTable t;
    t.title = TableText(L"绝对、相对与综合关联度");
    t.headers = {TableText(L"排序"), TableText(L"比较序列"), TableText(L"绝对关联度 ε"), TableText(L"相对关联度 r"),
                 TableText(L"综合关联度 θ")};
    int rank = 0;
    for (int label : r.ranking)
        t.rows.push_back({TableCell::Count(++rank), TableCell::Text(Label('X', label)),
                          TableCell::Number(ValueOf(r.absolute, label)), TableCell::Number(ValueOf(r.relative, label)),
                          TableCell::Number(ValueOf(r.synthetic, label))});
    t.note = TableText(L"注：θ = ρε + (1 − ρ)r，ρ = ") + NoteNumber(r.rho) + TableText(L"；按综合关联度排序");
    return {t};
}

ResultTables SuperiorityTables(const ModelEntry&, const ResultView& result) {
    const auto* p = std::get_if<const SuperiorityResult*>(&result);
    if (!p || !*p) return {};
    ResultTables tables;
    for (const MatrixKind& kind : kMatrices) {
        const SuperiorityMatrix& m = (*p)->*kind.matrix;
        ResultTable t;
        t.title = TableText(kind.title) + " " + kind.symbol;
        const std::size_t cols = m.matrix.empty() ? 0 : m.matrix[0].size();
        t.headers = {TableText(L"母序列")};
        for (std::size_t j = 0; j < cols; ++j) t.headers.push_back(Label('X', static_cast<int>(j) + 1));
        t.headers.push_back(TableText(L"行和"));
        std::vector<double> columnSums(cols, 0.0);
        for (std::size_t i = 0; i < m.matrix.size(); ++i) {
            std::vector<TableCell> row = {TableCell::Text(Label('Y', static_cast<int>(i) + 1))};
            double sum = 0.0;
            for (std::size_t j = 0; j < cols; ++j) {
                row.push_back(TableCell::Number(m.matrix[i][j]));
                sum += m.matrix[i][j];
                columnSums[j] += m.matrix[i][j];
            }
            row.push_back(TableCell::Number(sum));
            t.rows.push_back(std::move(row));
        }
        std::vector<TableCell> sums = {TableCell::Text(TableText(L"列和"))};
        for (double s : columnSums) sums.push_back(TableCell::Number(s));
        sums.push_back(TableCell::Text(std::string()));
        t.rows.push_back(std::move(sums));
        t.note = TableText(L"注：ρ = ") + NoteNumber((*p)->rho) + TableText(L"；行和排序 ") + Order('Y', m.rowRanking) +
                 TableText(L"，列和排序 ") + Order('X', m.columnRanking);
        tables.push_back(std::move(t));
    }
    return tables;
}
