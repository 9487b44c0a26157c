// The least squares' QR against Eigen's HouseholderQR, the factorisation the
// recorded runs were computed with: the same parameters to the bit and the
// same verdict on dependent columns, for the row shapes of the models' B
// (GM(1,1), NGM(1,1,k,c), GM(2,1), NGBM), general and nearly dependent
// columns, on lengths that exercise every grouping of the sums.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "least_squares.h"

namespace {

using Rows = std::vector<std::array<double, 3>>;

// The parameters as Eigen computes them, with the same column scaling and dependence test.
bool EigenQr(int p, const Rows& B, const std::vector<double>& Y, std::array<double, 3>& params) {
    const auto rows = static_cast<Eigen::Index>(B.size());
    if (rows < p) return false;
    Eigen::MatrixXd b(rows, p);
    Eigen::VectorXd y(rows);
    std::array<int, 3> shift{};
    for (int j = 0; j < p; ++j) {
        double largest = 0.0;
        for (const auto& row : B) largest = std::fmax(largest, std::fabs(row[static_cast<std::size_t>(j)]));
        if (!(largest > 0.0) || !std::isfinite(largest)) return false;
        shift[static_cast<std::size_t>(j)] = -std::ilogb(largest);
        for (Eigen::Index i = 0; i < rows; ++i)
            b(i, j) = std::ldexp(B[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                                 shift[static_cast<std::size_t>(j)]);
    }
    for (Eigen::Index i = 0; i < rows; ++i) y(i) = Y[static_cast<std::size_t>(i)];
    const Eigen::HouseholderQR<Eigen::MatrixXd> qr(b);
    double ratio = 1.0;
    for (int j = 0; j < p; ++j) {
        const double q = qr.matrixQR()(j, j) / b.col(j).norm();
        ratio *= q * q;
    }
    if (!std::isfinite(ratio) || !(ratio > 1e-12)) return false;
    const Eigen::VectorXd solution = qr.solve(y);
    for (int j = 0; j < p; ++j)
        params[static_cast<std::size_t>(j)] = std::ldexp(solution(j), shift[static_cast<std::size_t>(j)]);
    for (int j = 0; j < p; ++j)
        if (!std::isfinite(params[static_cast<std::size_t>(j)])) return false;
    return true;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectAsEigen(int p, const Rows& B, const std::vector<double>& Y) {
    std::array<double, 3> expected{};
    const bool ok = EigenQr(p, B, Y, expected);
    const LeastSquaresSolution s = SolveLeastSquares(p, B.size(), B.data(), Y.data());
    ASSERT_EQ(s.ok, ok) << "p = " << p << ", rows = " << B.size();
    if (!ok) return;
    for (std::size_t j = 0; j < static_cast<std::size_t>(p); ++j)
        EXPECT_TRUE(SameBits(s.params[j], expected[j])) << "p = " << p << ", rows = " << B.size() << ", parameter " << j
                                                        << ": " << s.params[j] << " vs " << expected[j];
}

// The rows of one model's B on a noisy exponential series x of `rows` + 1 values, background weight alpha.
void ModelSystem(int shape, std::size_t rows, std::mt19937_64& rng, Rows& B, std::vector<double>& Y) {
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // Growth of at most e^30 over the series, so that B'B stays finite.
    const double scale = std::pow(10.0, static_cast<double>(rng() % 13) - 6.0);
    const double growth = (u(rng) * 0.5 - 0.2) * std::fmin(1.0, 60.0 / static_cast<double>(rows));
    const double alpha = static_cast<double>(rng() % 101) / 100.0;
    B.clear();
    Y.clear();
    double x1 = scale * (1.0 + u(rng));
    for (std::size_t k = 1; k <= rows; ++k) {
        const double x = scale * (std::exp(growth * static_cast<double>(k)) * (1.0 + 0.1 * (u(rng) - 0.5)) + u(rng));
        const double z = alpha * (x1 + x) + (1.0 - alpha) * x1;
        x1 += x;
        const auto t = static_cast<double>(k + 1);
        switch (shape) {
        case 0: B.push_back({-z, 1.0, 0.0}); break;
        case 1: B.push_back({-z, t, 1.0}); break;
        case 2: B.push_back({-x, -z, 1.0}); break;
        case 3: B.push_back({-z, std::pow(z, 0.35), 0.0}); break;
        default: B.push_back({u(rng) - 0.5, 1e3 * (u(rng) - 0.5), u(rng)}); break;
        }
        Y.push_back(shape == 2 ? x * (u(rng) - 0.5) : x);
    }
}

TEST(SolveLeastSquares, AgreesWithEigensQrToTheBit) {
    std::mt19937_64 rng(20240611);
    Rows B;
    std::vector<double> Y;
    const int parameters[] = {2, 3, 3, 2, 3};
    for (int shape = 0; shape < 5; ++shape) {
        const int p = parameters[shape];
        // Every length up to 40 covers each remainder of the paired sums; then longer ones.
        for (std::size_t rows = 3; rows <= 40; ++rows)
            for (int repeat = 0; repeat < 40; ++repeat) {
                ModelSystem(shape, rows, rng, B, Y);
                ExpectAsEigen(p, B, Y);
            }
        for (std::size_t rows : {63u, 64u, 65u, 200u, 1001u, 5000u}) {
            ModelSystem(shape, rows, rng, B, Y);
            ExpectAsEigen(p, B, Y);
        }
    }
}

TEST(SolveLeastSquares, RefusesDependentColumnsAsEigenDoes) {
    const double inf = std::numeric_limits<double>::infinity();
    Rows equal, zero, nearly, infinite;
    std::vector<double> Y;
    for (int k = 0; k < 9; ++k) {
        const double v = 1.0 + k * 0.7;
        equal.push_back({v, 2.0 * v, 1.0});
        zero.push_back({v, 0.0, 1.0});
        nearly.push_back({v, 1.0 + (k == 4 ? 1e-7 : 0.0), 1.0});
        infinite.push_back({v, k == 3 ? inf : 1.0, 1.0});
        Y.push_back(v * v);
    }
    for (const Rows* B : {&equal, &zero, &nearly, &infinite}) {
        ExpectAsEigen(2, *B, Y);
        ExpectAsEigen(3, *B, Y);
    }
    EXPECT_FALSE(SolveLeastSquares(2, equal.size(), equal.data(), Y.data()).ok);
    EXPECT_FALSE(SolveLeastSquares(3, 2, equal.data(), Y.data()).ok);  // fewer rows than parameters
}

}  // namespace
