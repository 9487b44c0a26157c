// A series whose magnitudes lie outside what the least squares can compute
// in is multiplied by a power of two before the fit (exact in binary) and
// the fit is brought back afterwards: each parameter by its degree in the
// series' scale, the accumulated, background and restored series by the
// factor itself. The B, Y and B(T)B of the fit stay those of the scaled
// series, which the report says.
#pragma once

#include "series_model.h"

// The exponent e with which a series of these magnitudes is fitted as
// x * 2^e: 0 when its values lie within 2^-kScaleRange ... 2^kScaleRange or
// the model does not say how its parameters scale.
inline constexpr int kScaleRange = 200;
int ScaleExponent(const SeriesModelDef& model, const double* x, int n);
std::vector<double> ScaledSeries(const double* x, int n, int exponent);
// Brings a fit of x * 2^e back to x; false when a parameter or a value does
// not fit into a double there.
bool UnscaleFit(const SeriesModelDef& model, SeriesFit& fit, int exponent);

// The degrees most models share: the second parameter (b) scales with the
// series, the others do not; NDGM's second and third do.
double DegreeOfB(int param, double shape);
double DegreeAfterFirst(int param, double shape);
