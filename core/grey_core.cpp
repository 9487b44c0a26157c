// The numeric core: sequence generators, the least-squares estimate of the
// grey coefficients a and b with its printed derivation, and the matrix
// determinant, inverse and product on fixed 15 x 15 storage.
#include "grey_core.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

const TrText kAgoParamText = L"AGO累加生成传参错误，请程序员检查参数再计算";
const TrText kIagoParamText = L"IAGO累减生成传参错误，请程序员检查参数再计算";
const TrText kMeanParamText = L"紧邻均值生成传参错误，请程序员检查参数再计算";
const TrText kMeanTooShortText = L"紧邻均值 计算至少要有两列数据，请输入足够数据再计算！";
const TrText kSingularText =
    L"数据不合法，行列式值为0，没有逆矩阵，请输入合法的数据再进行计算！\r\n"
    L"从线性代数的角度来看，原因可能有：\r\n\r\n"
    L"1.表中数据的某一行(列)或几行(列)元素全部为0\r\n"
    L"2.表中有两行(列)或多行(列)数据完全相同\r\n"
    L"3.表中有两行(列)或多行(列)数据中的对应元素之间比例完全相同";
const TrText kProductSizeText = L"两个相乘的矩阵行列数不满足要求！";

constexpr int kMaxSequence = 20;
constexpr int kMaxOrder = 15;
constexpr int kMaxProductDim = 14;

}  // namespace

bool BelowTolerance(double v) { return !(std::fabs(v) >= kZeroTolerance); }

namespace {

// A list of values: "%-13lf  \t" for each, "%-13lf  " for the last.
void AppendList(CString& text, int count, const double* values) {
    for (int i = 0; i < count; ++i) {
        text.AppendFormat(i + 1 < count ? L"%-13lf  \t" : L"%-13lf  ", values[i]);
    }
}

// One matrix row as a line: a tab, the list, a line break.
void AppendRow(CString& text, int count, const double* values) {
    text += L"\t";
    AppendList(text, count, values);
    text += L"\r\n";
}

void AppendRows(CString& text, int rows, int cols, const Matrix15& M) {
    for (int r = 0; r < rows; ++r) AppendRow(text, cols, M[r]);
}

void CopyMatrix(Matrix15& to, const Matrix15& from) { std::memcpy(to, from, sizeof(Matrix15)); }

}  // namespace

bool GenerateAgo(CString& text, int count, double* values) {
    text.Empty();
    if (count < 1 || count > kMaxSequence) {
        text = kAgoParamText;
        return false;
    }
    for (int i = 1; i < count; ++i) values[i] = values[i - 1] + values[i];
    AppendList(text, count, values);
    return true;
}

bool GenerateIago(CString& text, int count, double* values) {
    text.Empty();
    if (count < 1 || count > kMaxSequence) {
        text = kIagoParamText;
        return false;
    }
    // Top down, so that each difference still sees the accumulated value below it.
    for (int i = count - 1; i >= 1; --i) values[i] = values[i] - values[i - 1];
    return true;
}

bool GenerateMean(CString& text, int count, double* values) {
    text.Empty();
    if (count < 1 || count > kMaxSequence) {
        text = kMeanParamText;
        return false;
    }
    if (count < 2) {
        text = kMeanTooShortText;
        return false;
    }
    // Bottom up: values[k + 1] is still the input value when values[k] is replaced.
    for (int k = 0; k <= count - 2; ++k) values[k] = (values[k + 1] + values[k]) * 0.5;
    AppendList(text, count - 1, values);
    return true;
}

double Determinant(int rows, int cols, const Matrix15& M) {
    if (rows < 1 || rows > kMaxOrder || cols < 1 || cols > kMaxOrder || rows != cols) return 0.0;
    const int n = rows;
    Matrix15 A;
    CopyMatrix(A, M);
    if (n == 1) return A[0][0];
    if (n == 2) return A[0][0] * A[1][1] - A[1][0] * A[0][1];

    int sign = 1;
    for (int c = 0; c <= n - 2; ++c) {
        for (int r = c + 1; r <= n - 1; ++r) {
            if (A[c][c] == 0.0) {
                if (A[r][c] != 0.0) {
                    // Bring a non-zero pivot up; the row moved down holds 0 in column c.
                    for (int j = 0; j < n; ++j) {
                        const double t = A[r][j];
                        A[r][j] = A[c][j];
                        A[c][j] = t;
                    }
                    sign = -sign;
                }
            } else {
                const double f = A[r][c] / A[c][c];
                for (int j = c; j < n; ++j) A[r][j] = A[r][j] - f * A[c][j];
            }
        }
    }
    double product = sign;
    for (int i = 0; i < n; ++i) product = product * A[i][i];
    if (product == 0.0) return 0.0;  // never -0
    return product;
}

