// The fits of GM(1,1) and Verhulst without a report (a discarding report, as
// a batch or a --no-report run fits) against the same fits writing theirs:
// the same outcome, messages, numbers to the bit, forecast count and
// refusal of a report that would print inf or nan.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gm11_model.h"
#include "memory_table.h"
#include "test_doubles.h"
#include "verhulst_model.h"

namespace {

using FitFunction = bool (*)(const double*, int, IParamEdit&, IMessageBox&, CString&, ForecastResult&, int&);

struct FitRun {
    bool ok = false;
    std::vector<std::wstring> messages;
    ForecastResult result;
    int forecastCount = -1;
    bool nonFinite = false;
};

FitRun Fit(FitFunction fit, const std::vector<double>& series, const wchar_t* count, bool discard) {
    FitRun run;
    MemoryEdit edit{CString(count)};
    ScriptedBoxes boxes;
    CString report;
    report.SetDiscard(discard);
    const unsigned long long before = NonFiniteFormatCount();
    run.ok = fit(series.data(), static_cast<int>(series.size()), edit, boxes, report, run.result, run.forecastCount);
    run.nonFinite = NonFiniteFormatCount() != before;
    for (const ShownBox& box : boxes.m_shown) run.messages.push_back(box.text.str());
    return run;
}

// Equal to the bit (a NaN equals itself, 0 and -0 differ).
::testing::AssertionResult SameBits(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the values differ";
}

struct Case {
    const char* name;
    std::vector<double> series;
    const wchar_t* count;
};

// Plain fits, every early stop of the two fits, refused counts, and inputs
// outside what the page reads (which the fits must still treat alike) that
// overflow, underflow or divide by zero on the way.
const Case kCases[] = {
    {"rising", {2.874, 3.278, 3.337, 3.39, 3.679}, L"5"},
    {"falling, 15 values, 15 forecasts",
     {95, 91, 88.5, 84, 80.2, 77, 73.1, 70.4, 67, 64.2, 61, 58.8, 56, 53.1, 51},
     L"15"},
    {"S-shaped", {1, 3, 7, 12, 16, 18}, L"3"},
    {"two values", {1, 2}, L"1"},
    {"constant", {3, 3, 3, 3}, L"2"},
    {"geometric", {1, 2, 4, 8, 16}, L"2"},
    {"singular", {1, 1}, L"1"},
    {"count refused", {2.874, 3.278, 3.337, 3.39}, L"16"},
    {"count empty", {2.874, 3.278, 3.337, 3.39}, L""},
    {"steep growth", {1e-6, 1, 999999, 999999, 1e-6, 999999}, L"15"},
    {"overflowing sums", {1e300, 1e308, 1e308, 1e308}, L"2"},
    {"huge and tiny", {1e-300, 1e300, 1e-300, 1e300, 1}, L"3"},
    {"denominator overflow", {1e-8, 13.2819, 114566, .5}, L"15"},
    {"denominator overflow, one forecast", {1e-8, 13.2819, 114566, .5}, L"1"},
    {"infinite value", {1, 2, 1.0 / 0.0, 4}, L"1"},
    {"zero in the series", {5, 0, 3, 4}, L"2"},
    {"negative values", {-1, -2, -4, -7, -11}, L"2"},
};

TEST(NumbersOnlyFit, EqualsTheFitThatWritesItsReport) {
    const std::pair<const char*, FitFunction> fits[] = {{"gm11", &FitGm11}, {"verhulst", &FitVerhulst}};
    int nonFiniteRuns = 0, stoppedRuns = 0;
    for (const auto& [model, fit] : fits) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(model) + ": " + c.name);
            const FitRun written = Fit(fit, c.series, c.count, false);
            const FitRun numbers = Fit(fit, c.series, c.count, true);
            EXPECT_EQ(numbers.ok, written.ok);
            EXPECT_EQ(numbers.messages, written.messages);
            EXPECT_EQ(numbers.forecastCount, written.forecastCount);
            EXPECT_EQ(numbers.nonFinite, written.nonFinite);
            EXPECT_TRUE(SameBits({numbers.result.a}, {written.result.a}));
            EXPECT_TRUE(SameBits(numbers.result.b, written.result.b));
            EXPECT_TRUE(SameBits(numbers.result.actual, written.result.actual));
            EXPECT_TRUE(SameBits(numbers.result.fitted, written.result.fitted));
            EXPECT_TRUE(SameBits(numbers.result.forecast, written.result.forecast));
            nonFiniteRuns += written.ok && written.nonFinite;
            stoppedRuns += !written.ok;
        }
    }
    // The table reaches both kinds of run it is there for.
    EXPECT_GE(nonFiniteRuns, 3);
    EXPECT_GE(stoppedRuns, 10);
}

}  // namespace
