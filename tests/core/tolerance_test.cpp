// The zero guard of computed quantities and the formatter's count of
// non-finite numbers printed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cstring.h"
#include "grey_core.h"

namespace {

TEST(BelowTolerance, NanCountsAsZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        bool below;
    } cases[] = {
        {0.0, true},  {-0.0, true},  {1e-10, true},  {-9.99e-10, true}, {1e-310, true}, {nan, true},
        {-nan, true}, {1e-9, false}, {-1e-9, false}, {1.0, false},      {inf, false},   {-inf, false},
    };
    for (const auto& c : cases) EXPECT_EQ(BelowTolerance(c.v), c.below) << c.v;
}

TEST(BelowTolerance, MatrixInverseRefusesANanDeterminant) {
    // The subnormal pivot makes the elimination factor infinite and the
    // determinant NaN; the inverse must stop with the determinant message.
    Matrix15 m{};
    const double rows[3][3] = {{1e-310, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = rows[i][j];
    ASSERT_TRUE(std::isnan(Determinant(3, 3, m)));
    CString text(L"before");
    EXPECT_FALSE(MatrixInverse(text, 3, 3, m));
    EXPECT_EQ(text.str().rfind(L"数据不合法，行列式值为0，没有逆矩阵", 0), 0u);
    EXPECT_EQ(m[0][0], 1e-310);  // left unchanged
}

TEST(NonFiniteFormatCount, CountsOnlyFloatingConversionsOfInfAndNan) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const wchar_t* fmt;
        double v;
        unsigned long long added;
    } cases[] = {
        {L"%lf", 1.5, 0},  {L"%-13lf", inf, 1},  {L"%f", -inf, 1},
        {L"%.4f", nan, 1}, {L"%.1lf", 1e308, 0}, {L"%-13.4lf %%", nan, 1},
    };
    for (const auto& c : cases) {
        const unsigned long long before = NonFiniteFormatCount();
        CString s;
        s.Format(c.fmt, c.v);
        EXPECT_EQ(NonFiniteFormatCount() - before, c.added) << s.ToUtf8();
    }
    const unsigned long long before = NonFiniteFormatCount();
    CString s;
    s.Format(L"%s %d", L"inf nan", 3);  // texts that merely read "inf" are not numbers
    EXPECT_EQ(NonFiniteFormatCount(), before);
}

}  // namespace
