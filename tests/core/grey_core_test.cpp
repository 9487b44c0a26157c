// Tests of the numeric core: generators, determinant, inverse, product and
// the least-squares estimate with its printed derivation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "grey_core.h"

namespace {

const wchar_t kSingularText[] =
    L"数据不合法，行列式值为0，没有逆矩阵，请输入合法的数据再进行计算！\r\n"
    L"从线性代数的角度来看，原因可能有：\r\n\r\n"
    L"1.表中数据的某一行(列)或几行(列)元素全部为0\r\n"
    L"2.表中有两行(列)或多行(列)数据完全相同\r\n"
    L"3.表中有两行(列)或多行(列)数据中的对应元素之间比例完全相同";
const wchar_t kProductSizeText[] = L"两个相乘的矩阵行列数不满足要求！";

// The derivation printed for the textbook series 2.874, 3.278, 3.337, 3.390, 3.679.
const wchar_t kTextbookDerivation[] =
    L"B矩阵为：\r\n"
    L"\t-4.513000      \t1.000000       \r\n"
    L"\t-7.820500      \t1.000000       \r\n"
    L"\t-11.184000     \t1.000000       \r\n"
    L"\t-14.718500     \t1.000000       \r\n"
    L"\r\n"
    L"Y矩阵为：\r\n"
    L"\t3.278000       \t\r\n"
    L"\t3.337000       \t\r\n"
    L"\t3.390000       \t\r\n"
    L"\t3.679000       \r\n"
    L"\t  a\r\n"
    L"∵矩阵\t[　] = (B(T) B)(-1) B(T) Y\r\n"
    L"\t   b\r\n"
    L"即：（B的转置矩阵 * B矩阵）求逆矩阵 * B的转置矩阵 * Y矩阵\r\n"
    L"\r\n"
    L"B(T) B =\r\n"
    L"\t-4.513000      \t-7.820500      \t-11.184000     \t-14.718500     \r\n"
    L"\t1.000000       \t1.000000       \t1.000000       \t1.000000       \r\n"
    L"\r\n"
    L"乘以(*)\r\n"
    L"\t-4.513000      \t1.000000       \r\n"
    L"\t-7.820500      \t1.000000       \r\n"
    L"\t-11.184000     \t1.000000       \r\n"
    L"\t-14.718500     \t1.000000       \r\n"
    L"\r\n"
    L"结果 = \r\n"
    L"\t423.243488     \t-38.236000     \r\n"
    L"\t-38.236000     \t4.000000       \r\n"
    L"\r\n"
    L"(B(T) B)逆矩阵：\r\n"
    L"即：(B(T) B)(-1) =\r\n"
    L"\t0.017317       \t0.165537       \r\n"
    L"\t0.165537       \t1.832364       \r\n"
    L"\r\n"
    L"\r\n"
    L"B(T)Y的值为：\r\n"
    L"即B的转置矩阵 * Y矩阵：\r\n"
    L"即：(B(T) Y) =\r\n"
    L"\t-4.513000      \t-7.820500      \t-11.184000     \t-14.718500     \r\n"
    L"\t1.000000       \t1.000000       \t1.000000       \t1.000000       \r\n"
    L"\r\n"
    L"乘以(*)\r\n"
    L"\t3.278000       \r\n"
    L"\t3.337000       \r\n"
    L"\t3.390000       \r\n"
    L"\t3.679000       \r\n"
    L"\r\n"
    L"结果 = \r\n"
    L"\t-132.953744    \r\n"
    L"\t13.684000      \r\n"
    L"\r\n"
    L"\t  a\r\n"
    L"∴矩阵\t[　] 可通过如下计算得到：\r\n"
    L"\t  b\r\n"
    L"\t0.017317       \t0.165537       \r\n"
    L"\t0.165537       \t1.832364       \r\n"
    L"乘以(*)\r\n"
    L"\t-132.953744    \r\n"
    L"\t13.684000      \r\n"
    L"结果=\r\n"
    L"(即a,b的值)：\r\n"
    L"\ta = -0.037204\r\n"
    L"\tb = 3.065363\r\n";

// A matrix from a list of rows; unlisted elements are 0.
void Fill(Matrix15& m, std::initializer_list<std::initializer_list<double>> rows) {
    std::memset(m, 0, sizeof(Matrix15));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double v : row) m[r][c++] = v;
        ++r;
    }
}

}  // namespace

TEST(Generators, AgoAccumulatesAndListsTheValues) {
    double v[4] = {1, 2, 3, 4};
    CString text = L"old";
    ASSERT_TRUE(GenerateAgo(text, 4, v));
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 3);
    EXPECT_EQ(v[2], 6);
    EXPECT_EQ(v[3], 10);
    EXPECT_EQ(text, L"1.000000       \t3.000000       \t6.000000       \t10.000000      ");
}

