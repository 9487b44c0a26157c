// The error table and the checks table of a forecasting result (see forecast_tables.h).
#include "forecast_tables.h"

#include <cmath>

#include "accuracy_checks.h"

namespace {

const wchar_t kNotAvailable[] = L"无法计算";

TableCell FigureCell(const Figure& v, double scale = 1.0) {
    return v ? TableCell::Number(*v * scale) : TableCell::Text(TableText(kNotAvailable));
}

TableCell LevelCell(const std::optional<int>& level) {
    return level ? TableCell::Text(std::wstring(CheckLevelName(*level))) : TableCell::Text(std::string());
}

ResultTable ErrorTable(const ModelEntry& row, const ForecastResult& r) {
    ResultTable t;
    t.title = TableTitle(row.title, L"误差检验");
    t.headers = {TableText(L"序号"), TableText(L"实际数据"), TableText(L"模拟数据"), TableText(L"残差"),
                 TableText(L"相对误差/%")};
    const std::size_t n = std::min(r.actual.size(), r.fitted.size());
    for (std::size_t k = 1; k < n; ++k) {
        const double residual = r.actual[k] - r.fitted[k];
        t.rows.push_back({TableCell::Count(static_cast<long long>(k) + 1), TableCell::Number(r.actual[k]),
                          TableCell::Number(r.fitted[k]), TableCell::Number(residual),
                          TableCell::Number(std::fabs(residual) / r.actual[k] * 100)});
    }
    t.note = TableText(L"注：残差 = 实际数据 − 模拟数据，相对误差 = |残差| / 实际数据 × 100%");
    return t;
}

ResultTable ChecksTable(const ModelEntry& row, const AccuracyChecks& c) {
    ResultTable t;
    t.title = TableTitle(row.title, L"精度检验");
    t.headers = {TableText(L"检验指标"), TableText(L"数值"), TableText(L"精度等级")};
    auto add = [&t](const wchar_t* name, TableCell value, TableCell level) {
        t.rows.push_back({TableCell::Text(TableText(name)), std::move(value), std::move(level)});
    };
    const TableCell none = TableCell::Text(std::string());
    if (c.classRatio) {
        const ClassRatioCheck& r = *c.classRatio;
        add(L"级比可容覆盖区间下限", TableCell::Number(r.lower), none);
        add(L"级比可容覆盖区间上限", TableCell::Number(r.upper), none);
        add(L"级比检验", TableCell::Text(TableText(r.pass ? L"通过" : L"未通过")), none);
        if (!r.pass)
            add(L"平移变换常数 c", r.shift ? TableCell::Count(*r.shift) : TableCell::Text(TableText(kNotAvailable)),
                none);
    }
    add(L"平均相对误差 Δ̄/%", FigureCell(c.meanRelativeError, 100), LevelCell(c.levels.relativeError));
    add(L"平均绝对误差 MAE", FigureCell(c.mae), none);
    add(L"均方根误差 RMSE", FigureCell(c.rmse), none);
    add(L"实际数据标准差 S1", FigureCell(c.s1), none);
    add(L"残差标准差 S2", FigureCell(c.s2), none);
    add(L"后验差比值 C", FigureCell(c.c), LevelCell(c.levels.c));
    add(L"小误差概率 P", FigureCell(c.p), LevelCell(c.levels.p));
    add(L"绝对关联度", FigureCell(c.incidence), LevelCell(c.levels.incidence));
    add(L"总精度等级", none, c.level ? LevelCell(c.level) : TableCell::Text(TableText(kNotAvailable)));
    t.note = TableText(L"注：总精度等级取各指标中最差的等级，无法计算的指标不参与");
    return t;
}

}  // namespace

ResultTables ForecastTables(const ModelEntry& row, const ResultView& result) {
    const ForecastResult* r = AsForecast(result);
    if (!r) return {};
    return {ErrorTable(row, *r), ChecksTable(row, ComputeAccuracyChecks(r->actual, r->fitted, row.classRatio))};
}
