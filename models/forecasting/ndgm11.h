// NDGM(1,1), the non-homogeneous discrete grey model on plain numbers (ndgm11.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kNdgm11Series;

SeriesFit FitNdgm11(const double* x, int n, int total);
