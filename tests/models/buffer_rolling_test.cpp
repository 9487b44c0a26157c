// Buffer operators and rolling one-step evaluation. Each operator is checked
// against its defining equation coded here term by term (no shared sums),
// against the worked example of Liu et al., Grey Systems Analysis, 2nd ed.
// (Springer 2024, doi:10.1007/978-981-97-8727-2), §4.3, and against the
// buffer operator axioms; the run's buffer and rolling steps are checked on
// every model of the registry against fits made here by hand. The book's
// worked example is of AWBO only; for WAWBO, WGAWBO, ASBO and WASBO no
// worked values were found in the material at hand (the weighted operators'
// papers were not among it), so those rest on their defining equations.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "buffer_operators.h"
#include "model_compare.h"
#include "rolling.h"
#include "series_messages.h"
#include "series_model.h"
#include "series_run.h"

namespace {

// x_d(k) straight from the defining equations, 1-based k as printed.
double Defining(const std::string& op, const std::vector<double>& x, const std::vector<double>& w, int k) {
    const int n = static_cast<int>(x.size());
    double sx = 0, sw = 0, swx = 0, slog = 0;
    for (int i = k; i <= n; ++i) {
        const double xi = x[static_cast<std::size_t>(i - 1)];
        const double wi = w.empty() ? 1.0 : w[static_cast<std::size_t>(i - 1)];
        sx += xi;
        sw += wi;
        swx += wi * xi;
        slog += wi * std::log(xi);
    }
    const double xk = x[static_cast<std::size_t>(k - 1)];
    if (op == "awbo") return sx / (n - k + 1);
    if (op == "wawbo") return swx / sw;
    if (op == "wgawbo") return std::exp(slog / sw);
    if (op == "asbo") return (n - k + 1) * xk * xk / sx;
    return xk * xk * sw / swx;  // wasbo
}

std::vector<double> DefiningSeries(const std::string& op, const std::vector<double>& x, const std::vector<double>& w) {
    std::vector<double> out;
    for (int k = 1; k <= static_cast<int>(x.size()); ++k) out.push_back(Defining(op, x, w, k));
    return out;
}

BufferSpec Choice(const BufferOperatorDef& op, int times, const std::vector<double>& weights) {
    BufferSpec choice;
    choice.op = &op;
    choice.times = times;
    if (op.weighted) choice.weights = weights;
    return choice;
}

std::vector<double> Random(std::mt19937& g, int n, double lo, double hi) {
    std::uniform_real_distribution<double> d(lo, hi);
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(d(g));
    return v;
}

TEST(BufferOperators, WorkedExampleOfTheAverageWeakeningOperator) {
    // Liu et al. 2024, §4.3: X = (36.5, 54.3, 80.1, 109.8, 143.2), printed to two decimals.
    const std::vector<double> x = {36.5, 54.3, 80.1, 109.8, 143.2};
    const std::vector<double> printed = {84.78, 96.85, 111.03, 126.50, 143.20};
    const std::vector<double> xd = ApplyBuffer(Choice(*FindBufferOperator("awbo"), 1, {}), x);
    ASSERT_EQ(xd.size(), printed.size());
    for (std::size_t i = 0; i < xd.size(); ++i) EXPECT_NEAR(xd[i], printed[i], 0.005) << i;
    // Every operator of the table keeps the book's series growing toward its last value.
    for (const BufferOperatorDef& op : BufferOperators()) {
        const std::vector<double> v = ApplyBuffer(Choice(op, 1, {1, 2, 3, 4, 5}), x);
        EXPECT_EQ(v.back(), x.back()) << op.name;
    }
}

TEST(BufferOperators, AgreeWithTheirDefiningEquationsOnRandomSeries) {
    std::mt19937 g(33);
    for (int trial = 0; trial < 40; ++trial) {
        const int n = 4 + trial % 30;
        const std::vector<double> x = Random(g, n, 0.5, 2000.0);
        const std::vector<double> w = Random(g, n, 0.1, 5.0);
        for (const BufferOperatorDef& op : BufferOperators()) {
            const std::vector<double> weights = op.weighted ? w : std::vector<double>{};
            const std::vector<double> once = DefiningSeries(op.name, x, weights);
            const std::vector<double> twice = DefiningSeries(op.name, once, weights);
            const std::vector<double> got1 = ApplyBuffer(Choice(op, 1, w), x);
            const std::vector<double> got2 = ApplyBuffer(Choice(op, 2, w), x);
            for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
                EXPECT_NEAR(got1[k], once[k], 1e-11 * std::fabs(once[k])) << op.name << " k=" << k + 1;
                EXPECT_NEAR(got2[k], twice[k], 1e-11 * std::fabs(twice[k])) << op.name << " XD^2 k=" << k + 1;
            }
        }
    }
}

