// Tests of the background weight alpha (--background): alpha = 0.5 is every
// model to the bit, a fixed alpha changes GM(1,1)'s background as its
// equation says, the search finds the grid's best alpha by fit error, and the
// options refuse what they cannot do (alpha outside 0 ... 1, the search
// together with a searched shape parameter).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gm11_series.h"
#include "series_messages.h"
#include "series_run.h"

namespace {

const std::vector<double> kSeries{26.7, 31.5, 32.8, 34.1, 35.8, 37.5, 39.4, 42.2, 44.9};

// GM(1,1) with z(k) = alpha x1(k) + (1 - alpha) x1(k-1), by Cramer's rule; the fit mean relative error.
double Gm11Error(const std::vector<double>& x, double alpha, double* a = nullptr, double* b = nullptr) {
    double s00 = 0, s01 = 0, s11 = 0, y0 = 0, y1 = 0, x1 = x[0];
    for (std::size_t k = 1; k < x.size(); ++k) {
        const double z = alpha * (x1 + x[k]) + (1 - alpha) * x1;
        x1 += x[k];
        s00 += z * z;
        s01 += -z;
        s11 += 1;
        y0 += -z * x[k];
        y1 += x[k];
    }
    const double det = s00 * s11 - s01 * s01, pa = (y0 * s11 - s01 * y1) / det, pb = (s00 * y1 - s01 * y0) / det;
    if (a) *a = pa;
    if (b) *b = pb;
    double sum = 0;
    for (std::size_t k = 1; k < x.size(); ++k) {
        const double t = static_cast<double>(k);
        const double v = (x[0] - pb / pa) * (std::exp(-pa * t) - std::exp(-pa * (t - 1.0)));
        sum += std::fabs(x[k] - v) / x[k];
    }
    return sum / static_cast<double>(x.size() - 1);
}

TEST(BackgroundWeight, HalfIsEveryModelToTheBit) {
    int weighted = 0;
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        if (!model->fitWeighted) continue;
        ++weighted;
        SeriesOptions plain, half;
        if (model->shape) {
            plain.Fix(model->shape->option, model->shape->initial);
            half.Fix(model->shape->option, model->shape->initial);
        }
        half.background = 0.5;
        const std::vector<double> x{10, 12.5, 14.9, 18.2, 21.7, 26.8, 31.1, 37.9};
        const SeriesRun a = RunSeriesModel(*model, x, plain), b = RunSeriesModel(*model, x, half);
        ASSERT_EQ(a.Ok(), b.Ok()) << model->name;
        if (!a.Ok()) continue;
        EXPECT_EQ(a.fitted, b.fitted) << model->name;
        EXPECT_EQ(a.forecast, b.forecast) << model->name;
        EXPECT_EQ(std::wstring(SeriesReport(a).GetString()), std::wstring(SeriesReport(b).GetString())) << model->name;
    }
    EXPECT_GT(weighted, 0);
}

TEST(BackgroundWeight, FixedWeightFollowsTheEquation) {
    for (double alpha : {0.0, 0.25, 0.7, 1.0}) {
        SeriesOptions o;
        o.background = alpha;
        const SeriesRun run = RunSeriesModel(kGm11Series, kSeries, o);
        ASSERT_TRUE(run.Ok()) << alpha;
        double a = 0, b = 0;
        const double error = Gm11Error(kSeries, alpha, &a, &b);
        EXPECT_NEAR(run.fit.params[0], a, 1e-12 + 1e-9 * std::fabs(a)) << alpha;
        EXPECT_NEAR(run.fit.params[1], b, 1e-9 * std::fabs(b)) << alpha;
        EXPECT_NEAR(FitMeanRelativeError(kSeries.data(), run.fitted, 9), error, 1e-9) << alpha;
        ASSERT_TRUE(run.background.has_value());
        EXPECT_EQ(*run.background, alpha);
        const bool shown = std::wstring(SeriesReport(run).GetString()).find(L"背景值权重α") != std::wstring::npos;
        EXPECT_EQ(shown, alpha != 0.5) << alpha;
    }
}

TEST(BackgroundWeight, SearchTakesTheGridsBestWeight) {
    SeriesOptions o;
    o.searchBackground = true;
    const SeriesRun run = RunSeriesModel(kGm11Series, kSeries, o);
    ASSERT_TRUE(run.Ok());
    ASSERT_TRUE(run.backgroundSearch.has_value());
    EXPECT_EQ(run.backgroundSearch->tried, 101);
    double best = 0, bestError = INFINITY;
    for (int i = 0; i <= 100; ++i) {
        const double e = Gm11Error(kSeries, i / 100.0);
        if (e < bestError) bestError = e, best = i / 100.0;
    }
    EXPECT_EQ(*run.background, best);
    EXPECT_NEAR(run.backgroundSearch->best.front().second, bestError, 1e-12);
    const std::wstring report = SeriesReport(run).GetString();
    EXPECT_NE(report.find(L"搜索背景值权重α"), std::wstring::npos);
    EXPECT_NE(report.find(L"共试101个值"), std::wstring::npos);
    // The searched weight fits at least as well as the plain model.
    EXPECT_LE(FitMeanRelativeError(kSeries.data(), run.fitted, 9),
              FitMeanRelativeError(kSeries.data(), RunSeriesModel(kGm11Series, kSeries, {}).fitted, 9));
}

TEST(BackgroundWeight, OptionsRefuseWhatTheyCannotDo) {
    SeriesOptions outside;
    outside.background = 1.5;
    EXPECT_EQ(CheckSeriesOptions(outside, 9, &kGm11Series), kBadBackground);
    // A searched shape with the weight searched is a two-dimensional search: refused, naming the shape.
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        if (!model->fitWeighted || !model->shape || !model->shape->searched) continue;
        SeriesOptions both;
        both.searchBackground = true;
        const std::wstring message = CheckSeriesOptions(both, 9, model);
        EXPECT_NE(message.find(model->shape->caption), std::wstring::npos) << model->name;
        both.Fix(model->shape->option, model->shape->initial);
        EXPECT_EQ(CheckSeriesOptions(both, 9, model), L"") << model->name;
        const SeriesRun run = RunSeriesModel(*model, kSeries, both);
        EXPECT_TRUE(run.Ok()) << model->name;
        EXPECT_TRUE(run.backgroundSearch.has_value()) << model->name;
    }
}

}  // namespace
