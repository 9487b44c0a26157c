// Tests of the result tables: every registry row makes tables from its
// typed result, the numbers equal the report's (GM(1,1) on the textbook
// series of the reference run gm11-textbook), captions are numbered, and the
// number text and titles read as a paper prints them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compare_tables.h"
#include "model_compare.h"
#include "model_list.h"
#include "series_run.h"

namespace {

const std::vector<double> kSeries = {2.874, 3.278, 3.337, 3.390, 3.679};

std::vector<std::string> Column(const ResultTable& t, std::size_t c, int decimals = 6) {
    std::vector<std::string> texts;
    for (const auto& row : t.rows) texts.push_back(CellText(row.at(c), decimals));
    return texts;
}

// Every row as long as the headers, every number finite.
void ExpectWellFormed(const ResultTables& tables) {
    ASSERT_FALSE(tables.empty());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const ResultTable& t = tables[i];
        SCOPED_TRACE(t.Caption());
        EXPECT_EQ(t.number, static_cast<int>(i) + 1);
        EXPECT_EQ(t.Caption().rfind("表 " + std::to_string(i + 1) + " ", 0), 0u);
        EXPECT_FALSE(t.headers.empty());
        for (const auto& row : t.rows) {
            EXPECT_EQ(row.size(), t.headers.size());
            for (const TableCell& cell : row) {
                if (cell.IsNumber()) {
                    EXPECT_TRUE(std::isfinite(cell.value));
                }
            }
        }
    }
}

TEST(ResultTables, EveryRowHasTablesAndEverySingleSeriesModelMakesThem) {
    for (const ModelEntry* row : AllModels()) {
        SCOPED_TRACE(row->cliName);
        EXPECT_NE(row->tables, nullptr) << "a row without tables exports nothing";
        // A result of another kind gives no tables, and no crash.
        EXPECT_TRUE(TablesOf(*row, ResultView()).empty());
        if (!row->series) continue;
        const SeriesRun run = RunSeriesModel(*row->series, {1.0, 1.9, 3.1, 4.2, 5.0, 6.3, 7.1}, SeriesOptions());
        if (!run.Ok()) continue;  // a model refusing this series (a refusal of its own) is tested elsewhere
        ForecastResult forecast;
        forecast.actual = run.actual;
        forecast.fitted = run.fitted;
        const ResultTables tables = TablesOf(*row, &forecast);
        ExpectWellFormed(tables);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0].rows.size(), run.actual.size() - 1);
        EXPECT_NE(tables[0].title.find("误差检验"), std::string::npos);
        EXPECT_NE(tables[1].title.find("精度检验"), std::string::npos);
    }
}

TEST(ResultTables, Gm11ErrorTableAndChecksEqualTheReport) {
    const ModelEntry& row = *FindModel("gm11");
    const SeriesRun run = RunSeriesModel(*row.series, kSeries, SeriesOptions());
    ASSERT_TRUE(run.Ok());
    ForecastResult r;
    r.actual = run.actual;
    r.fitted = run.fitted;
    const ResultTables tables = TablesOf(row, &r);
    ExpectWellFormed(tables);
    const ResultTable& errors = tables.at(0);
    EXPECT_EQ(errors.Caption(), "表 1 GM(1,1) 模型误差检验");
    EXPECT_EQ(errors.headers, (std::vector<std::string>{"序号", "实际数据", "模拟数据", "残差", "相对误差/%"}));
    // The report's 第六步：检验误差 of the reference run gm11-textbook.
    EXPECT_EQ(Column(errors, 0), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_EQ(Column(errors, 2), (std::vector<std::string>{"3.232039", "3.354550", "3.481704", "3.613679"}));
    EXPECT_EQ(Column(errors, 3), (std::vector<std::string>{"0.045961", "-0.017550", "-0.091704", "0.065321"}));
    EXPECT_EQ(Column(errors, 4, 4), (std::vector<std::string>{"1.4021", "0.5259", "2.7051", "1.7755"}));

    const ResultTable& checks = tables.at(1);
    EXPECT_EQ(checks.Caption(), "表 2 GM(1,1) 模型精度检验");
    const AccuracyChecks c = ComputeAccuracyChecks(r.actual, r.fitted, true);
    ASSERT_FALSE(checks.rows.empty());
    EXPECT_EQ(checks.rows.front()[0].text, "级比可容覆盖区间下限");
    EXPECT_EQ(checks.rows.back()[0].text, "总精度等级");
    EXPECT_EQ(checks.rows.back()[2].text, CString(CheckLevelName(*c.level)).ToUtf8());
    bool sawC = false;
    for (const auto& cells : checks.rows)
        if (cells[0].text == "后验差比值 C") {
            sawC = true;
            EXPECT_DOUBLE_EQ(cells[1].value, *c.c);
        }
    EXPECT_TRUE(sawC);
}

TEST(ResultTables, RelationalPagesInRankOrder) {
    RelationalResult relational{.rho = 0.5, .degrees = {0.666667, 0.9, 0.7}, .ranking = {2, 3, 1}};
    const ResultTables r = TablesOf(*FindModel("relational"), &relational);
    ExpectWellFormed(r);
    EXPECT_EQ(Column(r[0], 1), (std::vector<std::string>{"X(2)", "X(3)", "X(1)"}));
    EXPECT_EQ(Column(r[0], 2), (std::vector<std::string>{"0.900000", "0.700000", "0.666667"}));
    EXPECT_EQ(r[0].note, "注：分辨系数 ρ = 0.5");

    IncidenceResult incidence{
        .rho = 0.25, .absolute = {0.9, 0.8}, .relative = {0.7, 0.95}, .synthetic = {0.75, 0.9125}, .ranking = {2, 1}};
    const ResultTables i = TablesOf(*FindModel("incidence"), &incidence);
    ExpectWellFormed(i);
    EXPECT_EQ(Column(i[0], 4, 4), (std::vector<std::string>{"0.9125", "0.7500"}));

    SuperiorityResult superiority;
    superiority.rho = 0.5;
    superiority.absolute = {.matrix = {{0.5, 0.25}, {0.125, 1.0}}, .rowRanking = {2, 1}, .columnRanking = {2, 1}};
    superiority.relative = superiority.synthetic = superiority.absolute;
    const ResultTables s = TablesOf(*FindModel("superiority"), &superiority);
    ExpectWellFormed(s);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].headers, (std::vector<std::string>{"母序列", "X(1)", "X(2)", "行和"}));
    // Row sums in the last column, column sums in the last row.
    EXPECT_EQ(Column(s[0], 3, 3), (std::vector<std::string>{"0.750", "1.125", ""}));
    EXPECT_EQ(CellText(s[0].rows.back()[1], 3), "0.625");
    EXPECT_NE(s[0].note.find("Y(2) > Y(1)"), std::string::npos);
}

