// The numeric core: 1-AGO, 1-IAGO, adjacent means, the two-parameter least
// squares estimate with its printed derivation, and the determinant, inverse
// and product of matrices up to 15 x 15. Each routine that can fail reports
// through a text the caller passes; none keeps state between calls.
#pragma once

#include "cstring.h"

// Below this a value counts as zero: a divisor, a pivot, or an input element
// that must be positive.
constexpr double kZeroTolerance = 1e-9;

// True when a computed quantity counts as zero for a division or an inverse:
// its magnitude is below 1e-9, or it is not a number at all (a NaN compares
// false with everything, so a plain fabs(v) < 1e-9 would let it through).
bool BelowTolerance(double v);

// Row-major 15 x 15 storage of which the leading rows x columns are used.
using Matrix15 = double[15][15];

// 1-AGO in place (count 1 ... 20); text = the generated values.
bool GenerateAgo(CString& text, int count, double* values);
// 1-IAGO in place (count 1 ... 20); only a failure text matters.
bool GenerateIago(CString& text, int count, double* values);
// Adjacent means in place: values[0 ... count-2] get the count-1 means.
bool GenerateMean(CString& text, int count, double* values);
// [a, b] = (B'B)^-1 B'Y for an m x 2 matrix B; text = the whole derivation.
bool LeastSquaresAB(CString& text, int m, const Matrix15& B, const double* Y, double ab[2]);
// Determinant of a square matrix of 1 ... 15 rows; 0 for an invalid size.
double Determinant(int rows, int cols, const Matrix15& M);
// Replaces M by its inverse (cofactors over the determinant, no transposition).
bool MatrixInverse(CString& text, int rows, int cols, Matrix15& M);
// C (r1 x c2) = A (r1 x c1) * B (r2 x c2); dimensions 1 ... 14, c1 == r2.
bool MatrixProduct(CString& text, int r1, int c1, const Matrix15& A, int r2, int c2, const Matrix15& B, Matrix15& C);

// Descending exchange sort of values[0 ... count-1], labels[] moved along:
// each position takes any later value strictly greater than its own, so equal
// values are never exchanged directly (the order the reports rank by).
void ExchangeSortDescending(double* values, int* labels, int count);
