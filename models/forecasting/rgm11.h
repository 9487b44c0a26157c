// The residual-correction GM(1,1) on plain numbers (rgm11.cpp).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kRgm11Series;

// alpha: the background weight of both GM(1,1) fits.
SeriesFit FitRgm11(const double* x, int n, int total, double alpha = 0.5);