TEST(Generators, IagoUndoesAgo) {
    double v[5] = {2.874, 3.278, 3.337, 3.390, 3.679};
    const double original[5] = {2.874, 3.278, 3.337, 3.390, 3.679};
    CString text;
    ASSERT_TRUE(GenerateAgo(text, 5, v));
    text = L"old";
    ASSERT_TRUE(GenerateIago(text, 5, v));
    EXPECT_TRUE(text.IsEmpty());
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(v[i], original[i], 1e-12) << i;

    double w[4] = {1, 3, 6, 10};
    ASSERT_TRUE(GenerateIago(text, 4, w));
    EXPECT_EQ(w[0], 1);
    EXPECT_EQ(w[1], 2);
    EXPECT_EQ(w[2], 3);
    EXPECT_EQ(w[3], 4);
}

TEST(Generators, MeanOfAdjacentValues) {
    double v[4] = {1, 3, 6, 10};
    CString text;
    ASSERT_TRUE(GenerateMean(text, 4, v));
    EXPECT_EQ(v[0], 2);
    EXPECT_EQ(v[1], 4.5);
    EXPECT_EQ(v[2], 8);
    EXPECT_EQ(text, L"2.000000       \t4.500000       \t8.000000       ");

    double one[1] = {5};
    EXPECT_FALSE(GenerateMean(text, 1, one));
    EXPECT_EQ(text, L"紧邻均值 计算至少要有两列数据，请输入足够数据再计算！");
    EXPECT_EQ(one[0], 5);
}

TEST(Generators, CountLimits) {
    using Generator = bool (*)(CString&, int, double*);
    struct Case {
        Generator fn;
        const wchar_t* failure;
    };
    const Case cases[] = {
        {GenerateAgo, L"AGO累加生成传参错误，请程序员检查参数再计算"},
        {GenerateIago, L"IAGO累减生成传参错误，请程序员检查参数再计算"},
        {GenerateMean, L"紧邻均值生成传参错误，请程序员检查参数再计算"},
    };
    for (const Case& c : cases) {
        for (int count : {0, -1, 21}) {
            double v[21];
            for (int i = 0; i < 21; ++i) v[i] = i + 1;
            CString text = L"old";
            EXPECT_FALSE(c.fn(text, count, v)) << count;
            EXPECT_EQ(text, c.failure);
            EXPECT_EQ(v[1], 2) << "values untouched on failure";
        }
        double v[20];
        for (int i = 0; i < 20; ++i) v[i] = 1;
        CString text;
        EXPECT_TRUE(c.fn(text, 20, v)) << c.failure;
    }
    double v[20];
    for (int i = 0; i < 20; ++i) v[i] = 1;
    CString text;
    ASSERT_TRUE(GenerateAgo(text, 20, v));
    EXPECT_EQ(v[19], 20);
}

TEST(Determinant, KnownValues) {
    struct Case {
        const char* name;
        int n;
        std::initializer_list<std::initializer_list<double>> rows;
        double expected;
    };
    const Case cases[] = {
        {"1x1", 1, {{-3.5}}, -3.5},
        {"2x2 swap", 2, {{0, 1}, {1, 0}}, -1},
        {"zero pivot forces a row swap", 3, {{0, 1, 2}, {1, 0, 3}, {4, -3, 8}}, -2},
        {"general 3x3", 3, {{2, 1, 3}, {4, 5, 6}, {7, 8, 10}}, -3},
        {"zero pivot in the middle", 4, {{2, 0, 0, 0}, {0, 0, 3, 0}, {0, 4, 0, 0}, {0, 0, 0, 5}}, -120},
        {"two equal rows", 3, {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}}, 0},
    };
    for (const Case& c : cases) {
        Matrix15 m;
        Fill(m, c.rows);
        Matrix15 copy;
        std::memcpy(copy, m, sizeof(Matrix15));
        EXPECT_NEAR(Determinant(c.n, c.n, m), c.expected, 1e-12) << c.name;
        EXPECT_EQ(std::memcmp(copy, m, sizeof(Matrix15)), 0) << c.name << ": matrix changed";
    }
}

TEST(Determinant, ZeroProductIsPositiveZero) {
    Matrix15 m;
    Fill(m, {{-1, 2, 3}, {0, 0, 5}, {0, 0, 7}});
    const double d = Determinant(3, 3, m);
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(std::signbit(d));
}

