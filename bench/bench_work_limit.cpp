// The largest runs the work limit accepts: for each single-series model and
// a metabolic window of 511 (the longest whose order search FGM(1,1) fits
// order by order), 600 and 9,999 values on 10,000, the most
// forecasts H (at most 1,000) whose estimated work is within the limit, run
// once and timed in CPU time, beside the yardstick of the same binary: one
// GM(1,1) fit of 10,000 values with 5 forecasts. Every accepted run should
// end within about ten seconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "fgm11.h"
#include "series_run.h"

namespace {

constexpr int kLength = 10000;

std::vector<double> Series() {
    std::vector<double> x;
    for (int i = 0; i < kLength; ++i) x.push_back(100.0 * std::exp(0.0005 * i) + std::sin(0.7 * i));
    return x;
}

void Run(benchmark::State& state, const SeriesModelDef* model, SeriesOptions o) {
    const std::vector<double> x = Series();
    for (auto _ : state) {
        const SeriesRun run = RunSeriesModel(*model, x, o);
        if (!run.Ok()) state.SkipWithError(CString(run.message).ToUtf8().c_str());
        benchmark::DoNotOptimize(run.forecast.data());
    }
    state.counters["work"] = SeriesRunWork(*model, o, kLength);
    state.counters["share_of_limit"] = SeriesRunWork(*model, o, kLength) / kMaxRunWork;
}

}  // namespace

int main(int argc, char** argv) {
    SeriesOptions yardstick;
    benchmark::RegisterBenchmark("gm11_yardstick_10000", Run, FindSeriesModel("gm11"), yardstick)
        ->Unit(benchmark::kMillisecond);
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        for (int window : {kFgmFftSearchLength - 1, 600, kLength - 1}) {
            SeriesOptions o;
            o.holdout = 1;
            o.window = window;
            int H = 0;
            for (int h = 1; h <= kMaxForecastCount; ++h) {
                o.count = h;
                if (!CheckSeriesOptions(o, kLength, model).empty()) break;
                H = h;
            }
            if (H == 0) continue;
            o.count = H;
            const std::string name =
                std::string(model->name) + "/W=" + std::to_string(window) + "/H=" + std::to_string(H);
            benchmark::RegisterBenchmark(name.c_str(), Run, model, o)->Iterations(1)->Unit(benchmark::kSecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
