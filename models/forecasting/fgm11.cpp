// FGM(1,1), GM(1,1) on the order-r accumulation (0 < r <= 1), restored by
// the order-r inverse; r = 1 is GM(1,1). Its order search keeps, through a
// metabolic run, what does not depend on the data and what a moved window
// can update.
#include "fgm11.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "series_scaling.h"

#include "convolution.h"
#include "gm11_series.h"

namespace {

constexpr const char* kParameters[] = {"a", "b", "order"};

bool ValidOrder(double r) { return r > 0.0 && r <= 1.0; }

std::unique_ptr<GridErrors> FftOrders(const double* x, int n, double alpha, std::unique_ptr<GridMemo>* memo);
// FitFgm11 after the accumulation xr of x (order r, 0 < r <= 1).
SeriesFit FitOnAccumulation(std::vector<double> xr, const double* x, int n, double r, int total, double alpha);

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

// The accumulation weights w and the inverse's c of one order for n values,
// with their transforms: nothing of them depends on the data.
struct OrderWeights {
    std::vector<double> w, c;
    FftPlan::Spectrum fw, fc;
};

// The weights of order r for n values, transformed with `plan` unless it is null.
OrderWeights WeightsOf(const FftPlan* plan, std::size_t size, double r) {
    OrderWeights o;
    o.w.resize(size);
    o.c.resize(size);
    for (std::size_t j = 0; j < size; ++j) {
        o.w[j] = j == 0 ? 1.0 : o.w[j - 1] * (r + static_cast<double>(j) - 1) / static_cast<double>(j);
        o.c[j] = j == 0 ? 1.0 : o.c[j - 1] * (static_cast<double>(j) - 1 - r) / static_cast<double>(j);
    }
    if (plan) {
        o.fw = plan->Forward(o.w);
        o.fc = plan->Forward(o.c);
    }
    return o;
}

// The fit mean relative error of order r from the order-r accumulation xr
// of x; the inverse is a convolution with the order's transformed weights.
double SearchError(const FftPlan& plan, const std::vector<double>& xr, const OrderWeights& weights, const double* x,
                   double alpha) {
    const std::size_t size = plan.Length();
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
    const std::vector<double> values = plan.Convolve(weights.fc, plan.Forward(response));
    double sum = 0.0;
    for (std::size_t k = 1; k < size; ++k) sum += std::fabs(x[k] - values[k]) / x[k];
    return sum / static_cast<double>(size - 1);
}

// What a run's order searches keep for one length n: the transforms' plan
// (from kFgmFftSearchLength values on; a shorter series sums directly), each
// order's weights up to kKeptBytes (past it an order's weights are made for
// each search again) and each order's accumulation of the last window. A
// window that is the last one moved on by one value (a metabolic step) has
// its accumulations updated in O(n): x'(k) = x(k+1) - w(k+1) x(1) for k < n,
// only the last one summed; every kFreshEvery steps they are accumulated
// afresh, so that the rounding of the updates cannot grow.
class OrderMemo : public GridMemo {
public:
    static constexpr std::size_t kKeptBytes = std::size_t{64} << 20;
    static constexpr int kFreshEvery = 32;
    explicit OrderMemo(int n)
        : m_n(n),
          m_plan(n >= kFgmFftSearchLength ? std::optional<FftPlan>(std::in_place, static_cast<std::size_t>(n))
                                          : std::nullopt),
          m_orders(static_cast<std::size_t>(kOrder.Steps())),
          m_accumulated(static_cast<std::size_t>(kOrder.Steps())) {}
    int Length() const { return m_n; }
    // The transforms' plan; null for a series summed directly.
    const FftPlan* Plan() const { return m_plan ? &*m_plan : nullptr; }

