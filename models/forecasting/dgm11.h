// DGM(1,1), the discrete grey model on plain numbers (dgm11.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kDgm11Series;

SeriesFit FitDgm11(const double* x, int n, int total);
// |beta1 - 1| <= 1e-12: the response is its limit x(1)(k+1) = x(0)(1) + k beta2.
bool Dgm11HasUnitRoot(double beta1);
