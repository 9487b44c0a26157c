// The Verhulst page's model on plain numbers (verhulst_series.cpp): the
// values are taken as the accumulated series x(1), as the page takes them,
// but any number of them is fitted (`verhulst --series`). Not one of the
// models compare ranks: that is grey Verhulst on the raw series (verhulst_ago).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kVerhulstSeries;

SeriesFit FitVerhulstSeries(const double* x1, int n, int total);
