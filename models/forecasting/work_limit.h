// The limit on the work of one run of a single-series model, so that no
// accepted run (metabolic refits, rolling evaluation, a grid search of one or
// two dimensions, a comparison of every model) takes more than about ten
// seconds: the work is estimated before any fit and a run above the limit is
// refused with one message that names it.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "catalogue.h"

// The cost of one fit of a model on n values, in the units of the limit:
// perValue n + perPair n^2 (the order-r accumulation of FGM is quadratic).
// From fastSearchFrom values on (0: never) a grid point of the search costs
// fastSearchPerValue n log2 n instead (FGM's search convolves through the FFT).
// One unit is about a nanosecond on the machine bench/ measures on.
struct FitWork {
    double perValue = 30;
    double perPair = 0;
    int fastSearchFrom = 0;
    double fastSearchPerValue = 0;
    double Of(int n) const { return perValue * n + perPair * static_cast<double>(n) * n; }
    double OfGridPoint(int n) const {
        if (fastSearchFrom <= 0 || n < fastSearchFrom) return Of(n);
        return fastSearchPerValue * n * std::log2(static_cast<double>(n));
    }
};

// About ten seconds of work on a current desktop (bench/bench_series.cpp measures the largest accepted run).
inline constexpr double kMaxRunWork = 1e10;

// The estimated work of `fits` fits on `length` values each, every one
// searching a grid of `gridSize` values (1: nothing searched) and then fitted
// once more with the value found.
inline double EstimatedRunWork(const FitWork& work, int fits, int length, int gridSize) {
    const double search = gridSize > 1 ? gridSize * work.OfGridPoint(length) : 0.0;
    return (search + work.Of(length)) * fits;
}

inline bool WithinWorkLimit(double work) { return std::isfinite(work) && work <= kMaxRunWork; }

// The refusal of a run whose estimated work is `work`.
inline std::wstring TooMuchWorkMessage(double work) {
    char text[160];
    std::snprintf(text, sizeof text, "%.2g", work / kMaxRunWork);
    std::wstring times(text, text + std::char_traits<char>::length(text));
    return Tr(L"估计的计算量是上限（约10秒的计算）的") + times +
           Tr(L"倍，运算时间过长，不予计算：请减小新陈代谢的窗口长度W、预测个数H或留出个数K，或固定形状参数，或少比较几个模型！");
}
