// The single-series models against worked examples published in journals:
// the same input series must give the fitted and forecast values printed
// there, to the precision they are printed with. Each case names its source.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "series_run.h"

namespace {

struct PublishedCase {
    const char* source;  // where the numbers are printed (shown when the case fails)
    const char* model;   // quorvant-cli name
    std::vector<double> series;
    std::vector<double> fitted;                      // the printed fitted values for k = 2 ... n
    std::vector<double> forecast;                    // the printed values after the last given one
    double tolerance;                                // absolute, from the digits printed (see each case)
    std::optional<double> meanRelativeErrorPercent;  // the printed MAPE over k = 2 ... n
    double meanRelativeErrorTolerance = 0.005;       // half a unit of its last digit (percentage points)
};

// Marks a printed value that is not compared (the case says why).
constexpr double kNotCompared = std::numeric_limits<double>::quiet_NaN();

const std::vector<PublishedCase>& Cases() {
    static const std::vector<PublishedCase> cases = {
        // "Using a Novel Grey System Model to Forecast Natural Gas Consumption in
        // China", Mathematical Problems in Engineering 2015, article 686501,
        // Table 2, DGM(1,1) column: consumption 1990-2004, forecasts 2005-2006.
        // https://www.hindawi.com/journals/mpe/2015/686501/tab2/
        // Printed with 2 decimals: half a unit of the last digit. (The table's
        // MAPE line, 4.76, is not compared: the mean of the printed relative
        // errors over k = 2 ... 15 is 4.70, so it was computed another way.)
        {"mpe/2015/686501 Table 2 DGM(1,1)",
         "dgm11",
         {45.41, 47.56, 50.58, 51.85, 56.25, 58.63, 59.94, 75.43, 82.45, 93.40, 100.67, 103.63, 111.71, 128.19, 151.04},
         {42.26, 46.40, 50.94, 55.93, 61.41, 67.42, 74.02, 81.27, 89.23, 97.96, 107.55, 118.09, 129.65, 142.34},
         {156.28, 171.58},
         0.005,
         std::nullopt},
        // "Research on the Stability of NDGM Model with the Fractional Order
        // Accumulation and Its Optimization", Mathematical Problems in
        // Engineering 2017, article 9728587, Table 1, NDGM column: 2000-2008
        // fitted, 2009-2010 forecast. 2 decimals: half a unit; MAPE 8.93 %.
        // https://preview.hindawi.com/journals/mpe/2017/9728587/tab1
        {"mpe/2017/9728587 Table 1 NDGM",
         "ndgm11",
         {5.08, 4.80, 4.67, 4.50, 7.12, 9.67, 12.80, 15.88, 19.49},
         {3.65, 4.61, 5.84, 7.42, 9.45, 12.04, 15.37, 19.65},
         {25.13, 32.16},
         0.005,
         8.93},
        // "Forecasting Crude Oil Consumption in China Using a Grey Prediction
        // Model with an Optimal Fractional-Order Accumulating Operator",
        // Complexity 2018, article 3869619, Table 2, DGM and NDGM columns:
        // 2002-2009 in sample, 2010-2014 out of sample. 4 decimals: half a
        // unit; MAPE (in) 1.9145 % and 1.2525 %.
        // http://www.hindawi.com/journals/complexity/2018/3869619/tab2/
        {"complexity/2018/3869619 Table 2 DGM",
         "dgm11",
         {2.2544, 2.4922, 2.8749, 3.0086, 3.2245, 3.4032, 3.5498, 3.8129},
         {2.6235, 2.7945, 2.9766, 3.1707, 3.3774, 3.5975, 3.8320},
         {4.0818, 4.3479, 4.6313, 4.9332, 5.2548},
         0.00005,
         1.9145,
         0.00005},
        // The NDGM value for 2009 is printed 3.7260, the SIGM value beside it
        // 3.7620; ours is 3.76199, and the printed MAPE 1.2525 % holds with
        // 3.7620 (3.7260 would make it 1.39 %): a transposed digit, so that
        // one value is not compared.
        {"complexity/2018/3869619 Table 2 NDGM",
         "ndgm11",
         {2.2544, 2.4922, 2.8749, 3.0086, 3.2245, 3.4032, 3.5498, 3.8129},
         {2.5374, 2.7897, 3.0204, 3.2313, 3.4243, 3.6007, kNotCompared},
         {3.9095, 4.0444, 4.1678, 4.2806, 4.3837},
         0.00005,
         1.2525,
         0.00005},
        // "A Novel Optimized Nonlinear Grey Bernoulli Model for Forecasting
        // China's GDP", Complexity 2019, article 1731262: Algorithm 1 (the
        // original NGBM(1,1), its power searched over -1, -0.99, ..., 0.99 by
        // the least sum of relative errors, fitted on the first five values)
        // and Table 6, column M1. 3 decimals: half a unit.
        // https://preview.hindawi.com/journals/complexity/2019/1731262/alg1
        // https://preview.hindawi.com/journals/complexity/2019/1731262/tab6
        {"complexity/2019/1731262 Algorithm 1 and Table 6 M1",
         "ngbm11",
         {53.8580, 59.2963, 64.1280, 68.5992, 74.0060},
         {59.306, 63.914, 68.753, 73.893},
         {79.376, 85.237},
         0.0005,
         std::nullopt},
        // The same article, Table 3, NGBM(1,1) column (optoelectronics output
        // 1994-1999), MAPE 4.10 %. 3 decimals, but the last value is cut, not
        // rounded: 6.564 is printed with a relative error of -2.57 %, which
        // needs a value in 6.5645 ... 6.5651 (ours is 6.56473). Tolerance one
        // unit of the last digit.
        // https://preview.hindawi.com/journals/complexity/2019/1731262/tab3
        {"complexity/2019/1731262 Table 3 NGBM(1,1)",
         "ngbm11",
         {2.2, 3.2, 4.2, 6, 6.4, 6.4},
         {3.193, 4.545, 5.577, 6.242, 6.564},
         {},
         0.001,
         4.10},
        // "Mathematical Development and Evaluation of Forecasting Models for
        // Accuracy of Inflation in Developing Countries: A Case of Vietnam",
        // Discrete Dynamics in Nature and Society 2015, article 858157,
        // Table 4, DGM(2,1) columns for CPI and RMP, Feb-Nov 2013 (model
        // building). 3 decimals: half a unit. The forecast rows are not
        // compared: there the DGM(2,1) column holds the values two, three, ...
        // steps ahead (CPI 60.025 and 97.451 are our 2nd and 3rd forecasts,
        // RMP 5.90, 7.13, 8.67 likewise), while the DGM(1,1) column beside it
        // starts one step ahead (6.177 = our 1st), so that column is shifted.
        // https://www.hindawi.com/journals/ddns/2015/858157/tab4
        {"ddns/2015/858157 Table 4 DGM(2,1) CPI",
         "dgm21",
         {7.02, 6.64, 6.61, 6.36, 6.69, 7.29, 7.50, 6.30, 5.92, 5.78},
         {7.083, 7.265, 7.575, 8.102, 9.001, 10.533, 13.142, 17.587, 25.158},
         {},
         0.0005,
         std::nullopt},
        {"ddns/2015/858157 Table 4 DGM(2,1) RMP",
         "dgm21",
         {1.51, 1.81, 1.70, 1.49, 1.64, 2.22, 2.96, 3.55, 4.13, 4.86},
         {1.565, 1.693, 1.854, 2.055, 2.307, 2.623, 3.020, 3.517, 4.140},
         {},
         0.0005,
         std::nullopt},
        // "An Optimization Grey Bernoulli Model and Its Application in
        // Forecasting Oil Consumption", Mathematical Problems in Engineering
        // 2021, article 5598709, Tables 1 and 2, Verhulst column: the grey
        // Verhulst model on the raw series. 4 decimals. Tolerance one unit of
        // the last digit: in Table 2 two values sit 0.52 and 0.51 of a unit
        // from ours (12.7894 for 12.78935, 19.4232 for 19.42315), the rest
        // within half a unit, as from rounded intermediate results.
        // https://www.hindawi.com/journals/mpe/2021/5598709/tab1/
        {"mpe/2021/5598709 Table 1 Verhulst",
         "verhulst-ago",
         {213.7, 228.8, 234.0, 252.7, 281.3, 328.5, 334.3, 359.2, 377.0, 384.7, 400.6, 455.5},
         {72.6624, 95.6075, 124.4687, 159.8201, 201.6125, 248.7314, 298.5667, 346.8195, 387.8443, 415.7108, 425.8055},
         {416.3413, 388.9955},
         0.0001,
         std::nullopt},
        // https://www.hindawi.com/journals/mpe/2021/5598709/tab2
        {"mpe/2021/5598709 Table 2 Verhulst",
         "verhulst-ago",
         {12.4, 12.9, 14.4, 18.5, 19.2, 18.7, 16.6, 18.1, 18.1},
         {6.4967, 9.3351, 12.7894, 16.4237, 19.4232, 20.8529, 20.1871, 17.6770},
         {14.1695, 10.5746, 7.4784, 5.0897, 3.3742, 2.1982},
         0.0001,
         std::nullopt},
    };
    return cases;
}

TEST(PublishedExamples, FittedAndForecastValuesMatchThePrintedOnes) {
    for (const PublishedCase& c : Cases()) {
        SCOPED_TRACE(c.source);
        SeriesOptions options;
        options.count = static_cast<int>(c.forecast.size());
        const SeriesModelDef* model = FindSeriesModel(c.model);
        ASSERT_TRUE(model);
        const SeriesRun run = RunSeriesModel(*model, c.series, options);
        ASSERT_TRUE(run.Ok());
        ASSERT_EQ(run.fitted.size(), c.series.size());
        EXPECT_NEAR(run.fitted[0], c.series[0], c.tolerance);  // every table starts with x(1) itself
        for (std::size_t k = 0; k < c.fitted.size(); ++k) {
            if (std::isnan(c.fitted[k])) continue;
            EXPECT_NEAR(run.fitted[k + 1], c.fitted[k], c.tolerance) << "fitted k = " << k + 2;
        }
        ASSERT_EQ(run.forecast.size(), c.forecast.size());
        for (std::size_t h = 0; h < c.forecast.size(); ++h)
            EXPECT_NEAR(run.forecast[h], c.forecast[h], c.tolerance) << "forecast " << h + 1;
        if (c.meanRelativeErrorPercent) {
            const double mre = FitMeanRelativeError(c.series.data(), run.fitted, static_cast<int>(c.series.size()));
            EXPECT_NEAR(100.0 * mre, *c.meanRelativeErrorPercent, c.meanRelativeErrorTolerance);
        }
    }
}

}  // namespace
