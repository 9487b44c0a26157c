// CString formatting: the printf conversions the reports rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cstring.h"

namespace {

struct Case {
    const wchar_t* fmt;
    double value;
    const wchar_t* expected;
};

TEST(CStringFormat, DoubleConversionsMatchPrintf) {
    const Case cases[] = {
        {L"%lf", 2.874, L"2.874000"},
        {L"%-13lf|", -4.513, L"-4.513000    |"},
        {L"%-13lf|", 423.2434875, L"423.243488   |"},
        {L"%-13.4lf|", 1.23456789, L"1.2346       |"},
        {L"%.1lf", 12.0 + 11.0 / 10, L"13.1"},
        {L"%lf", 0.5e-7, L"0.000000"},
        {L"%lf", -0.0000001, L"-0.000000"},
        {L"%lf", 2.5e15, L"2500000000000000.000000"},
        {L"%lf", std::numeric_limits<double>::infinity(), L"inf"},
        {L"%lf", -std::numeric_limits<double>::infinity(), L"-inf"},
        {L"%-13lf|", std::numeric_limits<double>::quiet_NaN(), L"nan          |"},
        // Rounding follows the exact binary value: 5e-7 is stored just below
        // the half, 1.0000005 just above it.
        {L"%lf", 0.0000005, L"0.000000"},
        {L"%lf", 1.0000005, L"1.000001"},
    };
    for (const Case& c : cases) {
        CString s;
        s.Format(c.fmt, c.value);
        EXPECT_EQ(s.str(), std::wstring(c.expected)) << "format " << std::wstring(c.fmt).size();
    }
}

TEST(CStringFormat, StringsIntsAndPercent) {
    CString s;
    s.Format(L"%-6s\t%-13s|%-s  %%", L"序号", CString(L"实际数据"), L"x");
    EXPECT_EQ(s.str(), std::wstring(L"序号    \t实际数据         |x  %"));
    s.Format(L"%-6d|%d|%-2d|%c", 2, -17, 3, L'A');
    EXPECT_EQ(s.str(), std::wstring(L"2     |-17|3 |A"));
    s.AppendFormat(L"%5d", 42);
    EXPECT_EQ(s.str(), std::wstring(L"2     |-17|3 |A   42"));
}

TEST(CStringFormat, CellTextIsNeverAFormat) {
    CString s;
    s.Format(L"%-22s\t", L"%s%d%n");
    EXPECT_EQ(s.str(), std::wstring(L"%s%d%n                \t"));
}

TEST(CStringUtf8, RoundTripAndInvalidBytes) {
    CString s = CString::FromUtf8("GM(1,1)模型\r\n");
    EXPECT_EQ(s.GetLength(), 11);
    EXPECT_EQ(s.ToUtf8(), "GM(1,1)模型\r\n");
    EXPECT_FALSE(CString::IsValidUtf8("\xff\xfe"));
    EXPECT_EQ(CString::FromUtf8("a\xff").str(), std::wstring(L"a\xFFFD"));
}

}  // namespace
