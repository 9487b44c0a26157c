// Tests of NGM(1,1,k), NGM(1,1,k,c), GM(2,1) and the residual-correction
// GM(1,1) against their defining equations coded here on their own: series
// built from each model's discrete equation give back its parameters, random
// series agree with an independent least squares and time response, the
// reductions to GM(1,1) hold, and the published GM(2,1) example passes.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "gm11_series.h"
#include "gm21.h"
#include "ngm11k.h"
#include "ngm11kc.h"
#include "rgm11.h"
#include "series_run.h"

namespace {

using Row = std::vector<double>;

// Least squares by the normal equations, solved by Gaussian elimination with pivoting.
std::vector<double> LeastSquares(const std::vector<Row>& B, const std::vector<double>& Y) {
    const std::size_t p = B.front().size();
    std::vector<Row> m(p, Row(p + 1, 0.0));
    for (std::size_t r = 0; r < B.size(); ++r)
        for (std::size_t i = 0; i < p; ++i) {
            for (std::size_t j = 0; j < p; ++j) m[i][j] += B[r][i] * B[r][j];
            m[i][p] += B[r][i] * Y[r];
        }
    for (std::size_t c = 0; c < p; ++c) {
        std::size_t best = c;
        for (std::size_t r = c + 1; r < p; ++r)
            if (std::fabs(m[r][c]) > std::fabs(m[best][c])) best = r;
        std::swap(m[c], m[best]);
        for (std::size_t r = 0; r < p; ++r) {
            if (r == c) continue;
            const double f = m[r][c] / m[c][c];
            for (std::size_t j = c; j <= p; ++j) m[r][j] -= f * m[c][j];
        }
    }
    std::vector<double> q(p);
    for (std::size_t i = 0; i < p; ++i) q[i] = m[i][p] / m[i][i];
    return q;
}

std::vector<double> Cumulative(const std::vector<double>& x) {
    std::vector<double> s;
    double sum = 0;
    for (double v : x) s.push_back(sum += v);
    return s;
}

std::vector<double> Differences(const std::vector<double>& s) {
    std::vector<double> v{s[0]};
    for (std::size_t k = 1; k < s.size(); ++k) v.push_back(s[k] - s[k - 1]);
    return v;
}

double Z(const std::vector<double>& x1, std::size_t k, double alpha) { return alpha * x1[k] + (1 - alpha) * x1[k - 1]; }

struct Expected {
    std::vector<double> params, values;
    bool refused = false;
};

// x(0)(k) + a z(1)(k) = b k + c (withC), values of times 1 ... total.
Expected Ngm(const std::vector<double>& x, double alpha, bool withC, int total) {
    const std::vector<double> x1 = Cumulative(x);
    std::vector<Row> B;
    std::vector<double> Y;
    for (std::size_t k = 1; k < x.size(); ++k) {
        Row row{-Z(x1, k, alpha), static_cast<double>(k + 1)};
        if (withC) row.push_back(1.0);
        B.push_back(row);
        Y.push_back(x[k]);
    }
    Expected e;
    e.params = LeastSquares(B, Y);
    const double a = e.params[0], b = e.params[1], c = withC ? e.params[2] : 0.0;
    const auto particular = [&](double t) { return b / a * t + c / a - b / (a * a); };
    std::vector<double> response;
    for (int k = 1; k <= total; ++k)
        response.push_back((x[0] - particular(1)) * std::exp(-a * (k - 1)) + particular(k));
    e.values = Differences(response);
    return e;
}

// GM(2,1) with the roots taken as complex numbers; a double root apart.
Expected Gm21(const std::vector<double>& x, double alpha, int total) {
    const std::vector<double> x1 = Cumulative(x);
    std::vector<Row> B;
    std::vector<double> Y;
    for (std::size_t k = 1; k < x.size(); ++k) {
        B.push_back({-x[k], -Z(x1, k, alpha), 1.0});
        Y.push_back(x[k] - x[k - 1]);
    }
    Expected e;
    e.params = LeastSquares(B, Y);
    const double a1 = e.params[0], a2 = e.params[1], level = e.params[2] / a2;
    const double T = static_cast<double>(x.size() - 1), F = x1.front() - level, L = x1.back() - level;
    const double d = a1 * a1 - 4 * a2;
    std::vector<double> response;
    if (std::fabs(d) <= 1e-8 * a1 * a1) {
        const double r = -a1 / 2, c1 = F, c2 = (L * std::exp(-r * T) - F) / T;
        for (int t = 0; t < total; ++t) response.push_back((c1 + c2 * t) * std::exp(r * t) + level);
    } else {
        const std::complex<double> s = std::sqrt(std::complex<double>(d, 0));
        const std::complex<double> r1 = (-a1 + s) / 2.0, r2 = (-a1 - s) / 2.0;
        const std::complex<double> e1 = std::exp(r1 * T), e2 = std::exp(r2 * T);
        const std::complex<double> c1 = (F * e2 - L) / (e2 - e1), c2 = F - c1;
        for (int t = 0; t < total; ++t)
            response.push_back((c1 * std::exp(r1 * double(t)) + c2 * std::exp(r2 * double(t))).real() + level);
    }
    e.values = Differences(response);
    return e;
}

// GM(1,1): a, b and the accumulated response of times 1 ... total.
std::vector<double> Gm11(const std::vector<double>& x, double alpha, int total, std::vector<double>& response) {
    const std::vector<double> x1 = Cumulative(x);
    std::vector<Row> B;
    std::vector<double> Y;
    for (std::size_t k = 1; k < x.size(); ++k) {
        B.push_back({-Z(x1, k, alpha), 1.0});
        Y.push_back(x[k]);
    }
    const std::vector<double> q = LeastSquares(B, Y);
    response.clear();
    for (int k = 0; k < total; ++k) response.push_back((x[0] - q[1] / q[0]) * std::exp(-q[0] * k) + q[1] / q[0]);
    return q;
}

// The residual correction on the derivative restoration of GM(1,1).
Expected Rgm11(const std::vector<double>& x, double alpha, int total) {
    const std::size_t n = x.size();
    std::vector<double> response;
    const std::vector<double> q = Gm11(x, alpha, static_cast<int>(n), response);
    const std::vector<double> x1 = Cumulative(x);
    std::vector<double> eps(n, 0.0);
    for (std::size_t k = 1; k < n; ++k) eps[k] = x1[k] - response[k];
    std::size_t k0 = n;  // 1-based start of the same-sign tail
    while (k0 > 2 && eps[k0 - 2] * eps[n - 1] > 0) --k0;
    Expected e;
    if (n - k0 < 4) {
        e.refused = true;
        return e;
    }
    std::vector<double> tail;
    for (std::size_t k = k0; k <= n; ++k) tail.push_back(std::fabs(eps[k - 1]));
    std::vector<double> unused;
    const std::vector<double> qe = Gm11(tail, alpha, 1, unused);
    const double sign = eps[n - 1] > 0 ? 1 : -1;
    e.params = {q[0], q[1], qe[0], qe[1], double(k0), sign, tail[0]};
    for (int k = 0; k < total; ++k) {
        double v = k == 0 ? x[0] : -q[0] * (x[0] - q[1] / q[0]) * std::exp(-q[0] * k);
        if (k >= static_cast<int>(k0))
            v += sign * qe[0] * (tail[0] - qe[1] / qe[0]) * std::exp(-qe[0] * (k - static_cast<double>(k0)));
        e.values.push_back(v);
    }
    return e;
}

void ExpectClose(const std::vector<double>& actual, const std::vector<double>& expected, double relative,
                 const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    double scale = 0;
    for (double v : expected) scale = std::max(scale, std::fabs(v));
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], relative * scale) << what << " at " << i;
}

