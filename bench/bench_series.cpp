// Benchmarks of the single-series models: one batch line (reading the line,
// fit, checks, hold-out and forecasts, no report) per model on 15 values with
// 5 forecasts (gm11 also with its background weight searched), and compare of
// every model on 100 and 10,000 values. gm11 of the registry is the yardstick
// the other models are measured beside; a rolling evaluation (W = 15) on
// 1,000 values beside the plain run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "model_compare.h"
#include "series_reading.h"
#include "series_run.h"

namespace {

// A growing series with a wobble, the same in every run.
std::vector<double> Series(int n) {
    std::vector<double> x;
    for (int k = 0; k < n; ++k) x.push_back(10.0 * std::exp(0.0004 * k) + 1.5 * std::sin(0.7 * k) + 3.0);
    return x;
}

std::wstring Line(const std::vector<double>& x) {
    std::wstring line;
    for (double v : x) line += (line.empty() ? L"" : L",") + std::to_wstring(v);
    return line;
}

void BM_BatchLine(benchmark::State& state, const char* name) {
    const SeriesModelDef& model = *FindSeriesModel(name);
    const std::wstring line = Line(Series(15));
    SeriesOptions o;
    o.count = 5;
    std::vector<double> series;
    std::wstring message;
    for (auto _ : state) {
        ReadSeriesLine(line, series, message);
        const SeriesRun run = RunSeriesModel(model, series, o);
        if (!run.Ok()) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.forecast.data());
    }
    state.counters["series/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// A batch line of `name` with the background weight searched (search) or on
// an accelerating series (the residual correction needs its same-sign tail).
void BM_BatchLineWith(benchmark::State& state, const char* name, bool search, bool accelerating) {
    const SeriesModelDef& model = *FindSeriesModel(name);
    std::vector<double> x = Series(15);
    if (accelerating)
        for (int k = 0; k < 15; ++k) x[static_cast<std::size_t>(k)] = 10.0 * std::exp(0.08 * k + 0.004 * k * k);
    const std::wstring line = Line(x);
    SeriesOptions o;
    o.count = 5;
    o.searchBackground = search;
    std::vector<double> series;
    std::wstring message;
    for (auto _ : state) {
        ReadSeriesLine(line, series, message);
        const SeriesRun run = RunSeriesModel(model, series, o);
        if (!run.Ok()) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.forecast.data());
    }
    state.counters["series/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Compare(benchmark::State& state) {
    const std::vector<double> x = Series(static_cast<int>(state.range(0)));
    SeriesOptions o;
    o.holdout = 1;
    o.count = 5;
    for (auto _ : state) {
        const CompareResult r = CompareModels(x, o);
        if (!r.Ok()) state.SkipWithError("the comparison failed");
        benchmark::DoNotOptimize(r.rows.data());
    }
}

// One run on 1,000 values, with the rolling evaluation on windows of `rolling` values (0: the plain run).
void BM_Rolling(benchmark::State& state, const char* name, int rolling) {
    const SeriesModelDef& model = *FindSeriesModel(name);
    const std::vector<double> x = Series(1000);
    SeriesOptions o;
    o.count = 5;
    o.rolling = rolling;
    if (rolling > 0) ReadBufferChoice("awbo", o.buffer);
    for (auto _ : state) {
        const SeriesRun run = RunSeriesModel(model, x, o);
        if (!run.Ok()) state.SkipWithError("the run failed");
        benchmark::DoNotOptimize(run.forecast.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_BatchLine, gm11_yardstick, "gm11");
BENCHMARK_CAPTURE(BM_BatchLine, dgm11, "dgm11");
BENCHMARK_CAPTURE(BM_BatchLine, ndgm11, "ndgm11");
BENCHMARK_CAPTURE(BM_BatchLine, dgm21, "dgm21");
BENCHMARK_CAPTURE(BM_BatchLine, verhulst_ago, "verhulst-ago");
BENCHMARK_CAPTURE(BM_BatchLine, ngbm11_search, "ngbm11");
BENCHMARK_CAPTURE(BM_BatchLine, fgm11_search, "fgm11");
BENCHMARK_CAPTURE(BM_Rolling, gm11_plain_1000, "gm11", 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Rolling, gm11_awbo_rolling15_1000, "gm11", 15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Rolling, ngbm11_awbo_rolling15_1000_search, "ngbm11", 15)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BatchLineWith, rgm11, "rgm11", false, true);
BENCHMARK_CAPTURE(BM_BatchLineWith, ngm11k, "ngm11k", false, false);
BENCHMARK_CAPTURE(BM_BatchLineWith, ngm11kc, "ngm11kc", false, false);
BENCHMARK_CAPTURE(BM_BatchLineWith, gm21, "gm21", false, false);
BENCHMARK_CAPTURE(BM_BatchLineWith, gm11_background_search, "gm11", true, false);
BENCHMARK(BM_Compare)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
