// NGBM(1,1), the nonlinear grey Bernoulli model on plain numbers, with its
// power gamma searched unless --power fixes it (ngbm11.cpp).
#pragma once

#include <vector>

#include "series_model.h"

extern const SeriesModelDef kNgbm11Series;

SeriesFit FitNgbm11(const double* x, int n, double gamma, int total, double alpha = 0.5);

// The fit mean relative error of NGBM(1,1) for the powers of the search grid
// -1.00, -0.99, ..., 0.99, asked in that order: the equations of FitNgbm11,
// with z^gamma stepped from one power to the next by a factor z^0.01
// (recomputed every 20 powers) and e^(-a(1-gamma)k) by a factor per k, so a
// power costs one pow per value instead of three. NaN where the fit is
// singular or not finite.
class NgbmPowerGrid : public GridErrors {
public:
    NgbmPowerGrid(const double* x, int n, double alpha = 0.5);
    double Error(int index) override;  // gamma = (index - 100) / 100, index 0 ... 199 in increasing order

private:
    const double* m_x;
    int m_n;
    std::vector<double> m_z, m_step, m_power, m_response;
};