// A series satisfying x(0)(k) + rhs-form(k) = 0 exactly with background weight alpha:
// the discrete equation solved for x(0)(k) given x(1)(k-1) and x(0)(k-1).
struct ExactCase {
    const char* name;
    const SeriesModelDef* model;
    std::vector<double> params;
    double alpha;
};

std::vector<double> FromEquation(const ExactCase& c, int n) {
    std::vector<double> x{10.0};
    double x1 = 10.0;
    const std::vector<double>& p = c.params;
    for (int k = 2; k <= n; ++k) {
        double v = 0;
        if (c.model == &kGm21Series)  // x - x(k-1) + a1 x + a2 (x1 + alpha x) = b
            v = (p[2] + x.back() - p[1] * x1) / (1 + p[0] + p[1] * c.alpha);
        else  // x + a (x1 + alpha x) = b k + c
            v = (p[1] * k + (p.size() > 2 ? p[2] : 0.0) - p[0] * x1) / (1 + p[0] * c.alpha);
        x.push_back(v);
        x1 += v;
    }
    return x;
}

const ExactCase kExactCases[] = {
    {.name = "ngm11k", .model = &kNgm11kSeries, .params = {-0.2, 3.0}, .alpha = 0.5},
    {.name = "ngm11k alpha 0.3", .model = &kNgm11kSeries, .params = {-0.2, 3.0}, .alpha = 0.3},
    {.name = "ngm11kc", .model = &kNgm11kcSeries, .params = {-0.15, 2.0, 5.0}, .alpha = 0.5},
    {.name = "ngm11kc alpha 0.8", .model = &kNgm11kcSeries, .params = {0.1, 4.0, 1.0}, .alpha = 0.8},
    {.name = "gm21 distinct roots", .model = &kGm21Series, .params = {-0.5, 0.05, -1.0}, .alpha = 0.5},
    {.name = "gm21 complex roots", .model = &kGm21Series, .params = {-0.6, 0.1, 5.0}, .alpha = 0.5},
    {.name = "gm21 double root", .model = &kGm21Series, .params = {-0.4, 0.04, -1.0}, .alpha = 0.5},
    {.name = "gm21 complex alpha 0.3", .model = &kGm21Series, .params = {-0.6, 0.1, 5.0}, .alpha = 0.3},
};

