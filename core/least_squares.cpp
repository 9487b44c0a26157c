// A two- or three-parameter least squares fit: the parameters by a QR
// factorisation of B (its columns first scaled by powers of two), the normal
// equations B'B, their inverse (cofactors over the determinant) and B'Y for
// the derivation text.
#include "least_squares.h"

#include <Eigen/Dense>
#include <cmath>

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

// The parameters of B P = Y by Householder QR. Each column is scaled by a
// power of two so that its largest entry lies in [1, 2) (exact, and the test
// below does not depend on the scale of the data). The columns count as
// dependent when det(B'B) / (product of its diagonal), formed from R as the
// product of (R(i,i) / |column i|)^2, is at most 1e-12.
bool SolveByQr(std::size_t p, std::size_t rows, const std::array<double, 3>* B, const double* Y,
               std::array<double, 3>& params) {
    if (rows < p) return false;
    const auto r = static_cast<Eigen::Index>(rows), c = static_cast<Eigen::Index>(p);
    Eigen::MatrixXd b(r, c);
    Eigen::VectorXd y(r);
    std::array<int, 3> shift{};
    for (std::size_t j = 0; j < p; ++j) {
        double largest = 0.0;
        for (std::size_t i = 0; i < rows; ++i) largest = std::fmax(largest, std::fabs(B[i][j]));
        if (!(largest > 0.0) || !std::isfinite(largest)) return false;
        shift[j] = -std::ilogb(largest);
        for (std::size_t i = 0; i < rows; ++i)
            b(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = std::ldexp(B[i][j], shift[j]);
    }
    for (std::size_t i = 0; i < rows; ++i) y(static_cast<Eigen::Index>(i)) = Y[i];
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(b);
    const Eigen::MatrixXd R = qr.matrixQR().topRows(c).triangularView<Eigen::Upper>();
    double ratio = 1.0;
    for (Eigen::Index j = 0; j < c; ++j) {
        const double q = R(j, j) / b.col(j).norm();
        ratio *= q * q;
    }
    if (!std::isfinite(ratio) || !(ratio > 1e-12)) return false;
    const Eigen::VectorXd solution = qr.solve(y);
    for (std::size_t j = 0; j < p; ++j) params[j] = std::ldexp(solution(static_cast<Eigen::Index>(j)), shift[j]);
    return true;
}

}  // namespace

LeastSquaresSolution SolveLeastSquares(int params, std::size_t rows, const std::array<double, 3>* B, const double* Y) {
    LeastSquaresSolution s;
    s.p = params;
    if (params < 2 || params > 3) return s;
    const auto p = static_cast<std::size_t>(params);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t i = 0; i < p; ++i) {
            for (std::size_t j = i; j < p; ++j) s.BtB[i][j] += B[r][i] * B[r][j];
            s.BtY[i] += B[r][i] * Y[r];
        }
    }
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < i; ++j) s.BtB[i][j] = s.BtB[j][i];
    const double det = Det(p, s.BtB);
    if (!std::isfinite(det) || det == 0.0) return s;
    const Square3 adj = Adjugate(p, s.BtB);
    for (std::size_t i = 0; i < p; ++i)
        for (std::size_t j = 0; j < p; ++j) s.inverse[i][j] = adj[i][j] / det;
    if (!SolveByQr(p, rows, B, Y, s.params)) return s;
    for (std::size_t i = 0; i < p; ++i)
        if (!std::isfinite(s.params[i])) return s;
    s.ok = true;
    return s;
}
