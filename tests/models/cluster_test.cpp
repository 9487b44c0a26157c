// Tests of the grey clustering evaluation: each kind of whitenization weight
// function at and between its turning points, the critical values, variable
// and fixed weights on a 3 x 3 x 3 case worked by hand (no published worked
// example with its whole data could be found to cite), ties and objects
// without a class, the refusals, and what the report lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cluster_analysis.h"
#include "cluster_table.h"
#include "cstring.h"

namespace {

std::string Utf8(const std::wstring& s) { return CString(s).ToUtf8(); }

cluster::Function Points(const std::wstring& cell) {
    cluster::Function f;
    std::wstring why;
    EXPECT_TRUE(cluster::ParsePoints(cell, f, why)) << Utf8(why);
    return f;
}

// Parses both tables and runs the analysis; the message when one refuses.
struct Clustered {
    cluster::Table table;
    cluster::Functions functions;
    cluster::Options options;
    cluster::Result result;
    std::wstring message;
    bool ok = false;

    Clustered(const std::wstring& tableText, const std::wstring& functionsText, cluster::Options o = {},
              bool labels = false)
        : options(std::move(o)) {
        ok = cluster::ParseTable(tableText, labels, table, message) &&
             cluster::ParseFunctions(functionsText, table, functions, message) &&
             cluster::Analyse(table, functions, options, result, message);
    }
};

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double tol = 1e-12) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tol) << "at " << i;
}