TEST(Determinant, InvalidSizesGiveZero) {
    Matrix15 m;
    for (auto& row : m)
        for (double& v : row) v = 1;
    for (int i = 0; i < 15; ++i) m[i][i] = 2;  // a regular matrix: det != 0 for valid sizes
    EXPECT_NE(Determinant(15, 15, m), 0.0);
    EXPECT_EQ(Determinant(16, 16, m), 0.0);
    EXPECT_EQ(Determinant(0, 0, m), 0.0);
    EXPECT_EQ(Determinant(3, 2, m), 0.0);
    EXPECT_EQ(Determinant(2, 3, m), 0.0);
}

TEST(MatrixInverse, TwoByTwo) {
    Matrix15 m;
    Fill(m, {{4, 2}, {2, 3}});
    CString text = L"kept";
    ASSERT_TRUE(MatrixInverse(text, 2, 2, m));
    EXPECT_EQ(text, L"kept");
    EXPECT_DOUBLE_EQ(m[0][0], 0.375);
    EXPECT_DOUBLE_EQ(m[0][1], -0.25);
    EXPECT_DOUBLE_EQ(m[1][0], -0.25);
    EXPECT_DOUBLE_EQ(m[1][1], 0.5);
}

TEST(MatrixInverse, CofactorsAreNotTransposed) {
    // For a symmetric matrix this is the inverse; for others it is its transpose.
    Matrix15 m;
    Fill(m, {{1, 2}, {3, 4}});
    CString text;
    ASSERT_TRUE(MatrixInverse(text, 2, 2, m));
    EXPECT_DOUBLE_EQ(m[0][0], -2);
    EXPECT_DOUBLE_EQ(m[0][1], 1.5);
    EXPECT_DOUBLE_EQ(m[1][0], 1);
    EXPECT_DOUBLE_EQ(m[1][1], -0.5);
}

TEST(MatrixInverse, SymmetricThreeByThreeTimesOriginalIsIdentity) {
    Matrix15 m, inv, product;
    Fill(m, {{4, 1, 2}, {1, 3, 0}, {2, 0, 5}});
    std::memcpy(inv, m, sizeof(Matrix15));
    CString text;
    ASSERT_TRUE(MatrixInverse(text, 3, 3, inv));
    ASSERT_TRUE(MatrixProduct(text, 3, 3, m, 3, 3, inv, product));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(product[i][j], i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;
}

TEST(MatrixInverse, SingularOrInvalidLeavesMatrixAndReportsTheDeterminant) {
    struct Case {
        const char* name;
        int rows, cols;
        std::initializer_list<std::initializer_list<double>> values;
    };
    const Case cases[] = {
        {"determinant 1e-10", 2, 2, {{1e-5, 0}, {0, 1e-5}}},
        {"proportional rows", 3, 3, {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}},
        {"not square", 2, 3, {{1, 0, 0}, {0, 1, 0}}},
        {"one row", 1, 1, {{2}}},
        {"sixteen rows", 16, 16, {{1}}},
    };
    for (const Case& c : cases) {
        Matrix15 m, copy;
        Fill(m, c.values);
        std::memcpy(copy, m, sizeof(Matrix15));
        CString text = L"old";
        EXPECT_FALSE(MatrixInverse(text, c.rows, c.cols, m)) << c.name;
        EXPECT_EQ(text, kSingularText) << c.name;
        EXPECT_EQ(std::memcmp(copy, m, sizeof(Matrix15)), 0) << c.name;
    }
}

TEST(MatrixProduct, MultipliesAndClearsTheWholeResult) {
    Matrix15 a, b, c;
    Fill(a, {{1, 2, 3}, {4, 5, 6}});
    Fill(b, {{7, 8}, {9, 10}, {11, 12}});
    for (auto& row : c)
        for (double& v : row) v = 99;
    CString text = L"kept";
    ASSERT_TRUE(MatrixProduct(text, 2, 3, a, 3, 2, b, c));
    EXPECT_EQ(text, L"kept");
    EXPECT_EQ(c[0][0], 58);
    EXPECT_EQ(c[0][1], 64);
    EXPECT_EQ(c[1][0], 139);
    EXPECT_EQ(c[1][1], 154);
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j)
            if (i >= 2 || j >= 2) {
                EXPECT_EQ(c[i][j], 0) << i << "," << j;
            }
}

TEST(MatrixProduct, ResultMayOverwriteAnOperand) {
    Matrix15 a, b;
    Fill(a, {{1, 2}, {3, 4}});
    Fill(b, {{0, 1}, {1, 0}});
    CString text;
    ASSERT_TRUE(MatrixProduct(text, 2, 2, a, 2, 2, b, a));
    EXPECT_EQ(a[0][0], 2);
    EXPECT_EQ(a[0][1], 1);
    EXPECT_EQ(a[1][0], 4);
    EXPECT_EQ(a[1][1], 3);
}

