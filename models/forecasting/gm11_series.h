// GM(1,1) on plain numbers, the model the other single-series models are
// measured against (compare runs it beside them; the page has its own fit).
#pragma once

#include "series_model.h"

extern const SeriesModelDef kGm11Series;

// alpha: the background weight, z(k) = alpha x(1)(k) + (1 - alpha) x(1)(k-1).
SeriesFit FitGm11Series(const double* x, int n, int total, double alpha = 0.5);
// |a| <= 1e-12: the response is its limit x(1)(k+1) = x(0)(1) + k b.
bool Gm11HasZeroA(double a);
// The response (x1 - b/a) e^(-ak) + b/a of times 1 ... total, or its limit when a is 0.
std::vector<double> Gm11Response(double a, double b, double x1, int total);

// The whitened equation dx/dt + a x = b and its time response, written with
// the accumulated series' names (L"x(1)" and L"(1)" for the 1-AGO); FGM(1,1)
// shares it.
void AppendGm11Equation(CString& r, const SeriesFit& fit, double x1, const wchar_t* x, const wchar_t* order);