TEST(GreyModelsMore, SeriesFromTheDiscreteEquationGiveBackTheParameters) {
    for (const ExactCase& c : kExactCases) {
        const std::vector<double> x = FromEquation(c, 8);
        const SeriesFit fit = c.model->fitWeighted(x.data(), 8, 0.0, c.alpha, 8);
        ASSERT_TRUE(fit.Ok()) << c.name;
        // GM(2,1)'s normal equations are badly conditioned (x(0) and z(1) nearly collinear).
        ExpectClose(fit.params, c.params, c.model == &kGm21Series ? 1e-7 : 1e-9, c.name);
    }
}

TEST(GreyModelsMore, GmTwoOneNamesEachCaseOfItsRoots) {
    const struct {
        std::vector<double> params;
        const wchar_t* words;
    } cases[] = {{.params = {-0.5, 0.05, -1.0}, .words = L"两个不等实根"},
                 {.params = {-0.6, 0.1, 5.0}, .words = L"共轭复根"},
                 {.params = {-0.4, 0.04, -1.0}, .words = L"二重根"}};
    for (const auto& c : cases) {
        const std::vector<double> x =
            FromEquation({.name = "", .model = &kGm21Series, .params = c.params, .alpha = 0.5}, 8);
        SeriesOptions o;
        o.count = 3;
        const SeriesRun run = RunSeriesModel(kGm21Series, x, o);
        ASSERT_TRUE(run.Ok());
        EXPECT_NE(std::wstring(SeriesReport(run).GetString()).find(c.words), std::wstring::npos) << c.params[0];
        const Expected e = Gm21(x, 0.5, 11);
        ExpectClose(run.fit.values, e.values, 1e-8, "gm21 case");
    }
}

