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

// Notes, without printing, whether every number a report would print is
// finite. A run that writes nothing notes what its report would print; at
// the end one non-finite conversion is counted when one was not, so the run
// is refused as the written run is (see NonFiniteFormatCount).
class FiniteNote {
public:
    FiniteNote() = default;
    FiniteNote(const FiniteNote&) = delete;
    FiniteNote& operator=(const FiniteNote&) = delete;
    ~FiniteNote() {
        if (!Finite()) CountNonFiniteFormat();
    }
    // v - v is 0 for a finite v and nan for inf or nan, and nan stays in the sum.
    void Note(double v) { m_probe += v - v; }
    void Note(const double* values, int count) {
        for (int i = 0; i < count; ++i) Note(values[i]);
    }
    bool Finite() const { return m_probe == 0.0; }

private:
    double m_probe = 0.0;
};

// The numbers of LeastSquaresAB alone, for rows (b0[r], b1[r]) and Y[r], r < m
// (1 ... 14): the same operations in the same order, nothing written, every
// number the derivation prints noted. False with text = the singular-matrix
// message when B'B has no inverse.
bool LeastSquaresABNumbers(CString& text, int m, const double* b0, const double* b1, const double* Y, double ab[2],
                           FiniteNote& note);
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