TEST(ResultTables, WholeTableAnalysesFromTheirResults) {
    const ModelEntry& gra = *FindModel("gra");
    AnalysisRun run;
    AnalysisArgs labels;
    labels.given = {{"--labels", ""}};
    gra.analysis->run(labels, L"\t质量\t成本\n甲\t1\t2\n乙\t2\t2\n丙\t3\t1\n", run);
    ASSERT_EQ(run.outcome, AnalysisOutcome::Done) << CString(run.message).ToUtf8();
    const ResultTables g = TablesOf(gra, run.result.get());
    ExpectWellFormed(g);
    ASSERT_EQ(g.size(), 3u);  // ranking, weights, coefficients
    EXPECT_EQ(g[0].headers, (std::vector<std::string>{"名次", "序列", "关联度"}));
    EXPECT_EQ(g[0].rows.size(), 2u);  // the reference 甲 is not ranked
    EXPECT_EQ(Column(g[1], 0), (std::vector<std::string>{"质量", "成本"}));
    EXPECT_EQ(g[2].headers, (std::vector<std::string>{"序列", "质量", "成本"}));

    const ModelEntry& clustering = *FindModel("cluster");
    AnalysisRun clustered;
    AnalysisArgs functions;
    functions.secondTable = L"优\t5,10,-,-\t6,10,-,-\n差\t-,-,2,5\t-,-,3,6\n";
    clustering.analysis->run(functions, L"12\t8\n1\t2\n", clustered);
    ASSERT_EQ(clustered.outcome, AnalysisOutcome::Done) << CString(clustered.message).ToUtf8();
    const ResultTables c = TablesOf(clustering, clustered.result.get());
    ExpectWellFormed(c);
    EXPECT_EQ(c[0].headers, (std::vector<std::string>{"对象", "σ 优", "σ 差", "δ 优", "δ 差", "灰类"}));
    EXPECT_EQ(Column(c[0], 5), (std::vector<std::string>{"优", "差"}));
}

TEST(ResultTables, CompareRanksBestFirstWithTheFailedAfter) {
    SeriesOptions options;
    options.holdout = 2;
    options.models = {"gm11", "dgm11", "verhulst-ago"};
    const CompareResult r = CompareModels({2.874, 3.278, 3.337, 3.390, 3.679, 3.8, 3.95}, options);
    ASSERT_TRUE(r.Ok());
    const ResultTables tables = CompareTables(r);
    ExpectWellFormed(tables);
    const ResultTable& t = tables[0];
    ASSERT_EQ(t.rows.size(), 3u);
    int previous = 0;
    for (const auto& row : t.rows) {
        if (!row[0].IsNumber()) continue;
        EXPECT_GT(row[0].value, previous);
        previous = static_cast<int>(row[0].value);
    }
    EXPECT_NE(t.note.find("留出最后 2 个数据"), std::string::npos);
}

TEST(ResultTables, NumberTextAndTitles) {
    struct Case {
        TableCell cell;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {TableCell::Number(3.14159), 4, "3.1416"},
        {TableCell::Number(3.14159), 0, "3"},
        {TableCell::Number(2.5, 2), 6, "2.50"},  // its own decimals win
        {TableCell::Count(12), 4, "12"},
        {TableCell::Number(-0.00001), 4, "0.0000"},  // no "-0"
        {TableCell::Number(-1.5), 1, "-1.5"},
        {TableCell::Number(1.0), 99, "1.000000000000000"},  // at most kMaxDecimals
        {TableCell::Text(std::string("文字")), 4, "文字"},
    };
    for (const Case& c : cases) EXPECT_EQ(CellText(c.cell, c.decimals), c.text);

    EXPECT_EQ(TableTitle(L"GM(1,1)模型", L"误差检验"), "GM(1,1) 模型误差检验");
    EXPECT_EQ(TableTitle(L"分数阶FGM(1,1)模型", L"精度检验"), "分数阶 FGM(1,1) 模型精度检验");
    EXPECT_EQ(TableTitle(L"灰色Verhulst模型（原始序列）", L"误差检验"), "灰色 Verhulst 模型（原始序列）误差检验");
    EXPECT_EQ(TableTitle(L"NGM(1,1,k,c)模型", L""), "NGM(1,1,k,c) 模型");
}

}  // namespace
