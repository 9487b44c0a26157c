// A two- or three-parameter least squares fit: the parameters by a Householder
// QR factorisation of B (its columns first scaled by powers of two), the
// normal equations B'B, their inverse (cofactors over the determinant) and
// B'Y for the derivation text. The QR is written out for two or three columns
// and does its sums in the grouping of the vectorised QR the reference runs
// were recorded with (Eigen 3.4's HouseholderQR and solve with SSE2), so its
// results are that QR's to the bit.
#include "least_squares.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

double Det(std::size_t p, const Square3& m) {
    if (p == 2) return m[0][0] * m[1][1] - m[0][1] * m[1][0];
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The adjugate (transposed cofactors) of a 2 x 2 or 3 x 3 matrix.
Square3 Adjugate(std::size_t p, const Square3& m) {
    Square3 a{};
    if (p == 2) {
        a[0][0] = m[1][1];
        a[0][1] = -m[0][1];
        a[1][0] = -m[1][0];
        a[1][1] = m[0][0];
        return a;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            const std::size_t r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
            a[i][j] = m[r0][c0] * m[r1][c1] - m[r0][c1] * m[r1][c0];
        }
    }
    return a;
}

// The sum of f(0) ... f(n-1) as a vectorised reduction forms it: two pairs
// of running sums (lanes i mod 4), the pairs added, one more pair when left,
// the two lanes added, then the last odd term.
template <class Term>
double PairedSum(std::size_t n, Term f) {
    if (n == 0) return 0.0;
    if (n < 2) return f(0);
    const std::size_t four = n / 4 * 4, two = n / 2 * 2;
    double l0 = f(0), l1 = f(1);
    if (two > 2) {
        double l2 = f(2), l3 = f(3);
        for (std::size_t i = 4; i < four; i += 4) {
            l0 += f(i);
            l1 += f(i + 1);
            l2 += f(i + 2);
            l3 += f(i + 3);
        }
        l0 += l2;
        l1 += l3;
        if (two > four) {
            l0 += f(four);
            l1 += f(four + 1);
        }
    }
    double sum = l0 + l1;
    for (std::size_t i = two; i < n; ++i) sum += f(i);
    return sum;
}

// The same sum as a matrix-vector kernel forms it for each of two rows: one
// pair of lanes (i mod 2) from zero, the lanes added, then the last odd term.
template <class Term>
double LaneSum(std::size_t n, Term f) {
    double l0 = 0.0, l1 = 0.0;
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        l0 = f(i) + l0;
        l1 = f(i + 1) + l1;
    }
    double sum = l0 + l1;
    for (; i < n; ++i) sum += f(i);
    return sum;
}

// x * 2^e as ldexp gives it, with factor = PowerOfTwo(e): a product by a
// power of two within the normal range is one correctly rounded product.
double PowerOfTwo(int e) { return e < -1000 || e > 1000 ? 0.0 : std::ldexp(1.0, e); }
double Scaled(double x, int e, double factor) { return factor != 0.0 ? x * factor : std::ldexp(x, e); }

