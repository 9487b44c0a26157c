// Tests of the model comparison: ranking by hold-out error with its tie
// rules, failed models listed without a rank, cancelling, and the report of
// each model (its steps, the search and the metabolic refits).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model_compare.h"
#include "series_messages.h"
#include "series_run.h"

namespace {

bool Contains(const CString& text, const wchar_t* part) { return text.str().find(part) != std::wstring::npos; }

// A model may refuse a series by a rule of its own (the residual-correction
// GM(1,1) needs a same-sign residual tail): a message that is not a failed fit's.
bool OwnRefusal(const std::string& message) {
    return !message.empty() && message != CString(kSingularFit).ToUtf8() && message != CString(kNotFiniteFit).ToUtf8();
}

TEST(ModelCompare, RanksByHoldoutErrorAndKeepsFailedModels) {
    const std::vector<double> x{12.1, 15.3, 19.8, 22.6, 28.4, 31.0, 36.9, 41.7, 47.0};
    SeriesOptions o;
    o.holdout = 2;
    o.count = 3;
    const CompareResult all = CompareModels(x, o);
    ASSERT_TRUE(all.Ok()) << all.message;
    ASSERT_EQ(all.rows.size(), ComparableModels().size());
    EXPECT_EQ(all.rows[0].model, "gm11");
    EXPECT_EQ(all.actual, x);
    std::vector<const CompareRow*> byRank;
    for (const CompareRow& r : all.rows)
        if (r.ok) byRank.push_back(nullptr);
    for (const CompareRow& r : all.rows) {
        if (!r.ok && OwnRefusal(r.message)) {
            EXPECT_EQ(r.rank, 0) << r.model;
            continue;
        }
        ASSERT_TRUE(r.ok) << r.model << ": " << r.message;
        ASSERT_GE(r.rank, 1);
        byRank[static_cast<std::size_t>(r.rank - 1)] = &r;
        EXPECT_EQ(r.fitted.size(), 7u);
        EXPECT_EQ(r.holdoutForecast.size(), 2u);
        EXPECT_EQ(r.forecast.size(), 3u);
        EXPECT_FALSE(r.report.IsEmpty());
    }
    EXPECT_EQ(all.best, byRank[0]->model);
    for (std::size_t i = 1; i < byRank.size(); ++i)
        EXPECT_LE(byRank[i - 1]->holdoutMeanRelativeError, byRank[i]->holdoutMeanRelativeError);

    // The same model twice ties on both errors: the first listed ranks first.
    // A power of 1 makes ngbm11 fail: listed with its message, no rank; the others still run.
    o.models = {"ngbm11", "gm11", "gm11"};
    o.Fix("--power", 1.0);
    const CompareResult tie = CompareModels(x, o);
    ASSERT_TRUE(tie.Ok());
    EXPECT_FALSE(tie.rows[0].ok);
    EXPECT_EQ(tie.rows[0].rank, 0);
    EXPECT_FALSE(tie.rows[0].message.empty());
    EXPECT_EQ(tie.rows[1].rank, 1);
    EXPECT_EQ(tie.rows[2].rank, 2);
    EXPECT_EQ(tie.best, "gm11");
}

TEST(ModelCompare, WholeRunFailuresAndCancel) {
    SeriesOptions o;
    EXPECT_FALSE(CompareModels({1, 2, 3}, o).Ok());
    o.models = {"gm11", "nonesuch"};
    EXPECT_EQ(CompareModels({1, 2, 3, 4, 5}, o).message, "unknown model: nonesuch");
    std::atomic<bool> cancel{true};
    const CompareResult stopped = CompareModels({1, 2, 3, 4, 5}, {}, &cancel);
    EXPECT_FALSE(stopped.Ok());
    EXPECT_EQ(stopped.outcome, RunOutcome::Cancelled);
    EXPECT_TRUE(stopped.rows.empty());
}

TEST(ModelCompare, ReportsShowTheDerivation) {
    const std::vector<double> x{12.1, 15.3, 19.8, 22.6, 28.4, 31.0, 36.9, 41.7};
    SeriesOptions o;
    o.models = {"ngbm11", "fgm11", "ndgm11"};
    o.window = 5;
    o.count = 2;
    const CompareResult r = CompareModels(x, o);
    ASSERT_TRUE(r.Ok());
    const CString& ngbm = r.rows[0].report;
    EXPECT_TRUE(Contains(ngbm, L"第一步：搜索幂指数γ\r\n幂指数γ在-1.00至0.99之间以0.01为步长搜索，共试200个值"));
    EXPECT_TRUE(Contains(ngbm, L"第二步：对X(0)作1-AGO"));
    EXPECT_TRUE(Contains(ngbm, L"新陈代谢预测"));
    EXPECT_TRUE(Contains(ngbm, L"第2次建模（第4至第8个）："));
    EXPECT_TRUE(Contains(r.rows[1].report, L"累加阶数r在0.01至1.00之间"));
    EXPECT_TRUE(Contains(r.rows[1].report, L"对X(0)作r阶累加生成"));
    const CString& ndgm = r.rows[2].report;
    EXPECT_TRUE(Contains(ndgm, L"留出最后1个数据作检验，拟合样本为第3至第7个数据"));
    EXPECT_TRUE(Contains(ndgm, L"B(T) B =\r\n"));
    EXPECT_TRUE(Contains(ndgm, L"beta3 = "));
    EXPECT_TRUE(Contains(ndgm, L"平均相对误差"));
}

}  // namespace
