// Least squares with two or three parameters over any number of rows:
// P minimising |B P - Y|, solved by a QR factorisation of B, with B'B, its
// inverse and B'Y kept for the derivation text (P = (B'B)^-1 B'Y).
// The models fitted on long series use it; the pages keep LeastSquaresAB.
#pragma once

#include <array>
#include <cstddef>

using Square3 = std::array<std::array<double, 3>, 3>;

struct LeastSquaresSolution {
    bool ok = false;  // false: B'B singular, or a figure not finite
    int p = 0;        // parameters, 2 or 3
    Square3 BtB{}, inverse{};
    std::array<double, 3> BtY{}, params{};
};

// Rows B[r][0 ... p-1] and Y[r], r = 0 ... rows-1, with p = 2 or 3. B'B counts
// as singular when its determinant is not finite or at most 1e-12 times the
// product of its diagonal (for a Gram matrix that product bounds the
// determinant, so the test does not depend on the scale of the data); the
// test is made on the QR factors, not on B'B.
LeastSquaresSolution SolveLeastSquares(int p, std::size_t rows, const std::array<double, 3>* B, const double* Y);