// The parameters of B P = Y by Householder QR in `work` (rows x p, by
// columns, then Y). Each column is scaled by a power of two so that its
// largest entry lies in [1, 2) (exact, and the test below does not depend on
// the scale of the data). The columns count as dependent when det(B'B) /
// (product of its diagonal), formed from R as the product of
// (R(i,i) / |column i|)^2, is at most 1e-12.
template <std::size_t p>
bool SolveByQr(std::size_t rows, const std::array<double, 3>* B, const double* Y, double* work,
               std::array<double, 3>& params) {
    if (rows < p) return false;
    double* const a = work;  // column j at a + j * rows
    double* const c = work + p * rows;
    std::array<int, 3> shift{};
    std::array<double, 3> norms{};
    for (std::size_t j = 0; j < p; ++j) {
        double largest = 0.0;
        for (std::size_t i = 0; i < rows; ++i) {
            const double v = std::fabs(B[i][j]);
            if (v > largest) largest = v;  // as fmax: a NaN is passed over
        }
        if (!(largest > 0.0) || !std::isfinite(largest)) return false;
        shift[j] = -std::ilogb(largest);
        double* col = a + j * rows;
        const double factor = PowerOfTwo(shift[j]);
        for (std::size_t i = 0; i < rows; ++i) col[i] = Scaled(B[i][j], shift[j], factor);
        norms[j] = std::sqrt(PairedSum(rows, [col](std::size_t i) { return col[i] * col[i]; }));
    }
    for (std::size_t i = 0; i < rows; ++i) c[i] = Y[i];

    // The reflector of step k maps a(k ... rows-1, k) to beta e1; its essential
    // part (below the diagonal) replaces the column's tail.
    std::array<double, 3> tau{};
    for (std::size_t k = 0; k < p; ++k) {
        double* v = a + k * rows + k;  // a(k ... rows-1, k)
        const std::size_t tail = rows - k - 1;
        const double tailSq = tail == 0 ? 0.0 : PairedSum(tail, [v](std::size_t i) { return v[i + 1] * v[i + 1]; });
        const double c0 = v[0];
        double beta;
        if (tailSq <= std::numeric_limits<double>::min()) {
            tau[k] = 0.0;
            beta = c0;
            for (std::size_t i = 1; i <= tail; ++i) v[i] = 0.0;
        } else {
            beta = std::sqrt(c0 * c0 + tailSq);
            if (c0 >= 0.0) beta = -beta;
            const double d = c0 - beta;
            for (std::size_t i = 1; i <= tail; ++i) v[i] = v[i] / d;
            tau[k] = (beta - c0) / beta;
        }
        v[0] = beta;
        if (tail == 0 || tau[k] == 0.0) continue;
        // H = I - tau (1, v) (1, v)' applied to the columns right of k.
        const std::size_t right = p - k - 1;
        std::array<double, 3> t{};
        for (std::size_t j = 0; j < right; ++j) {
            const double* w = a + (k + 1 + j) * rows + k;
            const auto term = [v, w](std::size_t i) { return v[i + 1] * w[i + 1]; };
            t[j] = 0.0 + 1.0 * (right == 1 ? PairedSum(tail, term) : LaneSum(tail, term));
        }
        for (std::size_t j = 0; j < right; ++j) {
            double* w = a + (k + 1 + j) * rows + k;
            t[j] = t[j] + w[0];
            w[0] = w[0] - tau[k] * t[j];
            for (std::size_t i = 1; i <= tail; ++i) w[i] = w[i] - t[j] * (tau[k] * v[i]);
        }
    }
    double ratio = 1.0;
    for (std::size_t j = 0; j < p; ++j) {
        const double q = a[j * rows + j] / norms[j];
        ratio *= q * q;
    }
    if (!std::isfinite(ratio) || !(ratio > 1e-12)) return false;

    // Q'Y, one reflector after the other, then R P = (Q'Y)(0 ... p-1) from the last row up.
    for (std::size_t k = 0; k < p; ++k) {
        const double* v = a + k * rows + k;
        double* w = c + k;
        const std::size_t tail = rows - k - 1;
        if (tail == 0) {
            w[0] *= 1.0 - tau[k];
            continue;
        }
        if (tau[k] == 0.0) continue;
        double t = 0.0 + 1.0 * PairedSum(tail, [v, w](std::size_t i) { return v[i + 1] * w[i + 1]; });
        t = t + w[0];
        w[0] = w[0] - tau[k] * t;
        for (std::size_t i = 1; i <= tail; ++i) w[i] = w[i] - t * (tau[k] * v[i]);
    }
    for (std::size_t i = p; i-- > 0;) {
        if (c[i] == 0.0) continue;
        c[i] /= a[i * rows + i];
        for (std::size_t j = 0; j < i; ++j) c[j] = c[j] - c[i] * a[i * rows + j];
    }
    for (std::size_t j = 0; j < p; ++j) params[j] = Scaled(c[j], shift[j], PowerOfTwo(shift[j]));
    return true;
}

// B'B (upper triangle and mirrored) and B'Y, each sum in row order.
template <std::size_t p>
void NormalEquations(std::size_t rows, const std::array<double, 3>* B, const double* Y, LeastSquaresSolution& s) {
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t i = 0; i < p; ++i) {
            for (std::size_t j = i; j < p; ++j) s.BtB[i][j] += B[r][i] * B[r][j];
            s.BtY[i] += B[r][i] * Y[r];
        }
    }
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < i; ++j) s.BtB[i][j] = s.BtB[j][i];
}

}  // namespace

LeastSquaresSolution SolveLeastSquares(int params, std::size_t rows, const std::array<double, 3>* B, const double* Y) {
    LeastSquaresSolution s;
    s.p = params;
    if (params < 2 || params > 3) return s;
    const auto p = static_cast<std::size_t>(params);
    if (p == 2) NormalEquations<2>(rows, B, Y, s);
    else NormalEquations<3>(rows, B, Y, s);
    const double det = Det(p, s.BtB);
    if (!std::isfinite(det) || det == 0.0) return s;
    const Square3 adj = Adjugate(p, s.BtB);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) s.inverse[i][j] = adj[i][j] / det;
    // The QR's work: B scaled and Y, on the stack for the series a page holds.
    constexpr std::size_t kOnStack = 64;
    double stack[4 * kOnStack];
    std::vector<double> heap(rows > kOnStack ? (p + 1) * rows : 0);
    double* const work = rows > kOnStack ? heap.data() : stack;
    if (!(p == 2 ? SolveByQr<2>(rows, B, Y, work, s.params) : SolveByQr<3>(rows, B, Y, work, s.params))) return s;
    for (std::size_t i = 0; i < p; ++i)
        if (!std::isfinite(s.params[i])) return s;
    s.ok = true;
    return s;
}
