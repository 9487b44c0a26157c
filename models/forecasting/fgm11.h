// FGM(1,1), GM(1,1) on the order-r accumulation, on plain numbers, with its
// order r searched unless --order fixes it (fgm11.cpp).
#pragma once

#include <vector>

#include "series_model.h"

extern const SeriesModelDef kFgm11Series;

SeriesFit FitFgm11(const double* x, int n, double r, int total, double alpha = 0.5);

// Order-r accumulation x(r)(k) = sum_i w(k-i) x(0)(i), w(j) = Gamma(r+j)/(Gamma(j+1)Gamma(r)),
// and its inverse with c(j) = prod_{m<j} (m-r)/(m+1).
std::vector<double> FractionalAccumulate(const double* x, int n, double r);
std::vector<double> FractionalInverse(const std::vector<double>& xr, double r);

// The fit mean relative error of FGM(1,1) with order r on a long series:
// the order-r accumulation and its inverse as FFT convolutions (see
// convolution.h), the rest as FitFgm11. NaN where the fit is singular or not finite.
double FgmSearchError(const double* x, int n, double r, double alpha = 0.5);
// From this length on the order search uses FgmSearchError.
inline constexpr int kFgmFftSearchLength = 512;
