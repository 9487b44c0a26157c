// Accuracy checks of a fitted forecasting model (GM(1,1), GM(1,N), Verhulst):
// the class-ratio test with its shift, the residual and relative errors, the
// posterior-variance test (C and P), the absolute degree of grey incidence
// between actual and fitted series, and the grade of each criterion.
// A value that cannot be computed is left empty ("not available"); no check
// ever yields an infinite or NaN figure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cstring.h"

using Figure = std::optional<double>;

struct ClassRatioCheck {
    std::vector<Figure> ratios;  // lambda(k) = a(k-1) / a(k), k = 2 ... n
    double lower = 0.0;          // e^(-2/(n+1)), the open admissible interval
    double upper = 0.0;          // e^(2/(n+1))
    bool pass = false;
    std::optional<long long> shift;  // the constant that makes a + c pass (when it fails)
};

struct CheckLevels {
    std::optional<int> relativeError, incidence, c, p;  // 1 ... 5 each
};

struct AccuracyChecks {
    int n = 0;
    std::optional<ClassRatioCheck> classRatio;  // GM(1,1) and GM(1,N) only
    std::vector<Figure> residuals;              // epsilon(k), k = 2 ... n
    std::vector<Figure> relativeErrors;         // Delta(k), k = 2 ... n
    Figure meanRelativeError, mae, rmse;
    Figure s1, s2, c, p;
    Figure incidence;
    CheckLevels levels;
    std::optional<int> level;  // the worst of the available criteria
};

// The checks of actual a(1 ... n) against fitted f(1 ... n); f(1) is taken
// as a(1). withClassRatio: run the class-ratio test (not for Verhulst).
AccuracyChecks ComputeAccuracyChecks(const std::vector<double>& actual, const std::vector<double>& fitted,
                                     bool withClassRatio);
// The same of actual[0 ... n-1] against fitted[0 ... n-1] into `out`, reusing
// its storage; without `withLists` the residuals and relative errors stay
// empty (every other figure is the same).
void ComputeAccuracyChecks(AccuracyChecks& out, const double* actual, const double* fitted, std::size_t n,
                           bool withClassRatio, bool withLists);

// The grade 1 ... 4 of one criterion by the level table, 5 when none holds.
int RelativeErrorLevel(double meanRelativeError);
int IncidenceLevel(double incidence);
int PosteriorRatioLevel(double c);
int SmallErrorLevel(double p);
// The grade with its meaning, e.g. "二级（合格）".
const wchar_t* CheckLevelName(int level);

// The checks as report text (Chinese, CR LF line ends): every figure
// labelled, the definitions one line each, and the grade of each criterion.
CString FormatAccuracyChecks(const AccuracyChecks& checks);