TEST(BufferOperators, KeepTheAxiomsOnMonotoneSeries) {
    std::mt19937 g(7);
    struct Case {
        const char* name;
        double step;  // > 0: growing, < 0: decaying
    };
    const Case cases[] = {{.name = "growing", .step = 1.0}, {.name = "decaying", .step = -1.0}};
    for (const Case& c : cases) {
        std::vector<double> x = {1000.0};
        for (int i = 1; i < 12; ++i) x.push_back(x.back() * (1.0 + c.step * (0.02 + 0.05 * i / 12.0)));
        const std::vector<double> w = Random(g, 12, 0.2, 3.0);
        for (const BufferOperatorDef& op : BufferOperators())
            for (int times : {1, 2}) {
                const std::vector<double> xd = ApplyBuffer(Choice(op, times, w), x);
                EXPECT_EQ(xd.back(), x.back()) << op.name;
                // A weakening operator lifts a growing series and lowers a decaying one; a strengthening one the reverse.
                const bool above = op.weakening == (c.step > 0);
                for (std::size_t k = 0; k + 1 < x.size(); ++k)
                    EXPECT_TRUE(above ? xd[k] >= x[k] : xd[k] <= x[k]) << op.name << " " << c.name << " k=" << k + 1;
            }
    }
    // A weakening operator damps every growth ratio of a growing series toward 1.
    const std::vector<double> x = {36.5, 54.3, 80.1, 109.8, 143.2};
    for (const BufferOperatorDef& op : BufferOperators()) {
        if (!op.weakening) continue;
        const std::vector<double> xd = ApplyBuffer(Choice(op, 1, {1, 1, 1, 1, 1}), x);
        for (std::size_t k = 0; k + 1 < x.size(); ++k) {
            EXPECT_GE(xd[k + 1] / xd[k], 1.0) << op.name;
            EXPECT_LT(xd[k + 1] / xd[k], x[k + 1] / x[k]) << op.name;
        }
    }
}

TEST(BufferOperators, ChoicesAndChecks) {
    BufferSpec choice;
    EXPECT_TRUE(ReadBufferChoice("awbo", choice));
    EXPECT_EQ(choice.times, 1);
    EXPECT_TRUE(ReadBufferChoice("wasbo:2", choice));
    EXPECT_EQ(std::string(choice.op->name), "wasbo");
    EXPECT_EQ(choice.times, 2);
    for (const char* bad : {"", "awb", "awbo:3", "awbo:", "awbo:2x", "AWBO"})
        EXPECT_FALSE(ReadBufferChoice(bad, choice));

    struct Case {
        const char* op;
        std::vector<double> weights;
        int seen, window;
        bool ok;
    };
    const Case cases[] = {
        {.op = "awbo", .weights = {}, .seen = 5, .window = 0, .ok = true},
        {.op = "awbo", .weights = {1, 1, 1, 1, 1}, .seen = 5, .window = 0, .ok = false},
        {.op = "wawbo", .weights = {}, .seen = 5, .window = 0, .ok = false},
        {.op = "wawbo", .weights = {1, 2, 3, 4}, .seen = 5, .window = 0, .ok = false},
        {.op = "wawbo", .weights = {1, 2, 3, 4, 5}, .seen = 5, .window = 4, .ok = true},
        {.op = "wgawbo", .weights = {1, 2, 0, 4, 5}, .seen = 5, .window = 0, .ok = false},
        {.op = "wasbo", .weights = {1, 2, -3, 4, 5}, .seen = 5, .window = 0, .ok = false},
        {.op = "wasbo", .weights = {1, 2, 3, 4, 5}, .seen = 5, .window = 6, .ok = false},
    };
    for (const Case& c : cases) {
        BufferSpec s = Choice(*FindBufferOperator(c.op), 1, {});
        s.weights = c.weights;
        EXPECT_EQ(CheckBuffer(s, c.seen, c.window).empty(), c.ok) << c.op << " " << c.weights.size();
    }
}

// The fixed value a model's shape takes in these runs (none for a model without one).
SeriesOptions FixedShapes(SeriesOptions o) {
    for (const SeriesModelDef* m : SeriesModelDefs())
        if (m->shape && !o.Given(m->shape->option)) o.Fix(m->shape->option, m->shape->initial);
    return o;
}