bool MatrixInverse(CString& text, int rows, int cols, Matrix15& M) {
    // A cofactor needs a minor of at least one row, so fewer than two rows is no valid size.
    const double d = (rows < 2) ? 0.0 : Determinant(rows, cols, M);
    if (BelowTolerance(d)) {
        text = kSingularText;
        return false;
    }
    Matrix15 cofactors = {};
    Matrix15 minor = {};
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            int mr = 0;
            for (int r = 0; r < rows; ++r) {
                if (r == i) continue;
                int mc = 0;
                for (int c = 0; c < cols; ++c) {
                    if (c == j) continue;
                    minor[mr][mc++] = M[r][c];
                }
                ++mr;
            }
            const double sign = ((i + j) % 2 == 0) ? 1.0 : -1.0;
            cofactors[i][j] = sign * Determinant(rows - 1, cols - 1, minor);
        }
    }
    // Cofactors over the determinant, deliberately not transposed: callers pass symmetric matrices.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) M[i][j] = cofactors[i][j] / d;
    return true;
}

bool MatrixProduct(CString& text, int r1, int c1, const Matrix15& A, int r2, int c2, const Matrix15& B, Matrix15& C) {
    const auto inRange = [](int v) { return v >= 1 && v <= kMaxProductDim; };
    if (c1 != r2 || !inRange(r1) || !inRange(c1) || !inRange(c2)) {
        text = kProductSizeText;
        return false;
    }
    // Accumulate in a local matrix so that C may be the same object as A or B.
    Matrix15 result = {};
    for (int i = 0; i < r1; ++i)
        for (int k = 0; k < c1; ++k)
            for (int j = 0; j < c2; ++j) result[i][j] += A[i][k] * B[k][j];
    CopyMatrix(C, result);
    return true;
}

