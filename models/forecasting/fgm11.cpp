// FGM(1,1), GM(1,1) on the order-r accumulation (0 < r <= 1), restored by
// the order-r inverse; r = 1 is GM(1,1).
#include "fgm11.h"

#include <cmath>

#include "series_scaling.h"

#include "convolution.h"
#include "gm11_series.h"

namespace {

constexpr const char* kParameters[] = {"a", "b", "order"};

bool ValidOrder(double r) { return r > 0.0 && r <= 1.0; }

std::unique_ptr<GridErrors> FftOrders(const double* x, int n, double alpha);

// r = 0.01, 0.02, ..., 1.00.
constexpr ShapeParameter kOrder = {
    .option = "--order",
    .placeholder = "R",
    .caption = L"累加阶数r",
    .symbol = L"r",
    .low = 0.01,
    .high = 1.0,
    .initial = 0.5,
    .searched = true,
    .from = 1,
    .to = 100,
    .valid = &ValidOrder,
    .badValue = L"累加阶数r必须大于0且不大于1！",
    .noFits = L"在搜索范围内没有一个累加阶数r能给出有限的拟合结果，无法建立模型！",
    .fastErrors = &FftOrders,
};

// The order search of a long series convolves through the FFT; a short one fits each order.
class FftOrderErrors : public GridErrors {
public:
    FftOrderErrors(const double* x, int n, double alpha) : m_x(x), m_n(n), m_alpha(alpha) {}
    double Error(int index) override { return FgmSearchError(m_x, m_n, kOrder.Value(index), m_alpha); }

private:
    const double* m_x;
    int m_n;
    double m_alpha;
};

std::unique_ptr<GridErrors> FftOrders(const double* x, int n, double alpha) {
    return n >= kFgmFftSearchLength ? std::make_unique<FftOrderErrors>(x, n, alpha) : nullptr;
}

constexpr AccumulationTexts kOrderRTexts = {
    L"对X(0)作r阶累加生成",
    L"r = %lf\r\n",
    L"X(r) =",
    L"对X(r)作紧邻均值生成",
    L"Z(r) =",
    L"求X(r)的模拟值X^(r)和其还原值X^(0)",
    L"X^(r)",
};

SeriesFit Fit(const double* x, int n, double r, int total) { return FitFgm11(x, n, r, total); }
SeriesFit FitWeighted(const double* x, int n, double r, double alpha, int total) {
    return FitFgm11(x, n, r, total, alpha);
}

void AppendEquation(CString& r, const SeriesFit& fit, double x1) { AppendGm11Equation(r, fit, x1, L"x(r)", L"(r)"); }

}  // namespace

constinit const SeriesModelDef kFgm11Series = {
    .name = "fgm11",
    .title = L"分数阶FGM(1,1)模型",
    .parameterNames = kParameters,
    .classRatio = true,
    .fit = &Fit,
    .appendEquation = &AppendEquation,
    .accumulation = &kOrderRTexts,
    .shape = &kOrder,
    .fitWeighted = &FitWeighted,
    .scaleDegree = &DegreeOfB,
    .work = {.perValue = 30, .perPair = 1, .fastSearchFrom = kFgmFftSearchLength, .fastSearchPerValue = 200},
};

std::vector<double> FractionalAccumulate(const double* x, int n, double r) {
    // w(j) = Gamma(r+j) / (Gamma(j+1) Gamma(r)) by its ratio w(j)/w(j-1) = (r+j-1)/j.
    std::vector<double> weights(static_cast<std::size_t>(n));
    double* w = weights.data();
    for (int j = 0; j < n; ++j) w[j] = j == 0 ? 1.0 : w[j - 1] * (r + j - 1) / j;
    std::vector<double> xr(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        double sum = 0.0;
        for (int i = 0; i <= k; ++i) sum += w[k - i] * x[i];
        xr.data()[k] = sum;
    }
    return xr;
}

std::vector<double> FractionalInverse(const std::vector<double>& xr, double r) {
    const std::size_t n = xr.size();
    std::vector<double> c(n);
    for (std::size_t j = 0; j < n; ++j)
        c[j] = j == 0 ? 1.0 : c[j - 1] * (static_cast<double>(j - 1) - r) / static_cast<double>(j);
    std::vector<double> x(n);
    for (std::size_t k = 0; k < n; ++k) {
        double sum = 0.0;
        for (std::size_t i = 0; i <= k; ++i) sum += c[k - i] * xr[i];
        x[k] = sum;
    }
    return x;
}

SeriesFit FitFgm11(const double* x, int n, double r, int total, double alpha) {
    SeriesFit fit;
    if (!(r > 0.0 && r <= 1.0)) {
        fit.failure = FitFailure::BadShape;
        return fit;
    }
    fit.accumulated = FractionalAccumulate(x, n, r);
    fit.background = WeightedMeans(fit.accumulated, alpha);
    for (int k = 1; k < n; ++k) {
        fit.B.push_back({-fit.background.data()[k - 1], 1.0, 0.0});
        // Order 1: the difference is the value itself, taken as given so that r = 1 is GM(1,1) to the bit.
        fit.Y.push_back(r == 1.0 ? x[k] : fit.accumulated.data()[k] - fit.accumulated.data()[k - 1]);
    }
    if (!SolveFit(fit, 2)) return fit;
    fit.response = Gm11Response(fit.params[0], fit.params[1], x[0], total);
    fit.params.push_back(r);
    fit.values = r == 1.0 ? Restore(fit.response) : FractionalInverse(fit.response, r);
    RequireFinite(fit);
    return fit;
}

double FgmSearchError(const double* x, int n, double r, double alpha) {
    const auto size = static_cast<std::size_t>(n);
    std::vector<double> w(size), c(size);
    for (std::size_t j = 0; j < size; ++j) {
        w[j] = j == 0 ? 1.0 : w[j - 1] * (r + static_cast<double>(j) - 1) / static_cast<double>(j);
        c[j] = j == 0 ? 1.0 : c[j - 1] * (static_cast<double>(j) - 1 - r) / static_cast<double>(j);
    }
    const std::vector<double> xr = CausalConvolution(w, std::vector<double>(x, x + n), size);
    SeriesFit fit;
    for (std::size_t k = 1; k < size; ++k) {
        const double z = alpha == 0.5 ? 0.5 * (xr[k] + xr[k - 1]) : alpha * xr[k] + (1.0 - alpha) * xr[k - 1];
        fit.B.push_back({-z, 1.0, 0.0});
        fit.Y.push_back(xr[k] - xr[k - 1]);
    }
    if (!SolveFit(fit, 2)) return NAN;
    const double a = fit.params[0], u = fit.params[1] / a;
    std::vector<double> response(size);
    for (std::size_t k = 0; k < size; ++k) response[k] = (x[0] - u) * std::exp(-a * static_cast<double>(k)) + u;
    const std::vector<double> values = CausalConvolution(c, response, size);
    double sum = 0.0;
    for (std::size_t k = 1; k < size; ++k) sum += std::fabs(x[k] - values[k]) / x[k];
    return sum / static_cast<double>(n - 1);
}