// Random growing series with noise, 6 ... 15 values; alpha 0.5 or random.
TEST(GreyModelsMore, RandomSeriesAgreeWithTheEquations) {
    std::mt19937 random(20270102);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int corrected = 0, refused = 0;
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 6 + trial % 10;
        const double growth = 0.02 + 0.2 * unit(random), noise = 0.1 * unit(random);
        std::vector<double> x;
        for (int k = 0; k < n; ++k) x.push_back(20 * std::pow(1 + growth, k) * (1 + noise * (unit(random) - 0.5)));
        const double alpha = trial % 2 ? 0.5 : 0.1 + 0.8 * unit(random);
        const int total = n + 3;
        const std::string what = "trial " + std::to_string(trial);
        const SeriesFit k = kNgm11kSeries.fitWeighted(x.data(), n, 0, alpha, total);
        const Expected ek = Ngm(x, alpha, false, total);
        ExpectClose(k.params, ek.params, 1e-7, what + " ngm11k");
        ExpectClose(k.values, ek.values, 1e-7, what + " ngm11k");
        const SeriesFit kc = kNgm11kcSeries.fitWeighted(x.data(), n, 0, alpha, total);
        const Expected ekc = Ngm(x, alpha, true, total);
        ExpectClose(kc.values, ekc.values, 1e-6, what + " ngm11kc");
        const SeriesFit g = kGm21Series.fitWeighted(x.data(), n, 0, alpha, total);
        const Expected eg = Gm21(x, alpha, total);
        // GM(2,1)'s normal equations are badly conditioned (x(0) and z(1) nearly
        // collinear): solved by their inverse, the parameters of a 15-value series
        // keep about five digits, and the forecasts three or four.
        if (g.Ok()) ExpectClose(g.values, eg.values, 1e-3, what + " gm21");
        const SeriesFit r = kRgm11Series.fitWeighted(x.data(), n, 0, alpha, total);
        const Expected er = Rgm11(x, alpha, total);
        EXPECT_EQ(r.Ok(), !er.refused) << what;
        if (!r.Ok() || er.refused) {
            ++refused;
            continue;
        }
        ++corrected;
        ExpectClose(r.params, er.params, 1e-7, what + " rgm11 params");
        ExpectClose(r.values, er.values, 1e-7, what + " rgm11");
    }
    EXPECT_GT(corrected, 20);
    EXPECT_GT(refused, 20);
}

TEST(GreyModelsMore, NgmReducesToGmOneOne) {
    // A GM(1,1) series (x + a z = b): NGM(1,1,k,c) finds no trend, and c is GM(1,1)'s b.
    std::vector<double> x{10.0};
    double x1 = 10.0;
    for (int k = 2; k <= 9; ++k) {
        x.push_back((4.0 - (-0.12) * x1) / (1 + -0.12 * 0.5));
        x1 += x.back();
    }
    const SeriesFit kc = FitNgm11kc(x.data(), 9, 9);
    const SeriesFit gm = FitGm11Series(x.data(), 9, 9);
    ASSERT_TRUE(kc.Ok() && gm.Ok());
    EXPECT_NEAR(kc.params[1], 0.0, 1e-9);
    EXPECT_NEAR(kc.params[0], gm.params[0], 1e-9);
    EXPECT_NEAR(kc.params[2], gm.params[1], 1e-8);
    ExpectClose(kc.values, gm.values, 1e-8, "ngm11kc as gm11");
    // An NGM(1,1,k) series: NGM(1,1,k,c) finds c = 0 and the same a, b.
    const std::vector<double> y = FromEquation(kExactCases[0], 9);
    const SeriesFit withC = FitNgm11kc(y.data(), 9, 12), plain = FitNgm11k(y.data(), 9, 12);
    EXPECT_NEAR(withC.params[2], 0.0, 1e-8);
    ExpectClose(withC.values, plain.values, 1e-8, "ngm11kc as ngm11k");
}

TEST(GreyModelsMore, ResidualCorrectionGivesBackGmOneOnesParameters) {
    // x(0)(k) + a z(1)(k) = b exactly: the first fit gives a and b back, and the
    // gap between the discrete equation and its time response is a residual tail of one sign.
    for (const double a : {-0.15, -0.05, 0.1}) {
        std::vector<double> x{20.0};
        double x1 = 20.0;
        for (int k = 2; k <= 10; ++k) {
            x.push_back((30.0 - a * x1) / (1 + a * 0.5));
            x1 += x.back();
        }
        const SeriesFit fit = FitRgm11(x.data(), 10, 10);
        ASSERT_TRUE(fit.Ok()) << a;
        EXPECT_NEAR(fit.params[0], a, 1e-10) << a;
        EXPECT_NEAR(fit.params[1], 30.0, 1e-8) << a;
        EXPECT_EQ(fit.params[4], 2.0) << a;
        const Expected e = Rgm11(x, 0.5, 10);
        ExpectClose(fit.values, e.values, 1e-9, "rgm11 on a GM(1,1) series");
    }
}