bool LeastSquaresAB(CString& text, int m, const Matrix15& B, const double* Y, double ab[2]) {
    text.Empty();
    if (m > kMaxOrder) {
        // More rows than the storage holds: refuse as the product below would.
        text = kProductSizeText;
        return false;
    }
    // Row counts the product refuses take the written path, which refuses them.
    if (text.Discards() && m >= 1 && m <= kMaxProductDim) {
        double b0[kMaxProductDim], b1[kMaxProductDim];
        for (int r = 0; r < m; ++r) {
            b0[r] = B[r][0];
            b1[r] = B[r][1];
        }
        // Nothing is written, but a number that would print as inf or nan still counts.
        FiniteNote note;
        return LeastSquaresABNumbers(text, m, b0, b1, Y, ab, note);
    }

    text += Tr(L"B矩阵为：\r\n");
    AppendRows(text, m, 2, B);

    text += Tr(L"\r\nY矩阵为：\r\n");
    for (int r = 0; r < m; ++r) {
        text += L"\t";
        text.AppendFormat(r + 1 < m ? L"%-13lf  \t" : L"%-13lf  ", Y[r]);
        text += L"\r\n";
    }

    text += Tr(L"\t  a\r\n∵矩阵\t[　] = (B(T) B)(-1) B(T) Y\r\n\t   b\r\n");
    text += Tr(L"即：（B的转置矩阵 * B矩阵）求逆矩阵 * B的转置矩阵 * Y矩阵\r\n\r\n");

    Matrix15 Bt = {};
    for (int r = 0; r < m; ++r) {
        Bt[0][r] = B[r][0];
        Bt[1][r] = B[r][1];
    }

    text += L"B(T) B =\r\n";
    AppendRows(text, 2, m, Bt);
    text += Tr(L"\r\n乘以(*)\r\n");
    AppendRows(text, m, 2, B);

    text += Tr(L"\r\n结果 = \r\n");
    Matrix15 P = {};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            double sum = 0.0;
            for (int r = 0; r < m; ++r) sum += B[r][i] * B[r][j];
            P[i][j] = sum;
        }
    }
    AppendRows(text, 2, 2, P);

    text += Tr(L"\r\n(B(T) B)逆矩阵：\r\n");
    text += Tr(L"即：(B(T) B)(-1) =\r\n");
    if (!MatrixInverse(text, 2, 2, P)) return false;
    AppendRows(text, 2, 2, P);

    text += Tr(L"\r\n\r\nB(T)Y的值为：\r\n即B的转置矩阵 * Y矩阵：\r\n");
    text += Tr(L"即：(B(T) Y) =\r\n");
    Matrix15 Ym = {};
    for (int r = 0; r < m; ++r) Ym[r][0] = Y[r];
    AppendRows(text, 2, m, Bt);

    text += Tr(L"\r\n乘以(*)\r\n");
    for (int r = 0; r < m; ++r) text.AppendFormat(L"\t%-13lf  \r\n", Y[r]);

    text += Tr(L"\r\n结果 = \r\n");
    Matrix15 q = {};
    if (!MatrixProduct(text, 2, m, Bt, m, 1, Ym, q)) return false;
    text.AppendFormat(L"\t%-13lf  \r\n", q[0][0]);
    text.AppendFormat(L"\t%-13lf  \r\n", q[1][0]);
    text += L"\r\n";

    text += Tr(L"\t  a\r\n∴矩阵\t[　] 可通过如下计算得到：\r\n\t  b\r\n");
    text.AppendFormat(L"\t%-13lf  \t%-13lf  \r\n\t%-13lf  \t%-13lf  \r\n", P[0][0], P[0][1], P[1][0], P[1][1]);
    text += Tr(L"乘以(*)\r\n");

    text.AppendFormat(L"\t%-13lf  \r\n\t%-13lf  \r\n", q[0][0], q[1][0]);
    text += Tr(L"结果=\r\n(即a,b的值)：\r\n");

    const double a = P[0][0] * q[0][0] + P[0][1] * q[1][0];
    const double b = P[1][0] * q[0][0] + P[1][1] * q[1][0];
    text.AppendFormat(L"\ta = %lf\r\n\tb = %lf\r\n", a, b);
    ab[0] = a;
    ab[1] = b;
    return true;
}

// The written path's operations, in its order: the products summed from row 0,
// the 2 x 2 cofactors over the determinant, then the two dot products. The
// 15 x 15 work matrices are left out; every number they would print is
// checked for inf and nan instead.
bool LeastSquaresABNumbers(CString& text, int m, const double* b0, const double* b1, const double* Y, double ab[2],
                           FiniteNote& note) {
    double p00 = 0.0, p01 = 0.0, p11 = 0.0, q0 = 0.0, q1 = 0.0;
    for (int r = 0; r < m; ++r) {
        p00 += b0[r] * b0[r];
        p01 += b0[r] * b1[r];  // B'B is symmetric: b1 * b0 rounds to the same sum
        p11 += b1[r] * b1[r];
    }
    const double p10 = p01;
    note.Note(b0, m);
    note.Note(b1, m);
    note.Note(Y, m);
    note.Note(p00);
    note.Note(p01);
    note.Note(p11);
    const double d = p00 * p11 - p10 * p01;
    if (BelowTolerance(d)) {
        text = kSingularText;
        return false;
    }
    // The cofactors of a 2 x 2 matrix are its 1 x 1 minors with their signs.
    const double i00 = 1.0 * p11 / d, i01 = -1.0 * p10 / d, i10 = -1.0 * p01 / d, i11 = 1.0 * p00 / d;
    for (int k = 0; k < m; ++k) {
        q0 += b0[k] * Y[k];
        q1 += b1[k] * Y[k];
    }
    ab[0] = i00 * q0 + i01 * q1;
    ab[1] = i10 * q0 + i11 * q1;
    for (const double v : {i00, i01, i10, i11, q0, q1, ab[0], ab[1]}) note.Note(v);
    return true;
}

void ExchangeSortDescending(double* values, int* labels, int count) {
    for (int p = 0; p < count; ++p) {
        for (int q = p; q < count; ++q) {
            if (values[q] > values[p]) {
                std::swap(values[p], values[q]);
                std::swap(labels[p], labels[q]);
            }
        }
    }
}
