// GM(2,1), the second-order grey model on plain numbers (gm21.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kGm21Series;

// alpha: the background weight, z(k) = alpha x(1)(k) + (1 - alpha) x(1)(k-1).
SeriesFit FitGm21(const double* x, int n, int total, double alpha = 0.5);
