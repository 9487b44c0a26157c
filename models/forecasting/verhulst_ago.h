// Grey Verhulst on the raw series, on plain numbers (verhulst_ago.cpp); the
// Verhulst page fits its own way.
#pragma once

#include "series_model.h"

extern const SeriesModelDef kVerhulstAgoSeries;

SeriesFit FitVerhulstAgo(const double* x, int n, int total);
