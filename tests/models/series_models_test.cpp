// Tests of the single-series models on plain numbers: each model against the
// equations that define it (series built to satisfy them exactly must give
// back their parameters and values), the special cases that reduce to
// GM(1,1), the order-r accumulation and its inverse, and the option checks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dgm11.h"
#include "dgm21.h"
#include "fgm11.h"
#include "gm11_model.h"
#include "gm11_series.h"
#include "model_fixture.h"
#include "ndgm11.h"
#include "ngbm11.h"
#include "series_messages.h"
#include "series_run.h"
#include "verhulst_ago.h"

namespace {

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, double relative,
                const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], relative * std::fabs(expected[i]) + 1e-12) << what << " at " << i;
}

std::vector<double> Geometric(double first, double ratio, int n) {
    std::vector<double> x;
    for (int k = 0; k < n; ++k) x.push_back(first * std::pow(ratio, k));
    return x;
}

SeriesRun Fit(const SeriesModelDef& model, const std::vector<double>& x, SeriesOptions o = {}) {
    return RunSeriesModel(model, x, o);
}

// Solves f(v) = 0 for v in (lo, hi) by bisection, f(lo) and f(hi) of opposite signs.
template <class F>
double Bisect(F f, double lo, double hi) {
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        ((f(lo) < 0) == (f(mid) < 0) ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// A series that satisfies x(0)(k) + a z(1)(k) = b z(1)(k)^gamma exactly for k = 2 ... n.
std::vector<double> BernoulliSeries(double first, double a, double b, double gamma, int n) {
    std::vector<double> x{first};
    double x1 = first;
    for (int k = 1; k < n; ++k) {
        const auto residual = [&](double v) {
            const double z = x1 + 0.5 * v;
            return v + a * z - b * std::pow(z, gamma);
        };
        const double v = Bisect(residual, 1e-9, 1e6);
        x.push_back(v);
        x1 += v;
    }
    return x;
}

TEST(SeriesModels, ExactSeriesGiveBackTheirModel) {
    // DGM(1,1) reproduces a geometric series: its 1-AGO satisfies x1(k+1) = q x1(k) + x(1) exactly.
    const std::vector<double> geometric = Geometric(3.0, 1.2, 12);
    SeriesOptions o;
    o.count = 4;
    const SeriesRun dgm = Fit(kDgm11Series, std::vector<double>(geometric.begin(), geometric.begin() + 8), o);
    ASSERT_TRUE(dgm.Ok());
    EXPECT_NEAR(dgm.parameters[0].second, 1.2, 1e-12);
    EXPECT_NEAR(dgm.parameters[1].second, 3.0, 1e-10);
    ExpectNear(dgm.fitted, std::vector<double>(geometric.begin(), geometric.begin() + 8), 1e-11, "dgm11 fitted");
    ExpectNear(dgm.forecast, std::vector<double>(geometric.begin() + 8, geometric.end()), 1e-11, "dgm11 forecast");

    // NDGM(1,1) reproduces c + d q^k.
    std::vector<double> shifted;
    for (int k = 1; k <= 11; ++k) shifted.push_back(5.0 + 2.0 * std::pow(1.3, k));
    o.count = 3;
    const SeriesRun ndgm = Fit(kNdgm11Series, std::vector<double>(shifted.begin(), shifted.begin() + 8), o);
    ASSERT_TRUE(ndgm.Ok());
    EXPECT_NEAR(ndgm.parameters[0].second, 1.3, 1e-10);
    ExpectNear(ndgm.fitted, std::vector<double>(shifted.begin(), shifted.begin() + 8), 1e-10, "ndgm11 fitted");
    ExpectNear(ndgm.forecast, std::vector<double>(shifted.begin() + 8, shifted.end()), 1e-10, "ndgm11 forecast");

    // DGM(2,1): a series from x(k) - x(k-1) + a x(k) = b gives back a and b.
    std::vector<double> second{10.0};
    for (int k = 1; k < 7; ++k) second.push_back((second.back() + 4.0) / (1.0 - 0.1));
    const SeriesRun dgm21 = Fit(kDgm21Series, second);
    ASSERT_TRUE(dgm21.Ok());
    EXPECT_NEAR(dgm21.parameters[0].second, -0.1, 1e-12);
    EXPECT_NEAR(dgm21.parameters[1].second, 4.0, 1e-10);

    // Verhulst on the raw series and NGBM(1,1) with a fixed power: a series
    // built to satisfy the grey equation gives back a and b.
    const std::vector<double> logistic = BernoulliSeries(2.0, -0.5, -0.01, 2.0, 8);
    const SeriesRun verhulst = Fit(kVerhulstAgoSeries, logistic);
    ASSERT_TRUE(verhulst.Ok());
    EXPECT_NEAR(verhulst.parameters[0].second, -0.5, 1e-9);
    EXPECT_NEAR(verhulst.parameters[1].second, -0.01, 1e-10);
    const std::vector<double> bernoulli = BernoulliSeries(5.0, 0.2, 3.0, 0.35, 9);
    SeriesOptions fixed;
    fixed.Fix("--power", 0.35);
    const SeriesRun ngbm = Fit(kNgbm11Series, bernoulli, fixed);
    ASSERT_TRUE(ngbm.Ok());
    EXPECT_NEAR(ngbm.parameters[0].second, 0.2, 1e-9);
    EXPECT_NEAR(ngbm.parameters[1].second, 3.0, 1e-8);
    EXPECT_EQ(ngbm.parameters[2].second, 0.35);
    EXPECT_FALSE(ngbm.search);
}

TEST(SeriesModels, PowerZeroAndOrderOneAreGm11) {
    // The GM(1,1) page's textbook series; the page prints a = -0.037204, b = 3.065363.
    const std::vector<double> x{2.874, 3.278, 3.337, 3.390, 3.679};
    const SeriesRun gm = Fit(kGm11Series, x);
    ASSERT_TRUE(gm.Ok());
    EXPECT_NEAR(gm.parameters[0].second, -0.037204, 5e-7);
    EXPECT_NEAR(gm.parameters[1].second, 3.065363, 5e-7);
    EXPECT_NEAR(gm.fitted[4], 3.613679, 5e-7);  // the page's X^(0)(5)
    SeriesOptions zero;
    zero.Fix("--power", 0.0);
    SeriesOptions one;
    one.Fix("--order", 1.0);
    for (const SeriesRun& r : {Fit(kNgbm11Series, x, zero), Fit(kFgm11Series, x, one)}) {
        ASSERT_TRUE(r.Ok());
        EXPECT_NEAR(r.parameters[0].second, gm.parameters[0].second, 1e-12);
        EXPECT_NEAR(r.parameters[1].second, gm.parameters[1].second, 1e-11);
        ExpectNear(r.fitted, gm.fitted, 1e-11, "fitted");
        ExpectNear(r.forecast, gm.forecast, 1e-11, "forecast");
    }
}

TEST(SeriesModels, FractionalAccumulationFollowsItsDefinitionAndInverts) {
    const std::vector<double> x{3.1, 0.4, 7.7, 2.2, 9.0, 5.5, 1.25, 6.0, 4.4, 8.8, 2.5, 3.3};
    const int n = static_cast<int>(x.size());
    for (double r : {0.05, 0.3, 0.5, 0.77, 1.0}) {
        const std::vector<double> xr = FractionalAccumulate(x.data(), n, r);
        // The definition with Gamma functions, term by term.
        for (int k = 0; k < n; ++k) {
            double sum = 0.0;
            for (int i = 0; i <= k; ++i)
                sum += std::tgamma(r + k - i) / (std::tgamma(k - i + 1.0) * std::tgamma(r)) *
                       x[static_cast<std::size_t>(i)];
            EXPECT_NEAR(xr[static_cast<std::size_t>(k)], sum, 1e-11 * sum) << "r = " << r << ", k = " << k;
        }
        ExpectNear(FractionalInverse(xr, r), x, 1e-12, "inverse");
    }
    // Order 1 is the 1-AGO.
    ExpectNear(FractionalAccumulate(x.data(), n, 1.0), Accumulate(x.data(), n), 0, "order 1");
}

TEST(SeriesModels, SearchedShapeIsTheBestOfTheGrid) {
    const std::vector<double> x{12.1, 15.3, 19.8, 22.6, 28.4, 31.0, 36.9, 41.7};
    struct Case {
        const SeriesModelDef& model;
        double from, to;
        int tried;
    };
    for (const Case& c : {Case{.model = kNgbm11Series, .from = -1.0, .to = 0.99, .tried = 200},
                          Case{.model = kFgm11Series, .from = 0.01, .to = 1.0, .tried = 100}}) {
        const char* option = c.model.shape->option;
        const SeriesRun run = Fit(c.model, x);
        ASSERT_TRUE(run.Ok());
        ASSERT_TRUE(run.search);
        EXPECT_EQ(run.search->from, c.from);
        EXPECT_EQ(run.search->to, c.to);
        EXPECT_EQ(run.search->tried, c.tried);
        ASSERT_EQ(run.search->best.size(), 5u);
        const double shape = run.parameters[2].second;
        EXPECT_EQ(shape, run.search->best.front().first);
        for (std::size_t i = 1; i < 5; ++i) EXPECT_LE(run.search->best[i - 1].second, run.search->best[i].second);
        // No grid value fits better than the one chosen, and fixing it gives the same run.
        SeriesOptions fixed;
        fixed.Fix(option, shape);
        const SeriesRun again = Fit(c.model, x, fixed);
        EXPECT_EQ(again.parameters, run.parameters);
        // The search steps its powers by products: equal to the direct fit within rounding.
        EXPECT_NEAR(*again.checks.meanRelativeError, run.search->best.front().second, 1e-12);
        for (int i = 0; i < c.tried; ++i) {
            SeriesOptions other;
            const double v = c.model.shape->Value(i);
            other.Fix(option, v);
            const SeriesRun r = Fit(c.model, x, other);
            if (r.Ok()) {
                EXPECT_GE(*r.checks.meanRelativeError, run.search->best.front().second - 1e-12) << v;
            }
        }
    }
}

TEST(SeriesModels, LongSeriesOrderSearchAgreesWithTheDirectFit) {
    // From kFgmFftSearchLength values on the search convolves through the FFT.
    std::vector<double> x;
    for (int k = 0; k < kFgmFftSearchLength + 88; ++k) x.push_back(20.0 + 0.05 * k + 3.0 * std::sin(0.3 * k));
    const int n = static_cast<int>(x.size());
    for (double r : {0.05, 0.4, 0.93, 1.0}) {
        const SeriesFit direct = FitFgm11(x.data(), n, r, n);
        ASSERT_TRUE(direct.Ok());
        const double expected = FitMeanRelativeError(x.data(), direct.values, n);
        EXPECT_NEAR(FgmSearchError(x.data(), n, r), expected, 1e-9 * expected) << r;
    }
}

// A metabolic run keeps its order searches' weights from window to window;
// each refit is still the fit of its window alone, to the bit: the same
// searched order, parameters and next value as a run on that window by itself
// (whose search keeps nothing), with the search through the FFT (W >= 512)
// and without it, and with a background weight.
TEST(SeriesModels, MetabolicRefitsEqualFitsOfEachWindowAlone) {
    std::vector<double> x;
    for (int k = 0; k < 700; ++k) x.push_back(100.0 * std::exp(0.0005 * k) + std::sin(0.7 * k));
    for (const int window : {kFgmFftSearchLength + 40, 40}) {
        for (const double alpha : {0.5, 0.3}) {
            SCOPED_TRACE(std::to_string(window) + " alpha " + std::to_string(alpha));
            SeriesOptions o;
            o.window = window;
            o.count = 3;
            o.background = alpha;
            const SeriesRun run = Fit(kFgm11Series, x, o);
            ASSERT_TRUE(run.Ok()) << CString(run.message).ToUtf8();
            ASSERT_EQ(run.refits.size(), 3u);
            for (const MetabolicRefit& refit : run.refits) {
                SeriesOptions alone;
                alone.count = 1;
                alone.background = alpha;
                const SeriesRun single = Fit(kFgm11Series, refit.window, alone);
                ASSERT_TRUE(single.Ok());
                EXPECT_EQ(refit.params, single.fit.params) << refit.firstTime;
                EXPECT_EQ(refit.next, single.forecast.front()) << refit.firstTime;
            }
        }
    }
}

// The order search of window after window (each the last moved on by one)
// updates its accumulations instead of making them again: the errors stay
// those of a search of that window alone to 1e-12, over more steps than the
// updates run before they are made afresh, through the FFT (a long window)
// and by direct sums (a short one).
TEST(SeriesModels, MovedWindowSearchesKeepTheirErrors) {
    const ShapeParameter& order = *kFgm11Series.shape;
    for (const int n : {kFgmFftSearchLength + 8, 40}) {
        std::vector<double> x;
        for (int k = 0; k < n + 70; ++k) x.push_back(50.0 * std::exp(0.002 * k) + 4.0 * std::sin(0.4 * k));
        std::unique_ptr<GridMemo> memo;
        for (int step = 0; step < 70; ++step) {
            const double* window = x.data() + step;
            const std::unique_ptr<GridErrors> errors = order.fastErrors(window, n, 0.5, &memo);
            ASSERT_NE(errors, nullptr);
            for (int index : {0, 37, 99}) {
                const double r = order.Value(index);
                double expected = 0;
                if (n >= kFgmFftSearchLength) {
                    expected = FgmSearchError(window, n, r);
                } else {
                    const SeriesFit fit = FitFgm11(window, n, r, n);
                    ASSERT_TRUE(fit.Ok());
                    expected = FitMeanRelativeError(window, fit.values, n);
                }
                const double error = errors->Error(index);
                EXPECT_NEAR(error, expected, 1e-12 * expected) << n << " step " << step << " r " << r;
                // The first window's search is the search of that window alone, to the bit.
                if (step == 0) {
                    EXPECT_EQ(error, expected) << n << " r " << r;
                }
            }
        }
    }
}

TEST(SeriesModels, HoldoutFitsTheFirstValuesAndScoresTheRest) {
    const std::vector<double> x{2.874, 3.278, 3.337, 3.390, 3.679, 3.85, 4.0};
    SeriesOptions o;
    o.holdout = 2;
    o.count = 3;
    const SeriesRun run = Fit(kGm11Series, x, o);
    ASSERT_TRUE(run.Ok());
    // The fit sample is the first five values: the textbook fit above.
    EXPECT_NEAR(run.parameters[0].second, -0.037204, 5e-7);
    EXPECT_EQ(run.actual.size(), 5u);
    // Hold-out and forecasts continue the same curve: x^(0)(k) = x1(k) - x1(k-1).
    const double a = run.parameters[0].second, u = run.parameters[1].second / a;
    const auto x1 = [&](int k) { return (2.874 - u) * std::exp(-a * (k - 1)) + u; };
    ExpectNear(run.holdoutForecast, {x1(6) - x1(5), x1(7) - x1(6)}, 1e-12, "hold-out");
    ExpectNear(run.forecast, {x1(8) - x1(7), x1(9) - x1(8), x1(10) - x1(9)}, 1e-12, "forecast");
    const double e1 = 3.85 - run.holdoutForecast[0], e2 = 4.0 - run.holdoutForecast[1];
    EXPECT_NEAR(run.holdoutMeanRelativeError, (std::fabs(e1) / 3.85 + std::fabs(e2) / 4.0) / 2, 1e-15);
    EXPECT_NEAR(run.holdoutMae, (std::fabs(e1) + std::fabs(e2)) / 2, 1e-15);
    EXPECT_NEAR(run.holdoutRmse, std::sqrt((e1 * e1 + e2 * e2) / 2), 1e-15);
}

TEST(SeriesModels, MetabolicForecastingRefitsOnTheLatestWindow) {
    // A geometric series stays geometric when its own forecasts are appended.
    const std::vector<double> g = Geometric(1.0, 1.1, 14);
    SeriesOptions o;
    o.window = 5;
    o.holdout = 2;
    o.count = 4;
    const SeriesRun run = Fit(kDgm11Series, std::vector<double>(g.begin(), g.begin() + 10), o);
    ASSERT_TRUE(run.Ok());
    EXPECT_EQ(run.fitStart, 4);
    EXPECT_EQ(run.actual, std::vector<double>(g.begin() + 3, g.begin() + 8));
    ASSERT_EQ(run.refits.size(), 6u);
    EXPECT_EQ(run.refits[1].firstTime, 5);
    EXPECT_EQ(run.refits[1].window.back(), run.refits[0].next);
    ExpectNear(run.holdoutForecast, {g[8], g[9]}, 1e-10, "hold-out");
    ExpectNear(run.forecast, {g[10], g[11], g[12], g[13]}, 1e-10, "forecast");

    // On a series that is not exact each refit moves the parameters.
    const std::vector<double> x{12.1, 15.3, 19.8, 22.6, 28.4, 31.0, 36.9, 41.7};
    o = {};
    o.window = 4;
    o.count = 3;
    const SeriesRun gm = Fit(kGm11Series, x, o);
    ASSERT_TRUE(gm.Ok());
    ASSERT_EQ(gm.refits.size(), 3u);
    EXPECT_NE(gm.refits[0].params[0], gm.refits[1].params[0]);
    // The second refit is the plain fit of its window.
    SeriesOptions plain;
    plain.count = 1;
    const SeriesRun second = Fit(kGm11Series, gm.refits[1].window, plain);
    EXPECT_DOUBLE_EQ(gm.forecast[1], second.forecast[0]);
}

TEST(SeriesModels, BadSeriesAndOptionsStopWithOneMessage) {
    const std::vector<double> ok{1, 2, 3, 4, 5, 6};
    struct Case {
        std::vector<double> x;
        const SeriesModelDef& model;
        SeriesOptions o = {};
        std::wstring message;
    };
    const auto with = [](auto set) {
        SeriesOptions o;
        set(o);
        return o;
    };
    const std::vector<Case> cases = {
        {.x = {1, 2, 3}, .model = kGm11Series, .message = kTooFewValues},
        {.x = std::vector<double>(10001, 1.0), .model = kGm11Series, .message = kTooManyValues},
        {.x = {1, 2, 0, 4}, .model = kDgm11Series, .message = L"序列的第3个数据不是正数，请输入大于0的有限数值！"},
        {.x = {1, 2, NAN, 4}, .model = kDgm11Series, .message = L"序列的第3个数据不是正数，请输入大于0的有限数值！"},
        {.x = ok, .model = kGm11Series, .o = with([](SeriesOptions& o) { o.holdout = 3; }), .message = kBadHoldout},
        {.x = ok, .model = kGm11Series, .o = with([](SeriesOptions& o) { o.count = 1001; }), .message = kBadCount},
        {.x = ok, .model = kGm11Series, .o = with([](SeriesOptions& o) { o.window = 3; }), .message = kBadWindow},
        {.x = ok,
         .model = kGm11Series,
         .o = with([](SeriesOptions& o) { o.holdout = 1, o.window = 6; }),
         .message = kBadWindow},
        {.x = ok,
         .model = kNgbm11Series,
         .o = with([](SeriesOptions& o) { o.Fix("--power", 1.0); }),
         .message = kNgbm11Series.shape->badValue},
        {.x = ok,
         .model = kFgm11Series,
         .o = with([](SeriesOptions& o) { o.Fix("--order", 0.0); }),
         .message = kFgm11Series.shape->badValue},
        {.x = ok,
         .model = kFgm11Series,
         .o = with([](SeriesOptions& o) { o.Fix("--order", 1.5); }),
         .message = kFgm11Series.shape->badValue},
        // A constant series: NDGM's columns x1(k) and k are proportional.
        {.x = {4, 4, 4, 4, 4}, .model = kNdgm11Series, .message = kSingularFit},
    };
    for (const Case& c : cases) {
        const SeriesRun run = Fit(c.model, c.x, c.o);
        EXPECT_FALSE(run.Ok());
        EXPECT_EQ(run.message, c.message);
        EXPECT_TRUE(run.forecast.empty());
        EXPECT_TRUE(run.holdoutForecast.empty());
        EXPECT_TRUE(run.parameters.empty());
        EXPECT_TRUE(SeriesReport(run).IsEmpty());
    }
}

}  // namespace