TEST(MatrixProduct, SizeLimits) {
    Matrix15 a, b, c;
    for (int i = 0; i < 15; ++i)
        for (int j = 0; j < 15; ++j) {
            a[i][j] = (i == j) ? 1 : 0;
            b[i][j] = i * 15 + j;
        }
    CString text;
    ASSERT_TRUE(MatrixProduct(text, 14, 14, a, 14, 14, b, c));
    EXPECT_EQ(c[13][13], b[13][13]);
    EXPECT_EQ(c[14][14], 0);

    struct Case {
        int r1, c1, r2, c2;
    };
    const Case refused[] = {{15, 2, 2, 2}, {2, 3, 2, 2}, {2, 15, 15, 2}, {2, 2, 2, 15}, {0, 2, 2, 2}, {2, 2, 2, 0}};
    for (const Case& s : refused) {
        text = L"old";
        for (auto& row : c)
            for (double& v : row) v = 7;
        EXPECT_FALSE(MatrixProduct(text, s.r1, s.c1, a, s.r2, s.c2, b, c)) << s.r1 << s.c1 << s.r2 << s.c2;
        EXPECT_EQ(text, kProductSizeText);
        EXPECT_EQ(c[0][0], 7) << "result untouched on failure";
    }
}

TEST(LeastSquares, SmallExample) {
    Matrix15 b;
    Fill(b, {{-1, 1}, {-2, 1}, {-3, 1}});
    const double y[3] = {3, 5, 7};
    double ab[2] = {0, 0};
    CString text;
    ASSERT_TRUE(LeastSquaresAB(text, 3, b, y, ab));
    EXPECT_NEAR(ab[0], -2, 1e-12);
    EXPECT_NEAR(ab[1], 1, 1e-12);
    const std::wstring& t = text.str();
    // B'B, its inverse and B'Y as printed.
    EXPECT_NE(t.find(L"结果 = \r\n\t14.000000      \t-6.000000      \r\n\t-6.000000      \t3.000000       \r\n"),
              std::wstring::npos);
    EXPECT_NE(
        t.find(L"即：(B(T) B)(-1) =\r\n\t0.500000       \t1.000000       \r\n\t1.000000       \t2.333333       \r\n"),
        std::wstring::npos);
    EXPECT_NE(t.find(L"结果 = \r\n\t-34.000000     \r\n\t15.000000      \r\n\r\n"), std::wstring::npos);
    EXPECT_TRUE(t.ends_with(L"\ta = -2.000000\r\n\tb = 1.000000\r\n")) << text.ToUtf8();
}

TEST(LeastSquares, TextbookDerivationByteForByte) {
    double x[5] = {2.874, 3.278, 3.337, 3.390, 3.679};
    CString text;
    ASSERT_TRUE(GenerateAgo(text, 5, x));
    EXPECT_EQ(text, L"2.874000       \t6.152000       \t9.489000       \t12.879000      \t16.558000      ");
    ASSERT_TRUE(GenerateMean(text, 5, x));
    EXPECT_EQ(text, L"4.513000       \t7.820500       \t11.184000      \t14.718500      ");

    Matrix15 b = {};
    for (int k = 0; k < 4; ++k) {
        b[k][0] = -x[k];
        b[k][1] = 1;
    }
    const double y[4] = {3.278, 3.337, 3.390, 3.679};
    double ab[2];
    text = L"old";
    ASSERT_TRUE(LeastSquaresAB(text, 4, b, y, ab));
    EXPECT_EQ(text.ToUtf8(), CString(kTextbookDerivation).ToUtf8());
    EXPECT_NEAR(ab[0], -0.037204, 5e-7);
    EXPECT_NEAR(ab[1], 3.065363, 5e-7);
}

TEST(LeastSquares, FailuresLeaveOnlyTheFailureText) {
    double ab[2] = {42, 43};
    Matrix15 b = {};
    double y[16] = {};
    for (int r = 0; r < 15; ++r) {
        b[r][0] = 1;
        b[r][1] = 1;
        y[r] = r;
    }
    CString text = L"old";
    EXPECT_FALSE(LeastSquaresAB(text, 4, b, y, ab));  // B'B singular
    EXPECT_EQ(text, kSingularText);

    for (int r = 0; r < 15; ++r) b[r][0] = -(r + 1);  // regular B'B, but too many rows for the product
    EXPECT_FALSE(LeastSquaresAB(text, 15, b, y, ab));
    EXPECT_EQ(text, kProductSizeText);
    EXPECT_FALSE(LeastSquaresAB(text, 16, b, y, ab));
    EXPECT_EQ(text, kProductSizeText);
    EXPECT_EQ(ab[0], 42);
    EXPECT_EQ(ab[1], 43);
}
