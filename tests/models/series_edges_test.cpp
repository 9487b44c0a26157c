// The single-series models at the edges of the numbers: series scaled far
// out of the usual range, the removable singularities of DGM(1,1) and
// GM(1,1) on a constant series, the accuracy of the least squares on an
// ill-conditioned case, and the limit on a run's work.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dgm11.h"
#include "fgm11.h"
#include "gm11_series.h"
#include "model_compare.h"
#include "ndgm11.h"
#include "series_messages.h"
#include "series_run.h"
#include "series_scaling.h"

namespace {

const std::vector<double> kTextbook = {2.874, 3.278, 3.337, 3.390, 3.679, 3.812, 4.010, 4.220};
// An accelerating series, for a model that refuses the one above (the
// residual correction finds no same-sign tail of residuals there).
const std::vector<double> kAccelerating = {10, 11, 12.5, 14.8, 18, 22.5, 28.6, 37, 48};

std::vector<double> Times(const std::vector<double>& x, double c) {
    std::vector<double> y = x;
    for (double& v : y) v *= c;
    return y;
}

// Every model that can be fitted at another scale gives, on the series times
// 1e-300, 1e300 and a power of two, the parameters of the plain series
// scaled by their degrees and the values scaled by the factor.
TEST(SeriesEdges, ScaledSeriesGiveTheScaledFit) {
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        if (!model->scaleDegree) continue;
        SCOPED_TRACE(model->name);
        SeriesOptions o;
        o.holdout = 1;
        const std::vector<double>& series = RunSeriesModel(*model, kTextbook, o).Ok() ? kTextbook : kAccelerating;
        const SeriesRun plain = RunSeriesModel(*model, series, o);
        ASSERT_TRUE(plain.Ok()) << CString(plain.message).ToUtf8();
        for (double c : {1e-300, 1e300, std::ldexp(1.0, 700)}) {
            SCOPED_TRACE(c);
            const SeriesRun scaled = RunSeriesModel(*model, Times(series, c), o);
            const double shape = model->shape ? plain.fit.params.back() : 0.0;
            bool representable = true;
            for (std::size_t i = 0; i < plain.parameters.size(); ++i) {
                const double log2 =
                    std::log2(std::fabs(plain.parameters[i].second)) + model->scaleDegree(int(i), shape) * std::log2(c);
                representable = representable && std::fabs(log2) < 1020;
            }
            if (!representable) {  // NGBM's b scales by c^(1 - gamma)
                EXPECT_EQ(scaled.message, kOutOfRange);
                continue;
            }
            ASSERT_TRUE(scaled.Ok()) << CString(scaled.message).ToUtf8();
            EXPECT_NE(scaled.fit.scaleExponent, 0);
            for (std::size_t i = 0; i < plain.parameters.size(); ++i) {
                const double expected = plain.parameters[i].second * std::pow(c, model->scaleDegree(int(i), shape));
                EXPECT_NEAR(scaled.parameters[i].second / expected, 1.0, 1e-9) << plain.parameters[i].first;
            }
            for (std::size_t k = 0; k < plain.forecast.size(); ++k)
                EXPECT_NEAR(scaled.forecast[k] / (plain.forecast[k] * c), 1.0, 1e-9);
            EXPECT_NEAR(scaled.holdoutMeanRelativeError, plain.holdoutMeanRelativeError, 1e-9);
        }
        // In the usual range nothing is scaled, so the numbers stay those of the plain fit.
        EXPECT_EQ(ScaleExponent(*model, kTextbook.data(), int(kTextbook.size())), 0);
    }
}

// exp(50k) spans more than the range of squares: every model fits it or
// refuses it as out of range, never as singular.
TEST(SeriesEdges, AHugeDynamicRangeFitsOrIsRefusedAsOutOfRange) {
    std::vector<double> x;
    for (int k = 1; k <= 8; ++k) x.push_back(std::exp(50.0 * k));
    SeriesOptions o;
    o.holdout = 1;
    o.count = 3;
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        if (!model->scaleDegree) continue;
        SCOPED_TRACE(model->name);
        const SeriesRun run = RunSeriesModel(*model, x, o);
        if (!run.Ok()) {
            EXPECT_EQ(run.message, kOutOfRange);
            continue;
        }
        for (const auto& [name, value] : run.parameters) EXPECT_TRUE(std::isfinite(value)) << name;
    }
    // The textbook series at that size fits like the plain one.
    const SeriesRun big = RunSeriesModel(kGm11Series, Times(kTextbook, std::exp(350.0)), o);
    ASSERT_TRUE(big.Ok()) << CString(big.message).ToUtf8();
    EXPECT_NEAR(big.parameters[0].second, RunSeriesModel(kGm11Series, kTextbook, o).parameters[0].second, 1e-12);
}

