// Tests of the background weight alpha (--background): alpha = 0.5 is every
// model to the bit, a fixed alpha changes GM(1,1)'s background as its
// equation says, the search finds the grid's best alpha by fit error, and the
// options refuse what they cannot do (alpha outside 0 ... 1, the search
// together with a searched shape parameter).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "background_search.h"
#include "fgm11.h"
#include "gm11_series.h"
#include "ngbm11.h"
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

// a, b of x(k) + a z(k) = b g(z(k)) by the normal equations of the rows (-z, g(z)) (Cramer's rule).
template <class G>
void SolveTwo(const std::vector<double>& y, const std::vector<double>& z, G g, double& a, double& b) {
    double s00 = 0, s01 = 0, s11 = 0, y0 = 0, y1 = 0;
    for (std::size_t i = 0; i < z.size(); ++i) {
        const double c0 = -z[i], c1 = g(z[i]);
        s00 += c0 * c0, s01 += c0 * c1, s11 += c1 * c1, y0 += c0 * y[i], y1 += c1 * y[i];
    }
    const double det = s00 * s11 - s01 * s01;
    a = (y0 * s11 - s01 * y1) / det;
    b = (s00 * y1 - s01 * y0) / det;
}

// NGBM(1,1) with power gamma and FGM(1,1) with order r, each with weight alpha,
// from their equations: the order-r accumulation by its Gamma-function weights,
// its inverse by forward substitution.
TEST(BackgroundWeight, ShapedModelsFollowTheirEquationsWithAnyWeight) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 40; ++trial) {
        const std::size_t n = 6 + static_cast<std::size_t>(trial % 8);
        std::vector<double> x;
        for (std::size_t k = 0; k < n; ++k)
            x.push_back(15 * std::pow(1.08, static_cast<double>(k)) * (1 + 0.1 * (unit(random) - 0.5)));
        const double alpha = unit(random), gamma = 0.6 * unit(random) - 0.3, r = 0.2 + 0.8 * unit(random);
        const int total = static_cast<int>(n) + 2;
        // NGBM(1,1).
        std::vector<double> z, y(x.begin() + 1, x.end());
        double x1 = x[0];
        for (std::size_t k = 1; k < n; ++k) {
            z.push_back(x1 + alpha * x[k]);
            x1 += x[k];
        }
        double a = 0, b = 0;
        SolveTwo(
            y, z, [&](double v) { return std::pow(v, gamma); }, a, b);
        const SeriesFit ngbm = FitNgbm11(x.data(), static_cast<int>(n), gamma, total, alpha);
        ASSERT_TRUE(ngbm.Ok()) << trial;
        EXPECT_NEAR(ngbm.params[0], a, 1e-7 * std::fabs(a) + 1e-12) << trial;
        const double e = 1 - gamma;
        for (int k = 1; k < total; ++k) {
            const auto at = [&](int t) {
                return t == 0 ? x[0] : std::pow((std::pow(x[0], e) - b / a) * std::exp(-a * e * t) + b / a, 1 / e);
            };
            EXPECT_NEAR(ngbm.values[static_cast<std::size_t>(k)], at(k) - at(k - 1), 1e-6 * at(k)) << trial;
        }
        // FGM(1,1).
        const auto weight = [&](std::size_t j) {
            return std::tgamma(r + static_cast<double>(j)) / (std::tgamma(static_cast<double>(j) + 1) * std::tgamma(r));
        };
        std::vector<double> xr(n, 0.0);
        for (std::size_t k = 0; k < n; ++k)
            for (std::size_t i = 0; i <= k; ++i) xr[k] += weight(k - i) * x[i];
        std::vector<double> zr, yr;
        for (std::size_t k = 1; k < n; ++k) {
            zr.push_back(alpha * xr[k] + (1 - alpha) * xr[k - 1]);
            yr.push_back(xr[k] - xr[k - 1]);
        }
        SolveTwo(
            yr, zr, [](double) { return 1.0; }, a, b);
        const SeriesFit fgm = FitFgm11(x.data(), static_cast<int>(n), r, total, alpha);
        ASSERT_TRUE(fgm.Ok()) << trial;
        EXPECT_NEAR(fgm.params[0], a, 1e-7 * std::fabs(a) + 1e-12) << trial;
        std::vector<double> response, restored;
        for (int k = 0; k < total; ++k) response.push_back((x[0] - b / a) * std::exp(-a * k) + b / a);
        for (std::size_t k = 0; k < response.size(); ++k) {  // response(k) = sum_i w(k-i) restored(i)
            double sum = response[k];
            for (std::size_t i = 0; i < k; ++i) sum -= weight(k - i) * restored[i];
            restored.push_back(sum);
        }
        for (std::size_t k = 0; k < restored.size(); ++k)
            EXPECT_NEAR(fgm.values[k], restored[k], 1e-6 * std::fabs(restored[k]) + 1e-9) << trial << " at " << k;
    }
}

