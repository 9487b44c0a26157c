// GM(1,1) on plain numbers, the model the other single-series models are
// measured against (compare runs it beside them; the page has its own fit).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kGm11Series;

// alpha: the background weight, z(k) = alpha x(1)(k) + (1 - alpha) x(1)(k-1).
SeriesFit FitGm11Series(const double* x, int n, int total, double alpha = 0.5);

// The whitened equation dx/dt + a x = b and its time response, written with
// the accumulated series' names (L"x(1)" and L"(1)" for the 1-AGO); FGM(1,1)
// shares it.
void AppendGm11Equation(CString& r, const SeriesFit& fit, double x1, const wchar_t* x, const wchar_t* order);