// A scaled fit whose equation constants overflow at the series' own scale
// (found by fuzz_series: DGM's fixed point beta2 / (1 - beta1)) is refused as
// out of range, not reported with inf.
TEST(SeriesEdges, AnEquationThatOverflowsIsRefused) {
    SeriesOptions o;
    o.holdout = 1;
    const SeriesRun run = RunSeriesModel(
        kDgm11Series, {2.8743, 3.679e300, 3.81, 3.3372e300, 4.01e305, 4.22e3, 3.81, 3.3372e300, 4.01e305, 4.22e300}, o);
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.message, kOutOfRange);
    EXPECT_TRUE(SeriesReport(run).IsEmpty());
    // A value near the smallest double fitted far off: its relative error is
    // not a number the error table can print (found by fuzz_series).
    const SeriesRun tiny = RunSeriesModel(
        kGm11Series, {9e-300, 3.812e-300, 4.01e-300, 4.22, 3.39e-315, 3.679e-300, 3.812e-300, 4.01e-300, 4.22e-300}, o);
    EXPECT_FALSE(tiny.Ok());
    EXPECT_EQ(tiny.message, kNotFiniteFit);
}

// A relative error that is a finite ratio but overflows in per cent, as the
// error table, the checks and the hold-out lines print it (found by
// fuzz_series: a fitted value near half the largest double against 5).
TEST(SeriesEdges, ARelativeErrorThatOverflowsInPerCentIsRefused) {
    const std::vector<double> series = {5, 5, 5, 5.39e307, 5};
    struct Case {
        const char* what;
        int holdout, window, rolling;
    };
    for (const Case& c : {Case{"metabolic window", 0, 4, 0}, Case{"whole series", 0, 0, 0}, Case{"hold-out", 1, 0, 0},
                          Case{"rolling", 0, 0, 4}}) {
        SCOPED_TRACE(c.what);
        SeriesOptions o;
        o.count = 8;
        o.holdout = c.holdout;
        o.window = c.window;
        o.rolling = c.rolling;
        const SeriesRun run = RunSeriesModel(kDgm11Series, series, o);
        const std::wstring report = SeriesReport(run).str();
        EXPECT_EQ(report.find(L"inf"), std::wstring::npos);
        EXPECT_EQ(report.find(L"nan"), std::wstring::npos);
        EXPECT_TRUE(run.Ok() || !run.message.empty());
    }
}

// The textbook NDGM case has cond(B) about 1.2e3; the QR solution is within
// 1e-12 of the exact rational solution of the decimal data (the normal
// equations through the inverse were off by 1.7e-10).
TEST(SeriesEdges, LeastSquaresIsAccurateOnAnIllConditionedCase) {
    const std::vector<double> x(kTextbook.begin(), kTextbook.begin() + 5);
    const SeriesFit fit = FitNdgm11(x.data(), 5, 5);
    ASSERT_TRUE(fit.Ok());
    EXPECT_NEAR(fit.params[0], 3.0292561667410287, 1e-12);
    EXPECT_NEAR(fit.params[1], -6.642375167314679, 1e-12);
    EXPECT_NEAR(fit.params[2], 4.100320893619734, 1e-12);
}