TEST(BufferedRun, EveryModelFitsTheBufferedSampleAndIsJudgedOnTheRawHoldout) {
    const std::vector<double> x = {36.5, 54.3, 80.1, 109.8, 143.2, 171.0, 212.4, 260.9};
    SeriesOptions o = FixedShapes({});
    o.holdout = 2;
    o.count = 3;
    ASSERT_TRUE(ReadBufferChoice("wawbo:2", o.buffer));
    o.buffer.weights = {1, 1.5, 2, 2.5, 3, 3.5};
    std::size_t checked = 0;
    const std::vector<double> sample(x.begin(), x.end() - 2);
    const std::vector<double> buffered =
        DefiningSeries("wawbo", DefiningSeries("wawbo", sample, o.buffer.weights), o.buffer.weights);
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        const SeriesRun run = RunSeriesModel(*m, x, o);
        if (!run.Ok()) continue;  // a model the buffered sample does not suit says so; the others are checked
        ++checked;
        ASSERT_EQ(run.buffered.size(), buffered.size()) << m->name;
        for (std::size_t i = 0; i < buffered.size(); ++i) EXPECT_NEAR(run.buffered[i], buffered[i], 1e-9) << m->name;
        EXPECT_EQ(run.actual, run.buffered) << m->name;
        const double shape = m->shape ? m->shape->initial : 0.0;
        const SeriesFit fit = m->fit(run.buffered.data(), 6, shape, 11);
        ASSERT_TRUE(fit.Ok()) << m->name;
        EXPECT_EQ(run.fit.params, fit.params) << m->name;
        // The held-out values are the raw ones and the operator never saw them.
        EXPECT_EQ(run.holdoutActual, (std::vector<double>{212.4, 260.9})) << m->name;
        double rel = 0;
        for (std::size_t i = 0; i < 2; ++i) rel += std::fabs(x[6 + i] - fit.values[6 + i]) / x[6 + i];
        EXPECT_NEAR(run.holdoutMeanRelativeError, rel / 2, 1e-12) << m->name;
        std::vector<double> changed = x;
        changed.back() *= 3;
        EXPECT_EQ(RunSeriesModel(*m, changed, o).buffered, run.buffered) << m->name;
    }
    EXPECT_GT(checked, SeriesModelDefs().size() / 2);
}

TEST(BufferedRun, ABufferedSeriesOutOfRangeStopsTheRun) {
    // x(k)^2 of ASBO overflows for values near the largest double: one message, nothing kept.
    const std::vector<double> x = {1e300, 2e300, 3e300, 4e300, 5e300};
    SeriesOptions o;
    ASSERT_TRUE(ReadBufferChoice("asbo", o.buffer));
    const SeriesRun run = RunSeriesModel(*SeriesModelDefs().front(), x, o);
    EXPECT_EQ(run.outcome, RunOutcome::Stopped);
    EXPECT_EQ(run.message, kNotFiniteFit);
    EXPECT_TRUE(run.buffered.empty());
    EXPECT_TRUE(run.forecast.empty());
}

TEST(BufferedRun, MetabolicWindowsAreBufferedBeforeEachRefit) {
    const std::vector<double> x = {10.2, 11.9, 13.1, 15.0, 16.2, 18.9, 20.4};
    SeriesOptions o = FixedShapes({});
    o.window = 5;
    o.count = 2;
    ASSERT_TRUE(ReadBufferChoice("asbo", o.buffer));
    std::size_t checked = 0;
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        const SeriesRun run = RunSeriesModel(*m, x, o);
        if (!run.Ok()) continue;
        ++checked;
        ASSERT_EQ(run.refits.size(), 2u) << m->name;
        const MetabolicRefit& second = run.refits[1];
        const std::vector<double> buffered = DefiningSeries("asbo", second.window, {});
        const SeriesFit fit = m->fit(buffered.data(), 5, m->shape ? m->shape->initial : 0.0, 6);
        ASSERT_TRUE(fit.Ok()) << m->name;
        ASSERT_EQ(second.params.size(), fit.params.size());
        for (std::size_t i = 0; i < fit.params.size(); ++i)
            EXPECT_NEAR(second.params[i], fit.params[i], 1e-9 * std::fabs(fit.params[i]) + 1e-12) << m->name;
        EXPECT_NEAR(second.next, fit.values.back(), 1e-9 * fit.values.back()) << m->name;
    }
    EXPECT_GT(checked, SeriesModelDefs().size() / 2);
}

