// Tests of the accuracy checks: worked examples whose figures can be checked
// by hand, the grade table's strict bounds, and the figures that are not
// available (never infinite or NaN), plus the checks text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "accuracy_checks.h"
#include "gm11_model.h"
#include "model_fixture.h"

namespace {

using namespace model_fixture;

// Every figure of the checks is either absent or finite.
void ExpectNoNonFinite(const AccuracyChecks& c) {
    auto finite = [](const Figure& f) { return !f || std::isfinite(*f); };
    for (const Figure& f : c.residuals) EXPECT_TRUE(finite(f));
    for (const Figure& f : c.relativeErrors) EXPECT_TRUE(finite(f));
    if (c.classRatio) {
        for (const Figure& f : c.classRatio->ratios) EXPECT_TRUE(finite(f));
    }
    for (const Figure* f : {&c.meanRelativeError, &c.mae, &c.rmse, &c.s1, &c.s2, &c.c, &c.p, &c.incidence})
        EXPECT_TRUE(finite(*f));
}

// The textbook series through the GM(1,1) page; the figures below follow
// from the printed error table (residuals 0.045961, -0.017550, -0.091704,
// 0.065321; relative errors 1.4021 %, 0.5259 %, 2.7051 %, 1.7755 %).
TEST(AccuracyChecks, TextbookGm11Series) {
    PageFixture<Gm11Model> page(1, 15, L"1");
    page.grid.SetRow(0, L"2.874\t3.278\t3.337\t3.390\t3.679");
    ASSERT_EQ(page.model.OnCommand(1001, page.io), PageOutcome::HandOver);
    const ForecastResult& r = *AsForecast(page.model.Result());
    const AccuracyChecks c = ComputeAccuracyChecks(r.actual, r.fitted, true);

    ASSERT_TRUE(c.classRatio);
    EXPECT_NEAR(*c.classRatio->ratios[0], 2.874 / 3.278, 1e-12);
    EXPECT_NEAR(*c.classRatio->ratios[3], 3.390 / 3.679, 1e-12);
    EXPECT_NEAR(c.classRatio->lower, 0.716531, 1e-6);  // e^(-1/3)
    EXPECT_NEAR(c.classRatio->upper, 1.395612, 1e-6);  // e^(1/3)
    EXPECT_TRUE(c.classRatio->pass);
    EXPECT_FALSE(c.classRatio->shift);

    ASSERT_EQ(c.residuals.size(), 4u);
    EXPECT_NEAR(*c.residuals[2], -0.091704, 1e-6);
    EXPECT_NEAR(*c.relativeErrors[2], 0.027051, 1e-6);
    EXPECT_NEAR(*c.meanRelativeError, (0.014021 + 0.005259 + 0.027051 + 0.017755) / 4, 1e-6);
    EXPECT_NEAR(*c.mae, (0.045961 + 0.017550 + 0.091704 + 0.065321) / 4, 1e-6);
    EXPECT_NEAR(*c.rmse,
                std::sqrt((0.045961 * 0.045961 + 0.017550 * 0.017550 + 0.091704 * 0.091704 + 0.065321 * 0.065321) / 4),
                1e-6);
    // Mean 3.3116; squared deviations sum to 0.334395.
    EXPECT_NEAR(*c.s1, std::sqrt(0.334395 / 5), 1e-6);
    EXPECT_NEAR(*c.c, *c.s2 / *c.s1, 1e-15);
    EXPECT_NEAR(*c.c, 0.237549, 1e-5);
    EXPECT_EQ(*c.p, 1.0);
    EXPECT_EQ(c.levels.relativeError, 2);  // 1.6 % is under 5 %, not under 1 %
    EXPECT_EQ(c.levels.c, 1);
    EXPECT_EQ(c.levels.p, 1);
    EXPECT_EQ(c.levels.incidence, 1);
    EXPECT_EQ(c.level, 2);
}

// a = 10 20 40 50 against f = 10 22 38 55, all worked out by hand.
TEST(AccuracyChecks, SmallExampleWithShift) {
    const AccuracyChecks c = ComputeAccuracyChecks({10, 20, 40, 50}, {10, 22, 38, 55}, true);
    // theta = e^0.4: the pair (20, 40) needs c > (40 - 20 theta)/(theta - 1) = 20.665, so c = 21.
    ASSERT_TRUE(c.classRatio);
    EXPECT_FALSE(c.classRatio->pass);
    EXPECT_EQ(c.classRatio->shift, 21);
    EXPECT_NEAR(*c.meanRelativeError, (0.1 + 0.05 + 0.1) / 3, 1e-15);
    EXPECT_NEAR(*c.mae, 3.0, 1e-15);
    EXPECT_NEAR(*c.rmse, std::sqrt(11.0), 1e-15);
    EXPECT_NEAR(*c.s1, std::sqrt(250.0), 1e-12);
    EXPECT_NEAR(*c.s2, std::sqrt(222.0 / 27), 1e-12);
    EXPECT_EQ(*c.p, 1.0);
    // Zeroed sums 60 and 62.5: A = 61 + 62.5, degree A / (A + 2.5).
    EXPECT_NEAR(*c.incidence, 123.5 / 126.0, 1e-15);
    EXPECT_EQ(c.levels.relativeError, 3);
    EXPECT_EQ(c.level, 3);
    ExpectNoNonFinite(c);

    const CString text = FormatAccuracyChecks(c);
    EXPECT_TRUE(Contains(text.str(), L"平移变换常数 c = 21"));
    EXPECT_TRUE(Contains(text.str(), L"平均相对误差 Δ̄ = 8.3333 %"));
    EXPECT_TRUE(Contains(text.str(), L"总精度等级：三级（勉强合格）\r\n"));
}

TEST(AccuracyChecks, ShiftMakesEveryFailingSeriesPass) {
    const std::vector<std::vector<double>> cases = {{1, 2, 3, 4},  {5, 1, 5, 1, 5},      {0, 3, 3, 3},
                                                    {-4, 2, 8, 1}, {100, 100, 100, 300}, {1, 1e6, 1, 1e6}};
    for (const std::vector<double>& a : cases) {
        const AccuracyChecks c = ComputeAccuracyChecks(a, a, true);
        ASSERT_TRUE(c.classRatio && c.classRatio->shift) << a[1];
        std::vector<double> shifted = a;
        for (double& v : shifted) v += static_cast<double>(*c.classRatio->shift);
        const AccuracyChecks again = ComputeAccuracyChecks(shifted, shifted, true);
        EXPECT_TRUE(again.classRatio->pass) << "shift " << *c.classRatio->shift;
        std::vector<double> lessShifted = a;
        for (double& v : lessShifted) v += static_cast<double>(*c.classRatio->shift - 1);
        EXPECT_FALSE(ComputeAccuracyChecks(lessShifted, lessShifted, true).classRatio->pass);
    }
}

TEST(AccuracyChecks, LevelBoundsAreStrict) {
    EXPECT_EQ(RelativeErrorLevel(0.0099), 1);
    EXPECT_EQ(RelativeErrorLevel(0.01), 2);
    EXPECT_EQ(RelativeErrorLevel(0.2), 5);
    EXPECT_EQ(IncidenceLevel(0.95), 1);
    EXPECT_EQ(IncidenceLevel(0.9), 2);
    EXPECT_EQ(IncidenceLevel(0.6), 5);
    EXPECT_EQ(PosteriorRatioLevel(0.35), 2);
    EXPECT_EQ(PosteriorRatioLevel(0.79), 4);
    EXPECT_EQ(SmallErrorLevel(0.95), 2);
    EXPECT_EQ(SmallErrorLevel(0.96), 1);
    EXPECT_EQ(SmallErrorLevel(0.6), 5);
}

TEST(AccuracyChecks, UndefinedFiguresAreNotAvailable) {
    // A zero value: its relative error and the mean are not available, the
    // criterion stays out of the overall level.
    const AccuracyChecks zero = ComputeAccuracyChecks({1, 0, 2, 3}, {1, 0.5, 2, 3}, true);
    EXPECT_FALSE(zero.relativeErrors[0]);
    EXPECT_TRUE(zero.relativeErrors[1]);
    EXPECT_FALSE(zero.meanRelativeError);
    EXPECT_FALSE(zero.levels.relativeError);
    EXPECT_FALSE(zero.classRatio->ratios[0]);
    EXPECT_FALSE(zero.classRatio->pass);
    EXPECT_TRUE(zero.level);
    EXPECT_TRUE(Contains(FormatAccuracyChecks(zero).str(), L"平均相对误差 Δ̄ = 无法计算\r\n"));

    // A constant series: S1 = 0, so C is not available.
    const AccuracyChecks flat = ComputeAccuracyChecks({5, 5, 5, 5}, {5, 5, 5, 5}, true);
    EXPECT_EQ(*flat.s1, 0.0);
    EXPECT_FALSE(flat.c);
    EXPECT_FALSE(flat.levels.c);

    // Fewer than three values: no statistics, no level.
    const AccuracyChecks two = ComputeAccuracyChecks({1, 2}, {1, 2}, true);
    EXPECT_FALSE(two.mae || two.s1 || two.c || two.p || two.incidence || two.level);

    // Infinite and NaN fitted values never escape as figures.
    const double inf = std::numeric_limits<double>::infinity();
    const AccuracyChecks wild = ComputeAccuracyChecks({1, 2, 3, 4}, {1, inf, std::nan(""), 4}, true);
    ExpectNoNonFinite(wild);
    EXPECT_FALSE(wild.residuals[0]);
    EXPECT_FALSE(wild.mae);
    const AccuracyChecks huge = ComputeAccuracyChecks({1e308, 1e308, -1e308, 1e308}, {1e308, 1e308, 1e308, 0}, true);
    ExpectNoNonFinite(huge);
}

TEST(AccuracyChecks, VerhulstHasNoClassRatio) {
    const AccuracyChecks c = ComputeAccuracyChecks({1, 2, 4, 7}, {1, 2.1, 3.9, 7.2}, false);
    EXPECT_FALSE(c.classRatio);
    const std::wstring text = FormatAccuracyChecks(c).str();
    EXPECT_EQ(text.find(L"级比检验"), std::wstring::npos);
    EXPECT_TRUE(Contains(text, L"一、残差检验"));
}

TEST(AccuracyChecks, ReusedStorageWithoutListsKeepsEveryFigure) {
    // One AccuracyChecks filled again and again (as a batch run fills it):
    // nothing of the previous series stays, and leaving out the per-time
    // lists changes no figure.
    const std::vector<std::vector<double>> actual = {
        {2.874, 3.278, 3.337, 3.39, 3.679}, {1, 0, 2, 3}, {5, 5, 5, 5}, {1, 2}, {1, 2, 3, 4}, {}};
    const std::vector<std::vector<double>> fitted = {
        {2.874, 3.2, 3.35, 3.5, 3.6}, {1, 0.5, 2, 3}, {5, 5, 5, 5}, {1, 2}, {1, 1e308, std::nan(""), 4}, {}};
    AccuracyChecks reused;
    for (const bool classRatio : {true, false}) {
        for (std::size_t i = 0; i < actual.size(); ++i) {
            SCOPED_TRACE(i);
            const AccuracyChecks fresh = ComputeAccuracyChecks(actual[i], fitted[i], classRatio);
            ComputeAccuracyChecks(reused, actual[i].data(), fitted[i].data(), actual[i].size(), classRatio, false);
            EXPECT_EQ(reused.n, fresh.n);
            EXPECT_EQ(reused.classRatio.has_value(), fresh.classRatio.has_value());
            if (reused.classRatio && fresh.classRatio) {
                EXPECT_EQ(reused.classRatio->shift, fresh.classRatio->shift);
            }
            EXPECT_TRUE(reused.residuals.empty() && reused.relativeErrors.empty());
            for (const auto member :
                 {&AccuracyChecks::meanRelativeError, &AccuracyChecks::mae, &AccuracyChecks::rmse, &AccuracyChecks::s1,
                  &AccuracyChecks::s2, &AccuracyChecks::c, &AccuracyChecks::p, &AccuracyChecks::incidence})
                EXPECT_EQ(reused.*member, fresh.*member);
            EXPECT_EQ(reused.levels.relativeError, fresh.levels.relativeError);
            EXPECT_EQ(reused.levels.incidence, fresh.levels.incidence);
            EXPECT_EQ(reused.levels.c, fresh.levels.c);
            EXPECT_EQ(reused.levels.p, fresh.levels.p);
            EXPECT_EQ(reused.level, fresh.level);
        }
    }
}

}  // namespace
