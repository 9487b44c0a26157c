// Benchmarks of the grey clustering evaluation: 10,000 objects x 50
// indicators x 5 classes with variable weights (the analysis alone, and with
// the report), beside a plain loop that computes the same σ in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "cluster_analysis.h"

namespace {

constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

cluster::Table RandomTable(int rows, int cols) {
    cluster::Table t;
    t.rows = rows;
    t.cols = cols;
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> value(0.0, 100.0);
    t.values.resize(cluster::Index(rows, cols, 0));
    for (double& v : t.values) v = value(random);
    return t;
}

// Five classes over [0, 100] for every indicator: a lower measure, three
// functions in the middle (moderate, typical, moderate) and an upper measure,
// shifted a little per indicator.
cluster::Functions FiveClasses(int indicators) {
    cluster::Functions fs;
    fs.classes = 5;
    fs.indicators = indicators;
    fs.names = {L"差", L"较差", L"中", L"良", L"优"};
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < indicators; ++j) {
            const double d = j % 7;
            cluster::Function f;
            switch (k) {
            case 0: f = {cluster::Kind::Lower, {kAbsent, kAbsent, 10 + d, 30 + d}}; break;
            case 1: f = {cluster::Kind::Moderate, {10 + d, 30 + d, kAbsent, 50 + d}}; break;
            case 2: f = {cluster::Kind::Typical, {30 + d, 45 + d, 55 + d, 70 + d}}; break;
            case 3: f = {cluster::Kind::Moderate, {50 + d, 70 + d, kAbsent, 90 + d}}; break;
            default: f = {cluster::Kind::Upper, {70 + d, 90 + d, kAbsent, kAbsent}}; break;
            }
            fs.f.push_back(f);
        }
    return fs;
}

void BM_ClusterVariableWeights(benchmark::State& state) {
    const cluster::Table t = RandomTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const cluster::Functions fs = FiveClasses(t.cols);
    cluster::Result r;
    std::wstring message;
    for (auto _ : state) {
        if (!cluster::Analyse(t, fs, {}, r, message)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(r.coefficients.data());
    }
}
BENCHMARK(BM_ClusterVariableWeights)->Args({10000, 50})->Unit(benchmark::kMillisecond);

void BM_ClusterWithReport(benchmark::State& state) {
    const cluster::Table t = RandomTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const cluster::Functions fs = FiveClasses(t.cols);
    cluster::Result r;
    std::wstring message;
    for (auto _ : state) {
        if (!cluster::Analyse(t, fs, {}, r, message)) state.SkipWithError("refused");
        const std::wstring report = cluster::Report(t, fs, {}, r);
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_ClusterWithReport)->Args({10000, 50})->Unit(benchmark::kMillisecond);

// The yardstick: σ of every object and class from the same functions and
// weights in one plain loop, written out here without the analysis's checks,
// δ or classes. Checked against the analysis once before timing.
void BM_Yardstick_PlainSigmaLoop(benchmark::State& state) {
    const cluster::Table t = RandomTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const cluster::Functions fs = FiveClasses(t.cols);
    const int n = t.rows, m = t.cols, s = fs.classes;
    std::vector<double> eta(static_cast<std::size_t>(s * m)), sigma(static_cast<std::size_t>(n * s));
    for (int k = 0; k < s; ++k) {
        double sum = 0;
        for (int j = 0; j < m; ++j) sum += fs.At(k, j).Lambda();
        for (int j = 0; j < m; ++j) eta[static_cast<std::size_t>(k * m + j)] = fs.At(k, j).Lambda() / sum;
    }
    auto run = [&] {
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < s; ++k) {
                double sum = 0;
                for (int j = 0; j < m; ++j) {
                    const cluster::Function& f = fs.f[static_cast<std::size_t>(k * m + j)];
                    const double x = t.values[static_cast<std::size_t>(i * m + j)];
                    const double x1 = f.points[0], x2 = f.points[1], x3 = f.points[2], x4 = f.points[3];
                    double v = 0;
                    switch (f.kind) {
                    case cluster::Kind::Typical:
                        v = x < x1 || x > x4 ? 0 : x < x2 ? (x - x1) / (x2 - x1) : x <= x3 ? 1 : (x4 - x) / (x4 - x3);
                        break;
                    case cluster::Kind::Lower: v = x > x4 ? 0 : x <= x3 ? 1 : (x4 - x) / (x4 - x3); break;
                    case cluster::Kind::Moderate:
                        v = x < x1 || x > x4 ? 0 : x <= x2 ? (x - x1) / (x2 - x1) : (x4 - x) / (x4 - x2);
                        break;
                    case cluster::Kind::Upper: v = x < x1 ? 0 : x < x2 ? (x - x1) / (x2 - x1) : 1; break;
                    }
                    sum += v * eta[static_cast<std::size_t>(k * m + j)];
                }
                sigma[static_cast<std::size_t>(i * s + k)] = sum;
            }
    };
    run();
    cluster::Result r;
    std::wstring message;
    if (!cluster::Analyse(t, fs, {}, r, message) || r.coefficients != sigma) state.SkipWithError("σ differs");
    for (auto _ : state) {
        run();
        benchmark::DoNotOptimize(sigma.data());
    }
}
BENCHMARK(BM_Yardstick_PlainSigmaLoop)->Args({10000, 50})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
