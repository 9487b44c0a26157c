// Cancelling a single-series run or a comparison from another thread at
// every moment of it: inside a shape parameter's search, between the refits
// of metabolic forecasting, between the models of a comparison. A cancelled
// run is never a success and keeps no numbers; a run the flag reached too
// late is the same as one never cancelled. Meant for the AddressSanitizer
// build, where a result read past its end stops the test.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "model_compare.h"
#include "series_run.h"

namespace {

using Clock = std::chrono::steady_clock;

std::vector<double> Wavy(int n) {
    std::vector<double> x;
    for (int k = 0; k < n; ++k) x.push_back(20.0 + 0.4 * k + 3.0 * std::sin(0.3 * k));
    return x;
}

// Runs `run` with the flag raised from another thread after each of 13
// delays spread over `length` (0, 1/12, ..., the whole of it).
template <class Run>
void AtEveryMoment(Clock::duration length, Run run) {
    constexpr int kMoments = 12;
    for (int i = 0; i <= kMoments; ++i) {
        std::atomic<bool> cancel{false};
        const Clock::duration delay = length * i / kMoments;
        std::thread raiser([&cancel, delay] {
            std::this_thread::sleep_for(delay);
            cancel.store(true);
        });
        run(cancel, i);
        raiser.join();
    }
}

// The options of the two kinds of long run: a long series with its shape
// parameter searched once, and a short one refitted (and searched) at each
// metabolic step.
struct Scenario {
    const char* name;
    std::vector<double> series;
    SeriesOptions options;
};

std::vector<Scenario> Scenarios() {
    SeriesOptions once;
    once.holdout = 2;
    SeriesOptions metabolic;
    metabolic.holdout = 5;
    metabolic.count = 20;
    metabolic.window = 30;
    return {
        {.name = "one search", .series = Wavy(200), .options = once},
        {.name = "metabolic refits", .series = Wavy(60), .options = metabolic},
    };
}

TEST(SeriesCancel, ACancelledRunIsNeverASuccessAndKeepsNothing) {
    for (const Scenario& s : Scenarios()) {
        for (const SeriesModelDef* model : SeriesModelDefs()) {
            SCOPED_TRACE(std::string(model->name) + ", " + s.name);
            const Clock::time_point start = Clock::now();
            const SeriesRun whole = RunSeriesModel(*model, s.series, s.options);
            const Clock::duration length = Clock::now() - start;
            // A model may refuse a series by a rule of its own (the residual-correction
            // GM(1,1) needs a same-sign residual tail in every window); it is still
            // cancelled at its first look below.
            const bool ownRefusal = !whole.Ok() && !whole.message.empty() && whole.message != kSingularFit &&
                                    whole.message != kNotFiniteFit;
            if (!ownRefusal) {
                ASSERT_TRUE(whole.Ok()) << CString(whole.message).ToUtf8();
            }

            // Raised before the run starts: cancelled at its first look.
            std::atomic<bool> raised{true};
            SeriesOptions early = s.options;
            early.cancel = &raised;
            EXPECT_EQ(RunSeriesModel(*model, s.series, early).outcome, RunOutcome::Cancelled);

            AtEveryMoment(length, [&](const std::atomic<bool>& cancel, int moment) {
                SeriesOptions o = s.options;
                o.cancel = &cancel;
                const SeriesRun run = RunSeriesModel(*model, s.series, o);
                if (run.outcome == RunOutcome::Cancelled) {
                    EXPECT_FALSE(run.Ok()) << moment;
                    EXPECT_TRUE(run.message.empty()) << moment;
                    EXPECT_TRUE(run.parameters.empty() && run.fitted.empty() && run.forecast.empty()) << moment;
                    EXPECT_TRUE(run.refits.empty() && run.holdoutForecast.empty() && !run.search) << moment;
                    EXPECT_TRUE(SeriesReport(run).IsEmpty()) << moment;
                } else if (ownRefusal) {
                    EXPECT_EQ(run.message, whole.message) << moment;
                } else {
                    ASSERT_EQ(run.outcome, RunOutcome::Done) << moment;
                    EXPECT_EQ(run.parameters, whole.parameters) << moment;
                    EXPECT_EQ(run.forecast, whole.forecast) << moment;
                    EXPECT_EQ(run.refits.size(), whole.refits.size()) << moment;
                }
            });
        }
    }
}

TEST(SeriesCancel, ACancelledComparisonKeepsNoRows) {
    // The short series: each model's report is written too, which makes a long one slow.
    for (const Scenario& s : {Scenarios().back()}) {
        SCOPED_TRACE(s.name);
        const Clock::time_point start = Clock::now();
        const CompareResult whole = CompareModels(s.series, s.options);
        const Clock::duration length = Clock::now() - start;
        ASSERT_TRUE(whole.Ok()) << whole.message;
        AtEveryMoment(length, [&](const std::atomic<bool>& cancel, int moment) {
            const CompareResult r = CompareModels(s.series, s.options, &cancel);
            if (r.outcome == RunOutcome::Cancelled) {
                EXPECT_FALSE(r.Ok()) << moment;
                EXPECT_TRUE(r.rows.empty() && r.best.empty() && r.message.empty()) << moment;
            } else {
                ASSERT_EQ(r.outcome, RunOutcome::Done) << moment;
                ASSERT_EQ(r.rows.size(), whole.rows.size()) << moment;
                for (std::size_t i = 0; i < r.rows.size(); ++i) {
                    EXPECT_EQ(r.rows[i].rank, whole.rows[i].rank) << moment;
                    EXPECT_EQ(r.rows[i].forecast, whole.rows[i].forecast) << moment;
                }
            }
        });
    }
}

}  // namespace
