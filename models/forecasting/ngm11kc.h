// NGM(1,1,k,c), NGM(1,1,k) with a constant term, on plain numbers (ngm11kc.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kNgm11kcSeries;

// alpha: the background weight, z(k) = alpha x(1)(k) + (1 - alpha) x(1)(k-1).
SeriesFit FitNgm11kc(const double* x, int n, int total, double alpha = 0.5);