TEST(ClusterFunctions, EachKindAtAndBetweenItsTurningPoints) {
    struct Case {
        const wchar_t* points;
        cluster::Kind kind;
        double lambda;
        std::vector<std::pair<double, double>> values;  // x, f(x)
    };
    using K = cluster::Kind;
    const Case cases[] = {
        {.points = L"2,4,6,10",
         .kind = K::Typical,
         .lambda = 5,
         .values = {{0, 0}, {2, 0}, {3, 0.5}, {4, 1}, {5, 1}, {6, 1}, {8, 0.5}, {10, 0}, {11, 0}}},
        {.points = L"[1, 3, 3, 5]",
         .kind = K::Typical,
         .lambda = 3,
         .values = {{1, 0}, {2, 0.5}, {3, 1}, {4, 0.5}, {5, 0}}},
        {.points = L"-,-,3,6", .kind = K::Lower, .lambda = 3, .values = {{0, 1}, {3, 1}, {4.5, 0.5}, {6, 0}, {7, 0}}},
        {.points = L"-,-,0,4", .kind = K::Lower, .lambda = 0, .values = {{0, 1}, {1, 0.75}, {4, 0}}},
        {.points = L"0,5,-,10",
         .kind = K::Moderate,
         .lambda = 5,
         .values = {{0, 0}, {2.5, 0.5}, {5, 1}, {7.5, 0.5}, {10, 0}, {12, 0}}},
        {.points = L"2，4，－，8", .kind = K::Moderate, .lambda = 4, .values = {{1, 0}, {2, 0}, {3, 0.5}, {6, 0.5}}},
        {.points = L"6,10,-,-",
         .kind = K::Upper,
         .lambda = 10,
         .values = {{0, 0}, {6, 0}, {8, 0.5}, {10, 1}, {1e9, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf8(c.points));
        const cluster::Function f = Points(c.points);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_DOUBLE_EQ(f.Lambda(), c.lambda);
        for (const auto& [x, y] : c.values) EXPECT_DOUBLE_EQ(f(x), y) << "x=" << x;
    }
}

// Three objects, three indicators, three classes, worked by hand:
//   优: upper [5,10,-,-] [6,10,-,-] [10,20,-,-]   λ = 10, 10, 20  η = .25 .25 .5
//   中: moderate [0,5,-,10], typical [2,4,6,10], moderate [0,10,-,20]
//                                                 λ = 5, 5, 10    η = .25 .25 .5
//   差: lower [-,-,2,5] [-,-,3,6] [-,-,5,10]      λ = 2, 3, 5     η = .2 .3 .5
// A = (12, 8, 15): f 优 = 1, .5, .5 -> σ .625; f 中 = 0, .5, .5 -> .375; f 差 = 0 -> 0.
// B = (4, 5, 8): f 优 = 0; f 中 = .8, 1, .8 -> .85; f 差 = 1/3, 1/3, .4 -> .5/3 + .2.
// C = (1, 2, 4): f 优 = 0; f 中 = .2, 0, .4 -> .25; f 差 = 1, 1, 1 -> 1.
const wchar_t* const kTable = L"12\t8\t15\n4\t5\t8\n1\t2\t4\n";
const wchar_t* const kFunctions =
    L"优\t5,10,-,-\t6,10,-,-\t10,20,-,-\n"
    L"中\t0,5,-,10\t2,4,6,10\t[0,10,-,20]\n"
    L"差\t-,-,2,5\t-,-,3,6\t-,-,5,10\n";

TEST(ClusterAnalysis, VariableWeightsWorkedByHand) {
    const Clustered run(kTable, kFunctions);
    ASSERT_TRUE(run.ok) << Utf8(run.message);
    const cluster::Result& r = run.result;
    ExpectNear(r.lambda, {10, 10, 20, 5, 5, 10, 2, 3, 5});
    ExpectNear(r.weights, {.25, .25, .5, .25, .25, .5, .2, .3, .5});
    const double b3 = 0.5 / 3 + 0.2;
    ExpectNear(r.coefficients, {.625, .375, 0, 0, .85, b3, 0, .25, 1});
    ExpectNear(r.normalized, {.625, .375, 0, 0, .85 / (.85 + b3), b3 / (.85 + b3), 0, .2, .8});
    EXPECT_EQ(r.classes, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(r.weightsScaled);
}

TEST(ClusterAnalysis, FixedWeightsAreScaledToSumToOne) {
    // w = (2, 1, 1) -> η = (.5, .25, .25) for every class.
    cluster::Options o{.fixed = true, .weights = {2, 1, 1}};
    const Clustered run(kTable, kFunctions, o);
    ASSERT_TRUE(run.ok) << Utf8(run.message);
    EXPECT_TRUE(run.result.weightsScaled);
    ExpectNear(run.result.weights, {.5, .25, .25, .5, .25, .25, .5, .25, .25});
    ExpectNear(run.result.coefficients, {.75, .25, 0, 0, .85, .35, 0, .2, 1});
    EXPECT_EQ(run.result.classes, (std::vector<int>{1, 2, 3}));
    const std::wstring report = cluster::Report(run.table, run.functions, run.options, run.result);
    EXPECT_NE(report.find(L"已按其和归一化"), std::wstring::npos);

    o.weights = {0.5, 0.25, 0.25};
    const Clustered unscaled(kTable, kFunctions, o);
    ASSERT_TRUE(unscaled.ok);
    EXPECT_FALSE(unscaled.result.weightsScaled);
    EXPECT_EQ(cluster::Report(unscaled.table, unscaled.functions, o, unscaled.result).find(L"已按其和归一化"),
              std::wstring::npos);
}

TEST(ClusterAnalysis, TiesNameEveryClassAndObjectsNoFunctionReachesHaveNone) {
    // x = 5 is 0.5 in both classes (λ 8 and 2, so η = 1 in each); x = 0 only
    // in the lower one; 20 in none of the moderate ones.
    const Clustered tie(L"5\n0\n", L"高\t2,8,-,-\n低\t-,-,2,8\n");
    ASSERT_TRUE(tie.ok) << Utf8(tie.message);
    EXPECT_EQ(tie.result.classes, (std::vector<int>{1, 2}));
    EXPECT_EQ(cluster::TopClasses(tie.result, 0), (std::vector<int>{0, 1}));
    const std::wstring report = cluster::Report(tie.table, tie.functions, tie.options, tie.result);
    EXPECT_NE(report.find(L"\r\n1\t高、低\t0.500000\t(并列，计入第一个)"), std::wstring::npos);

    const Clustered none(L"20\n3.5\n", L"甲\t0,2,-,4\n乙\t2,4,-,6\n");
    ASSERT_TRUE(none.ok) << Utf8(none.message);
    EXPECT_EQ(none.result.classes, (std::vector<int>{0, 2}));
    EXPECT_TRUE(cluster::TopClasses(none.result, 0).empty());
    EXPECT_TRUE(std::isnan(none.result.Delta(0, 0)) && std::isnan(none.result.Delta(0, 1)));
    const std::wstring noneReport = cluster::Report(none.table, none.functions, none.options, none.result);
    EXPECT_NE(noneReport.find(L"不属于任何灰类"), std::wstring::npos);
    EXPECT_NE(noneReport.find(L"δ(1)：各灰类的聚类系数都为 0"), std::wstring::npos);
}

TEST(ClusterAnalysis, RefusalsNameTheClassAndIndicatorOrTheCell) {
    struct Case {
        const char* name;
        const wchar_t* table;
        const wchar_t* functions;
        cluster::Options options;
        bool labels;
        const wchar_t* message;
    };
    const wchar_t* const two = L"好\t0,1,-,-\t0,1,-,-\n";
    const Case cases[] = {
        {"typical out of order",
         L"1\t2\n",
         L"好\t0,1,-,-\t3,2,4,5\n",
         {},
         false,
         L"灰类 好、指标 2 的转折点 3,2,4,5 不是递增的(典型白化权函数须满足 x1<x2≤x3<x4)，请重新输入！"},
        {"moderate with x2 = x4", L"1\n", L"好\t0,1,-,1\n", {}, false, L"须满足 x1<x2<x4"},
        {"lower with x3 = x4", L"1\n", L"好\t-,-,2,2\n", {}, false, L"须满足 x3<x4"},
        {"upper with x1 = x2", L"1\n", L"好\t1,1,-,-\n", {}, false, L"须满足 x1<x2"},
        {"impossible set of points", L"1\n", L"好\t-,1,-,-\n", {}, false, L"不是一种白化权函数"},
        {"three points", L"1\n", L"好\t1,2,3\n", {}, false, L"灰类 好、指标 1 的转折点 1,2,3 不是 4 个"},
        {"a point not a number", L"1\n", L"好\t1,x,-,-\n", {}, false, L"的第 2 个转折点 x 不是数字"},
        {"a negative point", L"1\n", L"好\t-1,1,-,-\n", {}, false, L"有负数"},
        {"named by the labels",
         L"\t产量\t质量\nA\t1\t2\n",
         L"好\t0,1,-,-\t1,0,-,-\n",
         {},
         true,
         L"灰类 好、指标 质量 的转折点 1,0,-,-"},
        {"a long name cut short",
         L"1\n",
         L"abcdefghijklmnopqrstuvwxyz0123456789\t1,0,-,-\n",
         {},
         false,
         L"灰类 abcdefghijklmnopqrstuvw…、指标 1 的转折点 1,0,-,-"},
        {"fewer indicators",
         L"1\t2\t3\n",
         two,
         {},
         false,
         L"灰类 好 有 2 个指标的白化权函数，表格有 3 个指标，两者必须一致，请重新输入！"},
        {"a missing function", L"1\t2\n", L"好\t\t0,1,-,-\n", {}, false, L"灰类 好、指标 1 没有白化权函数的转折点"},
        {"no classes", L"1\n", L"\n\n", {}, false, L"白化权函数表中没有灰类"},
        {"negative cell",
         L"\tx\ty\nA\t1\t-2\n",
         two,
         {},
         true,
         L"表格第2行,第3列是负数，灰色聚类的指标值不能为负数，请重新输入！"},
        {"non-numeric cell", L"1\tabc\n", two, {}, false, L"表格第1行,第2列不是数字，请重新输入！"},
        {"empty table", L"", two, {}, false, L"表格中没有数据"},
        {"wrong weight count",
         L"1\t2\n",
         two,
         {.fixed = true, .weights = {1}},
         false,
         L"权重的个数(1)与指标的个数(2)不一致，请重新输入！"},
        {"negative weight", L"1\t2\n", two, {.fixed = true, .weights = {1, -1}}, false, L"权重不能为负数"},
        {"zero weights", L"1\t2\n", two, {.fixed = true, .weights = {0, 0}}, false, L"权重之和不能为 0"},
        {"critical values summing to 0",
         L"1\t2\n",
         L"好\t0,1,-,-\t1,2,-,-\n差\t-,-,0,1\t-,-,0,2\n",
         {},
         false,
         L"灰类 差 的各临界值之和为 0，无法确定变权聚类的权重"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clustered run(c.table, c.functions, c.options, c.labels);
        EXPECT_FALSE(run.ok);
        EXPECT_NE(run.message.find(c.message), std::wstring::npos) << Utf8(run.message);
    }
    // The same zero sum is fine under fixed weights.
    EXPECT_TRUE(Clustered(L"1\t2\n", L"差\t-,-,0,1\t-,-,0,2\n", {.fixed = true, .weights = {1, 1}}).ok);
}

TEST(ClusterReport, ListsEveryStepAndLeavesOutLongFunctionValues) {
    const Clustered run(kTable, kFunctions);
    ASSERT_TRUE(run.ok);
    const std::wstring report = cluster::Report(run.table, run.functions, run.options, run.result);
    for (const wchar_t* piece :
         {L"f(2,中)=典型白化权函数 [2,4,6,10]  \tλ(2,中)=5.000000",
          L"η(j,差)=(\t0.200000, \t0.300000, \t0.500000  \t) ", L"f(j,优)=(\t1.000000, \t0.500000, \t0.500000  \t) ",
          L"σ(2)=(\t0.000000, \t0.850000, \t0.366667  \t) ", L"δ(3)=(\t0.000000, \t0.200000, \t0.800000  \t) ",
          L"\r\n3\t差\t1.000000", L"优：\t1 个"})
        EXPECT_NE(report.find(piece), std::wstring::npos) << Utf8(piece);

    // 10,000 objects x 10 indicators: 100,000 function values with one class
    // are listed, 200,000 with two only in the full report.
    std::wstring big, one = L"甲", two;
    for (int j = 0; j < 10; ++j) one += L"\t0,1,-,-";
    two = one + L"\n" + one;
    for (int i = 0; i < 10000; ++i) big += L"1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
    const Clustered listed(big, one);
    ASSERT_TRUE(listed.ok) << Utf8(listed.message);
    EXPECT_NE(
        cluster::Report(listed.table, listed.functions, listed.options, listed.result).find(L"对象 10000：\r\nf(j,甲)"),
        std::wstring::npos);
    const Clustered large(big, two);
    ASSERT_TRUE(large.ok) << Utf8(large.message);
    const std::wstring brief = cluster::Report(large.table, large.functions, large.options, large.result);
    EXPECT_NE(brief.find(L"共 200000 个白化权函数值，多于 100000 个，此处略去"), std::wstring::npos);
    EXPECT_EQ(brief.find(L"f(j,甲)"), std::wstring::npos);
    const std::wstring full = cluster::Report(large.table, large.functions, large.options, large.result, true);
    EXPECT_NE(full.find(L"对象 10000：\r\nf(j,甲)"), std::wstring::npos);
}

}  // namespace