TEST(GreyModelsMore, ResidualCorrectionMovesTowardTheData) {
    // An accelerating series: GM(1,1)'s X(1) residuals are positive from k = 2 on.
    const std::vector<double> x{10, 11, 12.5, 14.8, 18, 22.5, 28.6, 37, 48};
    const SeriesRun run = RunSeriesModel(kRgm11Series, x, {});
    ASSERT_TRUE(run.Ok()) << CString(run.message).ToUtf8();
    EXPECT_EQ(run.fit.params[4], 2.0);
    EXPECT_EQ(run.fit.params[5], 1.0);
    const double a = run.fit.params[0], b = run.fit.params[1];
    double corrected = 0, plain = 0;
    for (std::size_t k = 2; k < x.size(); ++k) {
        const double uncorrected = -a * (x[0] - b / a) * std::exp(-a * static_cast<double>(k));
        corrected += std::fabs(run.fitted[k] - x[k]);
        plain += std::fabs(uncorrected - x[k]);
    }
    EXPECT_LT(corrected, 0.6 * plain);  // the opposite sign would double the error
}

TEST(GreyModelsMore, RefusalsSayWhy) {
    // a2 = 0: x(k) - x(k-1) + a1 x(k) = b, a series for DGM(2,1).
    std::vector<double> x{10.0};
    for (int k = 2; k <= 8; ++k) x.push_back((2.0 + x.back()) / (1 - 0.2));
    SeriesRun run = RunSeriesModel(kGm21Series, x, {});
    EXPECT_FALSE(run.Ok());
    EXPECT_NE(run.message.find(L"DGM(2,1)"), std::wstring::npos);
    // Five values can never have a tail of five residuals (e(1) = 0).
    run = RunSeriesModel(kRgm11Series, {10, 12, 15, 17, 21}, {});
    EXPECT_FALSE(run.Ok());
    EXPECT_NE(run.message.find(L"同号尾段"), std::wstring::npos);
}

// The GM(2,1) example of Liu Sifeng et al., 灰色系统理论及其应用 (Science Press):
// X(0) = (41, 49, 61, 78, 96, 104) gives a1 = -1.0922, a2 = 0.1959, b = -31.798 and
// x^(1)(t) = 203.849 e^(0.226223 t) - 0.532506 e^(0.865973 t) - 162.317 with t = k - 1,
// fitted x^(0) rounding to 41, 51, 63, 77, 92, 104 (the figures as the example
// is reproduced in worked-example pages).
TEST(GreyModelsMore, PublishedGmTwoOneExample) {
    const std::vector<double> x{41, 49, 61, 78, 96, 104};
    const SeriesRun run = RunSeriesModel(kGm21Series, x, {});
    ASSERT_TRUE(run.Ok());
    EXPECT_NEAR(run.fit.params[0], -1.0922, 5e-5);
    EXPECT_NEAR(run.fit.params[1], 0.1959, 5e-5);
    EXPECT_NEAR(run.fit.params[2], -31.798, 5e-4);
    const double printed[] = {41, 92.015, 155.16, 232.37, 324.52, 429};
    for (std::size_t t = 0; t < 6; ++t) {
        const double s = static_cast<double>(t);
        const double formula = 203.849 * std::exp(0.226223 * s) - 0.532506 * std::exp(0.865973 * s) - 162.317;
        EXPECT_NEAR(run.fit.response[t], formula, 2e-3 * formula) << t;
        EXPECT_NEAR(run.fit.response[t], printed[t], 0.01) << t;
    }
    const double rounded[] = {41, 51, 63, 77, 92, 104};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(std::round(run.fitted[k]), rounded[k]) << k;
}

// No worked example with printed numbers was found for NGM(1,1,k), NGM(1,1,k,c)
// or the residual-correction GM(1,1) in the sources reachable here (Cui Jie's
// paper and Liu & Lin's text give the equations followed above); they are
// checked against those equations only. The correction term is Liu & Lin's
// ±a_e(|e(k0)| - b_e/a_e) e^(-a_e(k-k0)) with the tail's sign; it is not the
// derivative of the residual model's response, which has -a_e (that sign makes
// the corrected values worse than GM(1,1)'s on a growing series).

}  // namespace
