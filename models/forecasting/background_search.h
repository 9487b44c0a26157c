// The search of the background weight alpha (--background search) on 0,
// 0.01, ..., 1 by fit mean relative error, and the rule of the five best
// candidates that every grid search of a run keeps.
#pragma once

#include <atomic>

#include "series_run.h"

// Puts a candidate among the five best; a later one must be strictly better
// to pass an earlier one. The list is the five smallest errors, ties in grid order.
void KeepBest(ShapeSearch& s, double value, double mre);

// The search of alpha for `model` on x(1 ... n) with the shape value fixed.
// screened: when the model estimates its grid (backgroundErrors), the
// estimates first, and fits only of the weights whose estimate is not sure or
// lies within 1e-6 (1 + e5) of e5, the fifth best estimate; since every sure
// estimate is within 1e-9 (1 + error) of its fit's error, no weight left out
// can be among the five best, and the search is the one that fits every
// weight (tried, skipped, the best values and their errors, to the bit).
// False when cancelled.
bool SearchBackgroundWeight(const SeriesModelDef& model, const double* x, int n, double shape,
                            const std::atomic<bool>* cancel, bool screened, ShapeSearch& search);
