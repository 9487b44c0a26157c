// DGM(1,1), the discrete grey model on plain numbers (dgm11.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kDgm11Series;

SeriesFit FitDgm11(const double* x, int n, int total);