TEST(Rolling, EveryModelForecastsOneStepFromEachWindow) {
    std::mt19937 g(15);
    std::vector<double> x = {50};
    for (int i = 1; i < 14; ++i) x.push_back(x.back() * std::uniform_real_distribution<double>(1.02, 1.12)(g));
    std::size_t checked = 0;
    for (const bool buffered : {false, true}) {
        SeriesOptions o = FixedShapes({});
        o.rolling = 6;
        if (buffered) {
            ASSERT_TRUE(ReadBufferChoice("awbo", o.buffer));
        }
        for (const SeriesModelDef* m : SeriesModelDefs()) {
            const SeriesRun run = RunSeriesModel(*m, x, o);
            if (!run.Ok()) continue;
            ++checked;
            ASSERT_TRUE(run.rolling) << m->name;
            const RollingEvaluation& e = *run.rolling;
            EXPECT_EQ(e.window, 6);
            EXPECT_EQ(e.firstTime, 7);
            ASSERT_EQ(e.forecast.size(), x.size() - 6) << m->name;
            double rel = 0, sq = 0;
            for (std::size_t t = 6; t < x.size(); ++t) {
                std::vector<double> window(x.begin() + static_cast<std::ptrdiff_t>(t - 6),
                                           x.begin() + static_cast<std::ptrdiff_t>(t));
                if (buffered) window = DefiningSeries("awbo", window, {});
                const SeriesFit fit = m->fit(window.data(), 6, m->shape ? m->shape->initial : 0.0, 7);
                ASSERT_TRUE(fit.Ok()) << m->name;
                EXPECT_NEAR(e.forecast[t - 6], fit.values[6], 1e-9 * std::fabs(fit.values[6])) << m->name;
                EXPECT_EQ(e.actual[t - 6], x[t]);
                rel += std::fabs(x[t] - fit.values[6]) / x[t];
                sq += (x[t] - fit.values[6]) * (x[t] - fit.values[6]);
            }
            EXPECT_NEAR(e.meanRelativeError, rel / 8, 1e-9 * rel + 1e-15) << m->name;
            EXPECT_NEAR(e.rmse, std::sqrt(sq / 8), 1e-9 * e.rmse + 1e-12) << m->name;
        }
    }
    EXPECT_GT(checked, SeriesModelDefs().size());
}

TEST(Rolling, WindowRangeAndWorkAreBounded) {
    const std::vector<double> x(20, 5.0);
    const SeriesModelDef& gm11 = *SeriesModelDefs().front();
    SeriesOptions o;
    for (const int W : {3, 20}) {
        o.rolling = W;
        EXPECT_EQ(CheckSeriesOptions(o, 20, &gm11), kBadRolling) << W;
    }
    o.rolling = 19;
    EXPECT_EQ(CheckSeriesOptions(o, 20, &gm11), L"");
    // A searched shape multiplies the fits of each window; long windows over a long series are refused.
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        o.rolling = 5000;
        const double work = RollingWork(*m, o, 10000);
        EXPECT_EQ(CheckSeriesOptions(o, 10000, m).empty(), work <= kMaxRollingWork) << m->name;
        if (m->shape && m->shape->searched) {
            EXPECT_GT(work, kMaxRollingWork) << m->name;
        }
    }
}

TEST(Rolling, CompareRanksByTheRollingError) {
    const std::vector<double> x = {36.5, 54.3, 80.1, 109.8, 143.2, 171.0, 212.4, 260.9, 301.5, 355.0};
    SeriesOptions o = FixedShapes({});
    o.rolling = 5;
    const CompareResult r = CompareModels(x, o);
    ASSERT_TRUE(r.Ok());
    std::vector<const CompareRow*> ranked(r.rows.size());
    for (const CompareRow& row : r.rows)
        if (row.ok) ranked[static_cast<std::size_t>(row.rank - 1)] = &row;
    for (std::size_t i = 0; i + 1 < ranked.size() && ranked[i + 1]; ++i)
        EXPECT_LE(ranked[i]->rollingMeanRelativeError, ranked[i + 1]->rollingMeanRelativeError);
    for (const CompareRow& row : r.rows) {
        if (!row.ok) continue;
        SeriesOptions one = o;
        one.holdout = kCompareHoldout;
        const SeriesRun run = RunSeriesModel(*FindSeriesModel(row.model), x, one);
        EXPECT_EQ(row.rollingMeanRelativeError, run.rolling->meanRelativeError) << row.model;
    }
}

}  // namespace
