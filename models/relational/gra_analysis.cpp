// Grey relational analysis for evaluations (see gra_analysis.h): orienting,
// normalising, the reference, the coefficients, the weights and the ranking.
#include "gra_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "catalogue.h"
#include "cstring.h"
#include "grey_core.h"

namespace gra {

namespace {

std::wstring Formatted(const wchar_t* format, const std::wstring& a, const std::wstring& b = {},
                       const std::wstring& c = {}, const std::wstring& d = {}) {
    CString text;
    text.Format(Tr(format), a, b, c, d);
    return text.str();
}

// What a normalisation divides by and its name, for its refusal message.
const wchar_t* DivisorName(Normalization n) {
    switch (n) {
    case Normalization::Initial: return Tr(L"初值");
    case Normalization::Mean: return Tr(L"均值");
    case Normalization::Interval: return Tr(L"极差");
    default: return Tr(L"总和");
    }
}

const wchar_t* MethodName(Normalization n) {
    switch (n) {
    case Normalization::Initial: return Tr(L"初值化");
    case Normalization::Mean: return Tr(L"均值化");
    case Normalization::Interval: return Tr(L"区间值化");
    default: return Tr(L"总和化");
    }
}

// The exponent e that brings the largest magnitude of `count` values
// `stride` apart into [1, 2) as x·2^-e: that scaling is exact, so a sum of
// the scaled values cannot overflow (nor lose tiny ones) and the quotients
// are those of the table scaled the same way.
int ScaleExponent(const double* v, int count, std::size_t stride) {
    double largest = 0.0;
    for (int j = 0; j < count; ++j) largest = std::max(largest, std::fabs(v[static_cast<std::size_t>(j) * stride]));
    return largest > 0.0 && std::isfinite(largest) ? std::ilogb(largest) : 0;
}

// Normalises one group of values (a sequence or an indicator), `count` values
// `stride` apart. False when the divisor is (nearly) zero.
bool NormalizeGroup(double* v, int count, std::size_t stride, Normalization how, bool cost) {
    auto at = [&](int j) -> double& { return v[static_cast<std::size_t>(j) * stride]; };
    if (how == Normalization::None || count == 0) return true;
    if (how == Normalization::Interval) {
        double lo = at(0), hi = at(0);
        for (int j = 1; j < count; ++j) {
            lo = std::min(lo, at(j));
            hi = std::max(hi, at(j));
        }
        // Beyond the largest double the range is taken of the halved values.
        const double half = std::isfinite(hi - lo) ? 1.0 : 0.5;
        const double range = hi * half - lo * half;
        if (BelowTolerance(range)) return false;
        for (int j = 0; j < count; ++j)
            at(j) = cost ? (hi * half - at(j) * half) / range : (at(j) * half - lo * half) / range;
        return true;
    }
    double divisor = at(0);
    int e = 0;
    if (how != Normalization::Initial) {
        for (int pass = 0; pass < 2; ++pass) {
            divisor = 0.0;
            for (int j = 0; j < count; ++j) divisor += std::ldexp(at(j), -e);
            if (std::isfinite(divisor)) break;
            e = ScaleExponent(v, count, stride);  // the sum overflows: sum the scaled values
        }
        if (how == Normalization::Mean) divisor /= count;
    }
    if (e == 0 ? BelowTolerance(divisor) : !(std::fabs(divisor) > 0.0)) return false;
    for (int j = 0; j < count; ++j) at(j) = std::ldexp(at(j), -e) / divisor;
    return true;
}

// The given weights divided by their sum, summed after scaling so that
// neither a huge nor a tiny weight loses the sum. False when all are 0.
bool NormalizeWeights(const std::vector<double>& given, std::vector<double>& weights) {
    const int e = ScaleExponent(given.data(), static_cast<int>(given.size()), 1);
    double sum = 0.0;
    for (double w : given) sum += std::ldexp(w, -e);
    if (!(sum > 0.0)) return false;
    for (std::size_t k = 0; k < given.size(); ++k) weights[k] = std::ldexp(given[k], -e) / sum;
    return true;
}

bool Refuse(std::wstring& message, std::wstring text) {
    message = std::move(text);
    return false;
}

// A refusal with a whole message, in the thread's language.
bool Refuse(std::wstring& message, const wchar_t* text) { return Refuse(message, std::wstring(Tr(text))); }

}  // namespace

double Result::Difference(int c, int k) const {
    return std::fabs(reference[static_cast<std::size_t>(k)] - Normalized(compared[static_cast<std::size_t>(c)], k));
}

std::wstring SequenceName(const Result& r, int i) {
    if (static_cast<std::size_t>(i) < r.sequenceLabels.size() && !r.sequenceLabels[static_cast<std::size_t>(i)].empty())
        return r.sequenceLabels[static_cast<std::size_t>(i)];
    return L"X(" + std::to_wstring(i + 1) + L")";
}

std::wstring IndicatorName(const Result& r, int k) {
    if (static_cast<std::size_t>(k) < r.indicatorLabels.size() &&
        !r.indicatorLabels[static_cast<std::size_t>(k)].empty())
        return r.indicatorLabels[static_cast<std::size_t>(k)];
    return std::to_wstring(k + 1);
}

bool Analyse(const Table& t, const Options& o, Result& r, std::wstring& message) {
    r = Result{};
    const bool byRows = o.orientation == Orientation::Rows;
    const int m = byRows ? t.rows : t.cols;
    const int n = byRows ? t.cols : t.rows;
    r.sequences = m;
    r.positions = n;
    r.sequenceLabels = byRows ? t.rowLabels : t.colLabels;
    r.indicatorLabels = byRows ? t.colLabels : t.rowLabels;

    if (!(o.rho > 0.0 && o.rho <= 1.0)) return Refuse(message, L"分辨系数ρ必须大于0且不大于1，请重新输入！");
    if (m < 2 || n < 1) return Refuse(message, L"关联分析至少需要 两个 序列，请输入足够多的数据！");
    if (o.reference != Options::kIdeal && (o.reference < 0 || o.reference >= m))
        return Refuse(message, L"参考序列的序号超出范围，请重新选择！");
    std::vector<char> cost(static_cast<std::size_t>(n), 0);
    for (int k : o.cost) {
        if (k < 0 || k >= n) return Refuse(message, L"成本型指标的序号超出范围，请重新选择！");
        cost[static_cast<std::size_t>(k)] = 1;
    }
    if (!o.cost.empty() && (o.normalization != Normalization::Interval || o.along != Along::Indicators))
        return Refuse(message, L"成本型指标需要按指标进行区间值化，请重新选择无量纲化方式！");

    // The sequences as rows of an m x n table.
    const std::size_t mn = static_cast<std::size_t>(m) * static_cast<std::size_t>(n);
    r.table.resize(mn);
    for (int i = 0; i < m; ++i)
        for (int k = 0; k < n; ++k) r.table[Index(i, n, k)] = byRows ? t.At(i, k) : t.At(k, i);

    // Normalisation of each sequence over its positions, or of each
    // indicator across the sequences.
    r.normalized = r.table;
    if (o.along == Along::Sequences) {
        for (int i = 0; i < m; ++i)
            if (!NormalizeGroup(&r.normalized[Index(i, n, 0)], n, 1, o.normalization, false))
                return Refuse(message,
                              Formatted(L"序列 %s 的%s为 0，无法进行%s(除数为0)，请重新输入！", SequenceName(r, i),
                                        DivisorName(o.normalization), MethodName(o.normalization)));
    } else {
        for (int k = 0; k < n; ++k)
            if (!NormalizeGroup(&r.normalized[static_cast<std::size_t>(k)], m, static_cast<std::size_t>(n),
                                o.normalization, cost[static_cast<std::size_t>(k)] != 0))
                return Refuse(message,
                              Formatted(L"指标 %s 的%s为 0，无法进行%s(除数为0)，请重新输入！", IndicatorName(r, k),
                                        DivisorName(o.normalization), MethodName(o.normalization)));
    }

    // The reference: a chosen sequence (not ranked) or the ideal sequence.
    r.reference.assign(static_cast<std::size_t>(n), 0.0);
    for (int i = 0; i < m; ++i)
        if (i != o.reference) r.compared.push_back(i);
    if (o.reference == Options::kIdeal) {
        for (int k = 0; k < n; ++k) {
            double best = r.Normalized(0, k);
            for (int i = 1; i < m; ++i) best = std::max(best, r.Normalized(i, k));
            r.reference[static_cast<std::size_t>(k)] = best;
        }
    } else {
        for (int k = 0; k < n; ++k) r.reference[static_cast<std::size_t>(k)] = r.Normalized(o.reference, k);
    }
    const int c = static_cast<int>(r.compared.size());

    // Smallest and largest difference over every compared sequence and position.
    r.deltaMin = r.deltaMax = r.Difference(0, 0);
    for (int s = 0; s < c; ++s)
        for (int k = 0; k < n; ++k) {
            const double d = r.Difference(s, k);
            r.deltaMin = std::min(r.deltaMin, d);
            r.deltaMax = std::max(r.deltaMax, d);
        }
    if (!std::isfinite(r.deltaMax)) return Refuse(message, L"表格中的数值过大，计算结果超出数值范围，请重新输入！");

    // Coefficients (Δmin + ρΔmax) / (Δ + ρΔmax).
    r.coefficients.resize(Index(c, n, 0));
    const double a = o.rho * r.deltaMax;
    for (int s = 0; s < c; ++s)
        for (int k = 0; k < n; ++k) {
            const double d = r.Difference(s, k) + a;
            // A tiny divisor is the table's fault when every difference is
            // tiny, else ρ's when ρΔmax is below the normal doubles.
            if (BelowTolerance(d) && BelowTolerance(r.deltaMax))
                return Refuse(message, L"表格中的元素不合法,无法求解各点灰关联系数(除数为0)，请输入有价值的数据！");
            if (BelowTolerance(d) && !(a >= std::numeric_limits<double>::min()))
                return Refuse(message, L"分辨系数ρ过小，ρΔmax 小于可计算的最小正数，请重新输入！");
            // Past the largest double the quotient is taken of the halved terms.
            r.coefficients[Index(s, n, k)] = std::isfinite(d)
                                                 ? (r.deltaMin + a) / d
                                                 : (r.deltaMin * 0.5 + a * 0.5) / (r.Difference(s, k) * 0.5 + a * 0.5);
        }

    // Weights.
    r.weights.assign(static_cast<std::size_t>(n), 1.0 / n);
    if (o.weighting == Weighting::Given) {
        if (static_cast<int>(o.given.size()) != n) {
            CString text;
            text.Format(Tr(L"权重的个数(%d)与指标的个数(%d)不一致，请重新输入！"), static_cast<int>(o.given.size()), n);
            return Refuse(message, text.str());
        }
        for (double w : o.given) {
            if (!std::isfinite(w)) return Refuse(message, L"权重必须是有限的数，请重新输入！");
            if (w < 0.0) return Refuse(message, L"权重不能为负数，请重新输入！");
        }
        if (!NormalizeWeights(o.given, r.weights)) return Refuse(message, L"权重之和不能为 0，请重新输入！");
    } else if (o.weighting == Weighting::Entropy) {
        if (c < 2) return Refuse(message, L"熵权法至少需要两个比较序列，请输入足够多的数据！");
        r.entropy.assign(static_cast<std::size_t>(n), 0.0);
        const double scale = 1.0 / std::log(static_cast<double>(c));
        double spread = 0.0;
        for (int k = 0; k < n; ++k) {
            double sum = 0.0, largest = 0.0;
            int e = 0;
            for (int s = 0; s < c; ++s) {
                const double y = r.Normalized(r.compared[static_cast<std::size_t>(s)], k);
                if (y < 0.0)
                    return Refuse(
                        message, Formatted(L"指标 %s 有负值，无法计算熵权，请改选无量纲化方式！", IndicatorName(r, k)));
                sum += y;
                largest = std::max(largest, y);
            }
            if (!std::isfinite(sum)) {
                // The sum overflows: p = y / Σy of the values scaled by a power of two.
                e = std::ilogb(largest);
                sum = 0.0;
                for (int s = 0; s < c; ++s)
                    sum += std::ldexp(r.Normalized(r.compared[static_cast<std::size_t>(s)], k), -e);
            }
            if (!(sum > 0.0))
                return Refuse(message,
                              Formatted(L"指标 %s 的各值之和为 0，无法计算熵权，请重新输入！", IndicatorName(r, k)));
            double h = 0.0;
            for (int s = 0; s < c; ++s) {
                const double p = std::ldexp(r.Normalized(r.compared[static_cast<std::size_t>(s)], k), -e) / sum;
                if (p > 0.0) h -= p * std::log(p);  // 0 ln 0 = 0
            }
            r.entropy[static_cast<std::size_t>(k)] = h * scale;
            // e can exceed 1 by a rounding error only.
            r.weights[static_cast<std::size_t>(k)] = std::max(0.0, 1.0 - h * scale);
            spread += r.weights[static_cast<std::size_t>(k)];
        }
        if (BelowTolerance(spread))
            return Refuse(message, L"各指标的熵值都为 1(比较序列在每个指标上都相同)，无法计算熵权！");
        for (double& w : r.weights) w /= spread;
    }

    // Degrees: equal weights as the plain mean, the others as a weighted sum.
    r.degrees.resize(static_cast<std::size_t>(c));
    for (int s = 0; s < c; ++s) {
        double sum = 0.0;
        if (o.weighting == Weighting::Equal) {
            for (int k = 0; k < n; ++k) sum += r.Coefficient(s, k);
            sum /= n;
        } else {
            for (int k = 0; k < n; ++k) sum += r.weights[static_cast<std::size_t>(k)] * r.Coefficient(s, k);
        }
        if (!std::isfinite(sum)) return Refuse(message, L"表格中的数值过大，计算结果超出数值范围，请重新输入！");
        r.degrees[static_cast<std::size_t>(s)] = sum;
    }

    // Ranking: descending, ties (equal up to rounding) share the better rank.
    r.ranking.resize(static_cast<std::size_t>(c));
    std::iota(r.ranking.begin(), r.ranking.end(), 0);
    std::stable_sort(r.ranking.begin(), r.ranking.end(), [&r](int x, int y) {
        return r.degrees[static_cast<std::size_t>(x)] > r.degrees[static_cast<std::size_t>(y)];
    });
    r.ranks.assign(static_cast<std::size_t>(c), 0);
    for (int p = 0; p < c; ++p) {
        const int s = r.ranking[static_cast<std::size_t>(p)];
        int rank = p + 1;
        if (p > 0) {
            const int prev = r.ranking[static_cast<std::size_t>(p - 1)];
            const double a1 = r.degrees[static_cast<std::size_t>(prev)], a2 = r.degrees[static_cast<std::size_t>(s)];
            if (a1 - a2 <= 1e-12 * std::max(std::fabs(a1), std::fabs(a2)))
                rank = r.ranks[static_cast<std::size_t>(prev)];
        }
        r.ranks[static_cast<std::size_t>(s)] = rank;
    }
    return true;
}

}  // namespace gra