    // A new search on x: whether it is the last window moved on by one.
    void Begin(const double* x) {
        const auto n = static_cast<std::size_t>(m_n);
        m_moved = m_last.size() == n && std::equal(x, x + n - 1, m_last.begin() + 1);
        m_dropped = m_moved ? m_last[0] : 0.0;
        m_last.assign(x, x + n);
        m_fx.clear();
        ++m_window;
    }
    // The order-r accumulation of the window of Begin for grid value `index`.
    const std::vector<double>& Accumulated(int index, const OrderWeights& weights) {
        Accumulation& a = m_accumulated[static_cast<std::size_t>(index)];
        const std::size_t n = m_last.size();
        if (m_moved && a.window + 1 == m_window && a.updates < kFreshEvery) {
            const double* w = weights.w.data();
            double* xr = a.values.data();
            for (std::size_t k = 0; k + 1 < n; ++k) xr[k] = xr[k + 1] - w[k + 1] * m_dropped;
            double sum = 0.0;
            for (std::size_t i = 0; i < n; ++i) sum += w[n - 1 - i] * m_last[i];
            xr[n - 1] = sum;
            ++a.updates;
        } else if (m_plan) {
            if (m_fx.empty()) m_fx = m_plan->Forward(m_last);
            a.values = m_plan->Convolve(weights.fw, m_fx);
            a.updates = 0;
        } else {
            a.values = FractionalAccumulate(m_last.data(), m_n, kOrder.Value(index));
            a.updates = 0;
        }
        a.window = m_window;
        return a.values;
    }
    // The weights of grid value `index`; `scratch` holds them when they are not kept.
    const OrderWeights& Weights(int index, OrderWeights& scratch) {
        std::unique_ptr<OrderWeights>& kept = m_orders[static_cast<std::size_t>(index)];
        if (kept) return *kept;
        OrderWeights made = WeightsOf(Plan(), static_cast<std::size_t>(m_n), kOrder.Value(index));
        const std::size_t bytes = 2 * made.fw.size() * sizeof(made.fw[0]) + 2 * made.w.size() * sizeof(double);
        if (m_bytes + bytes > kKeptBytes) return scratch = std::move(made);
        m_bytes += bytes;
        kept = std::make_unique<OrderWeights>(std::move(made));
        return *kept;
    }

private:
    struct Accumulation {
        std::vector<double> values;
        long long window = -1;  // the search it belongs to
        int updates = 0;        // steps since it was last convolved afresh
    };
    int m_n;
    std::optional<FftPlan> m_plan;
    std::vector<std::unique_ptr<OrderWeights>> m_orders;
    std::size_t m_bytes = 0;
    std::vector<Accumulation> m_accumulated;
    std::vector<double> m_last;  // the window of the current search
    FftPlan::Spectrum m_fx;      // its transform, made when an accumulation needs it
    bool m_moved = false;
    double m_dropped = 0.0;  // the value the window left behind when it moved
    long long m_window = 0;
};

// The order search on the run's memo: a long series convolves through the
// FFT, the data transformed once for every order; a short one fits each
// order from its kept accumulation as FitFgm11 fits it.
class FftOrderErrors : public GridErrors {
public:
    FftOrderErrors(const double* x, double alpha, OrderMemo& memo) : m_x(x), m_alpha(alpha), m_memo(memo) {
        memo.Begin(x);
    }
    double Error(int index) override {
        OrderWeights scratch;
        const OrderWeights& weights = m_memo.Weights(index, scratch);
        const std::vector<double>& xr = m_memo.Accumulated(index, weights);
        if (const FftPlan* plan = m_memo.Plan()) return SearchError(*plan, xr, weights, m_x, m_alpha);
        const int n = m_memo.Length();
        const SeriesFit fit = FitOnAccumulation(xr, m_x, n, kOrder.Value(index), n, m_alpha);
        if (!fit.Ok()) return NAN;
        double sum = 0.0;
        for (int k = 1; k < n; ++k) sum += std::fabs(m_x[k] - fit.values.data()[k]) / m_x[k];
        return sum / (n - 1);
    }

private:
    const double* m_x;
    double m_alpha;
    OrderMemo& m_memo;
};

// An FftOrderErrors that owns its memo, for a search without a run's.
class OwnMemoErrors : public GridErrors {
public:
    OwnMemoErrors(const double* x, int n, double alpha) : m_memo(n), m_errors(x, alpha, m_memo) {}
    double Error(int index) override { return m_errors.Error(index); }

private:
    OrderMemo m_memo;
    FftOrderErrors m_errors;
};

// Without a run's memo a short series is fitted order by order, a long one
// searched through the FFT; with it either keeps what the next search can use.
std::unique_ptr<GridErrors> FftOrders(const double* x, int n, double alpha, std::unique_ptr<GridMemo>* memo) {
    if (!memo) return n >= kFgmFftSearchLength ? std::make_unique<OwnMemoErrors>(x, n, alpha) : nullptr;
    auto* kept = dynamic_cast<OrderMemo*>(memo->get());
    if (!kept || kept->Length() != n) {
        *memo = std::make_unique<OrderMemo>(n);
        kept = static_cast<OrderMemo*>(memo->get());
    }
    return std::make_unique<FftOrderErrors>(x, alpha, *kept);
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
    if (!(r > 0.0 && r <= 1.0)) {
        SeriesFit fit;
        fit.failure = FitFailure::BadShape;
        return fit;
    }
    return FitOnAccumulation(FractionalAccumulate(x, n, r), x, n, r, total, alpha);
}

namespace {

SeriesFit FitOnAccumulation(std::vector<double> xr, const double* x, int n, double r, int total, double alpha) {
    SeriesFit fit;
    fit.accumulated = std::move(xr);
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

}  // namespace

double FgmSearchError(const double* x, int n, double r, double alpha) {
    const FftPlan plan(static_cast<std::size_t>(n));
    const OrderWeights weights = WeightsOf(&plan, plan.Length(), r);
    return SearchError(plan, plan.Convolve(weights.fw, plan.Forward(std::vector<double>(x, x + n))), weights, x, alpha);
}
