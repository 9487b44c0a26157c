// NGM(1,1,k), the grey model with a time-linear driving term, on plain
// numbers (ngm11k.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kNgm11kSeries;

// alpha: the background weight, z(k) = alpha x(1)(k) + (1 - alpha) x(1)(k-1).
SeriesFit FitNgm11k(const double* x, int n, int total, double alpha = 0.5);