// A constant series: DGM(1,1) (beta1 = 1) and GM(1,1) (a = 0) take the limit
// of their response, x^(0) = the constant; NDGM's B is singular.
TEST(SeriesEdges, ConstantSeriesTakeTheLimitOfTheResponse) {
    const std::vector<double> five(8, 5.0);
    for (const SeriesModelDef* model : {&kDgm11Series, &kGm11Series}) {
        SCOPED_TRACE(model->name);
        SeriesOptions o;
        o.holdout = 2;
        const SeriesRun run = RunSeriesModel(*model, five, o);
        ASSERT_TRUE(run.Ok()) << CString(run.message).ToUtf8();
        EXPECT_NEAR(run.parameters[1].second, 5.0, 1e-12);
        for (double v : run.fitted) EXPECT_NEAR(v, 5.0, 1e-9);
        for (double v : run.forecast) EXPECT_NEAR(v, 5.0, 1e-9);
        EXPECT_NEAR(run.holdoutMeanRelativeError, 0.0, 1e-12);
        const std::wstring report = SeriesReport(run).GetString();
        EXPECT_EQ(report.find(L"inf"), std::wstring::npos);
        EXPECT_EQ(report.find(L"nan"), std::wstring::npos);
    }
    EXPECT_NEAR(RunSeriesModel(kDgm11Series, five, {}).parameters[0].second, 1.0, 1e-12);
    const SeriesRun ndgm = RunSeriesModel(kNdgm11Series, five, {});
    EXPECT_FALSE(ndgm.Ok());
    EXPECT_EQ(ndgm.message, kSingularFit);
    // compare ranks both on it; the other models fail or fit, but none ends as "not finite" for gm11.
    SeriesOptions o;
    o.models = {"gm11", "dgm11"};
    const CompareResult r = CompareModels(five, o);
    ASSERT_TRUE(r.Ok());
    for (const CompareRow& row : r.rows) EXPECT_TRUE(row.ok) << row.model << ": " << row.message;
}

// The hold-out error of a wild but finite fit (found by fuzz_series) no
// longer overflows in its square: the RMSE is scaled by the largest error.
TEST(SeriesEdges, HoldoutRmseDoesNotOverflow) {
    SeriesOptions o;
    o.holdout = 1;
    o.count = 2;
    const SeriesRun run = RunSeriesModel(*FindSeriesModel("dgm21"), {74, 3.278, 3.337, 3.39679, 3.8, 385}, o);
    ASSERT_TRUE(run.Ok()) << CString(run.message).ToUtf8();
    EXPECT_GT(run.holdoutMae, 1e160);
    EXPECT_EQ(run.holdoutRmse, run.holdoutMae);
}

// compare refuses a hold-out that leaves fewer than four values before any fit.
TEST(SeriesEdges, CompareRefusesAHoldoutNoModelTakes) {
    for (int K : {5, 8}) {
        SeriesOptions o;
        o.holdout = K;
        const CompareResult r = CompareModels(kTextbook, o);
        EXPECT_FALSE(r.Ok());
        EXPECT_EQ(r.message, CString(kBadHoldout).ToUtf8());
        EXPECT_TRUE(r.rows.empty());
    }
    SeriesOptions o;
    o.holdout = 4;
    EXPECT_TRUE(CompareModels(kTextbook, o).Ok());
}

// A metabolic run whose estimated work is above the limit is refused before
// any fit, by one message naming the limit; the same window with a fixed
// order, or a short one, runs.
TEST(SeriesEdges, RunsAboveTheWorkLimitAreRefused) {
    std::vector<double> x;
    for (int i = 0; i < 10000; ++i) x.push_back(100 * std::exp(0.0005 * i) + std::sin(i));
    SeriesOptions o;
    o.window = 10000;
    o.count = 1000;
    const std::wstring message = CheckSeriesOptions(o, int(x.size()), &kFgm11Series);
    EXPECT_NE(message.find(L"上限"), std::wstring::npos);
    const SeriesRun run = RunSeriesModel(kFgm11Series, x, o);
    EXPECT_FALSE(run.Ok());
    EXPECT_EQ(run.message, message);
    EXPECT_FALSE(CompareModels(x, o).Ok());
    EXPECT_GT(SeriesRunWork(kFgm11Series, o, 10000), kMaxRunWork);
    o.window = 20;
    o.count = 5;
    EXPECT_LE(SeriesRunWork(kFgm11Series, o, 10000), kMaxRunWork);
    EXPECT_TRUE(CheckSeriesOptions(o, int(x.size()), &kFgm11Series).empty());
    // The plain fits of every model on 10,000 values stay within the limit, as compare runs them.
    SeriesOptions plain;
    plain.holdout = 5;
    for (const SeriesModelDef* model : SeriesModelDefs())
        EXPECT_LE(SeriesRunWork(*model, plain, 10000), kMaxRunWork) << model->name;
}

}  // namespace