// A shape's fast grid (the power's stepped powers, the order's FFT on a long
// series) gives the errors of fitting each value with the same weight.
TEST(BackgroundWeight, FastGridsTakeTheWeight) {
    std::vector<double> x;
    for (int k = 0; k < 600; ++k) x.push_back(10.0 + 0.01 * k + std::sin(0.1 * k));
    int grids = 0;
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        if (!model->fitWeighted || !model->shape || !model->shape->fastErrors) continue;
        const ShapeParameter& shape = *model->shape;
        const std::unique_ptr<GridErrors> fast = shape.fastErrors(x.data(), 600, 0.3, nullptr);
        if (!fast) continue;
        ++grids;
        for (int i = 0; i < shape.Steps(); ++i) {
            const double error = fast->Error(i);
            if (i % 25 != 7) continue;
            const SeriesFit fit = model->fitWeighted(x.data(), 600, shape.Value(i), 0.3, 600);
            ASSERT_TRUE(fit.Ok()) << model->name << " " << i;
            EXPECT_NEAR(error, FitMeanRelativeError(x.data(), fit.values, 600), 1e-9) << model->name << " " << i;
        }
    }
    EXPECT_GT(grids, 0);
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

// Series the weight search meets: growing, decaying, noisy, nearly constant,
// of tiny and huge magnitude, one long; a few fail some weights' fits.
std::vector<std::vector<double>> SearchedSeries() {
    std::vector<std::vector<double>> all{kSeries, {5, 5, 5, 5, 5.000001, 5}, {3, 1e-9, 2, 2.5, 3.1, 3.9}};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 24; ++trial) {
        const int n = 4 + trial % 13 + (trial == 23 ? 400 : 0);
        const double growth = 0.3 * unit(random) - 0.12, noise = trial % 3 == 0 ? 0.3 : 0.02;
        const double scale = trial % 8 == 5 ? 1e-200 : trial % 8 == 6 ? 1e250 : 100.0;
        std::vector<double> x;
        for (int k = 0; k < n; ++k)
            x.push_back(scale * std::exp(growth * std::min(k, 60)) * (1 + noise * (unit(random) - 0.5)));
        all.push_back(x);
    }
    return all;
}

// The screened search (estimates first, fits only where they cannot rule a
// weight out) finds what fitting every weight finds, to the bit; each sure
// estimate lies within its stated distance of the fit's error.
TEST(BackgroundWeight, TheScreenedSearchIsTheSearchOfEveryFit) {
    int estimated = 0;
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        if (!model->fitWeighted) continue;
        const double shape = model->shape ? model->shape->initial : 0.0;
        for (const std::vector<double>& x : SearchedSeries()) {
            const int n = static_cast<int>(x.size());
            ShapeSearch screened, every;
            ASSERT_TRUE(SearchBackgroundWeight(*model, x.data(), n, shape, nullptr, true, screened));
            ASSERT_TRUE(SearchBackgroundWeight(*model, x.data(), n, shape, nullptr, false, every));
            SCOPED_TRACE(std::string(model->name) + ", " + std::to_string(n) + " values from " + std::to_string(x[0]));
            EXPECT_EQ(screened.tried, every.tried);
            EXPECT_EQ(screened.skipped, every.skipped);
            ASSERT_EQ(screened.best.size(), every.best.size());
            for (std::size_t i = 0; i < every.best.size(); ++i) {
                EXPECT_EQ(screened.best[i].first, every.best[i].first) << i;
                EXPECT_EQ(std::memcmp(&screened.best[i].second, &every.best[i].second, sizeof(double)), 0) << i;
            }
            if (!model->backgroundErrors) continue;
            const std::unique_ptr<GridErrors> grid = model->backgroundErrors(x.data(), n, shape);
            for (int i = 0; grid && i < kBackgroundSteps; ++i) {
                const double estimate = grid->Error(i);
                if (std::isnan(estimate)) continue;
                ++estimated;
                const double alpha = i / 100.0;
                const SeriesFit fit =
                    alpha == 0.5 ? model->fit(x.data(), n, shape, n) : model->fitWeighted(x.data(), n, shape, alpha, n);
                ASSERT_TRUE(fit.Ok()) << alpha;
                const double error = FitMeanRelativeError(x.data(), fit.values, n);
                EXPECT_NEAR(estimate, error, 1e-9 * (1 + error)) << alpha;
            }
        }
    }
    EXPECT_GT(estimated, 1000);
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
