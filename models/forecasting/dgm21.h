// DGM(2,1), the second-order discrete grey model on plain numbers (dgm21.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kDgm21Series;

SeriesFit FitDgm21(const double* x, int n, int total);
