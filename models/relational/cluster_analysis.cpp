// Grey clustering evaluation (see cluster_analysis.h): the functions and
// their critical values, the weights, σ, δ and the classes. Its messages are
// written in the thread's language.
#include "cluster_analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "catalogue.h"
#include "cstring.h"

namespace cluster {

namespace {

bool Refuse(std::wstring& message, std::wstring text) {
    message = std::move(text);
    return false;
}

// A refusal with a whole message, in the thread's language.
bool Refuse(std::wstring& message, const wchar_t* text) { return Refuse(message, std::wstring(Tr(text))); }

// `format` in the thread's language with its arguments.
template <class... Args>
std::wstring Formatted(const wchar_t* format, const Args&... args) {
    CString text;
    text.Format(Tr(format), args...);
    return text.str();
}

// The shortest text that reads back to v.
std::wstring NumberText(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::wstring(buf, end);
}

// "灰类 优、指标 2" as the messages name a function.
std::wstring Where(const Result& r, int k, int j) {
    return Formatted(L"灰类 %s、指标 %s", Quoted(ClassName(r, k)), Quoted(IndicatorName(r, j)));
}

bool Present(double p) { return !std::isnan(p); }

}  // namespace

const TrText kNoDataMessage = L"表格中没有数据，请输入各对象的指标值！";

double Function::Lambda() const {
    switch (kind) {
    case Kind::Lower: return points[2];
    case Kind::Typical: return (points[1] + points[2]) / 2.0;
    default: return points[1];
    }
}

double Function::operator()(double x) const {
    const double x1 = points[0], x2 = points[1], x3 = points[2], x4 = points[3];
    switch (kind) {
    case Kind::Typical:
        if (x < x1 || x > x4) return 0.0;
        if (x < x2) return (x - x1) / (x2 - x1);
        if (x <= x3) return 1.0;
        return (x4 - x) / (x4 - x3);
    case Kind::Lower:
        if (x < 0.0 || x > x4) return 0.0;
        if (x <= x3) return 1.0;
        return (x4 - x) / (x4 - x3);
    case Kind::Moderate:
        if (x < x1 || x > x4) return 0.0;
        if (x <= x2) return (x - x1) / (x2 - x1);
        return (x4 - x) / (x4 - x2);
    case Kind::Upper:
        if (x < x1) return 0.0;
        if (x < x2) return (x - x1) / (x2 - x1);
        return 1.0;
    }
    return 0.0;
}

bool CheckFunction(const Function& f, std::wstring& why) {
    static constexpr bool kUses[4][4] = {
        {true, true, true, true}, {false, false, true, true}, {true, true, false, true}, {true, true, false, false}};
    const bool* uses = kUses[static_cast<int>(f.kind)];
    for (std::size_t p = 0; p < 4; ++p) {
        if (Present(f.points[p]) != uses[p] || (uses[p] && !std::isfinite(f.points[p]))) {
            why = Formatted(
                L" 的转折点 %s 不是一种白化权函数(典型 x1,x2,x3,x4、下限测度 -,-,x3,x4、"
                L"适中测度 x1,x2,-,x4、上限测度 x1,x2,-,-)，请重新输入！",
                PointsText(f));
            return false;
        }
        if (uses[p] && f.points[p] < 0.0) {
            why = Formatted(L" 的转折点 %s 有负数，白化权函数定义在 [0,∞) 上，请重新输入！", PointsText(f));
            return false;
        }
    }
    const double x1 = f.points[0], x2 = f.points[1], x3 = f.points[2], x4 = f.points[3];
    const wchar_t* order = nullptr;
    switch (f.kind) {
    case Kind::Typical:
        if (!(x1 < x2 && x2 <= x3 && x3 < x4)) order = L"x1<x2≤x3<x4";
        break;
    case Kind::Lower:
        if (!(x3 < x4)) order = L"x3<x4";
        break;
    case Kind::Moderate:
        if (!(x1 < x2 && x2 < x4)) order = L"x1<x2<x4";
        break;
    case Kind::Upper:
        if (!(x1 < x2)) order = L"x1<x2";
        break;
    }
    if (order) {
        why = Formatted(L" 的转折点 %s 不是递增的(%s须满足 %s)，请重新输入！", PointsText(f), KindTitle(f.kind), order);
        return false;
    }
    return true;
}

std::vector<int> TopClasses(const Result& r, int i) {
    std::vector<int> top;
    if (r.classes[static_cast<std::size_t>(i)] == 0) return top;
    double best = r.Sigma(i, 0);
    for (int k = 1; k < r.classCount; ++k) best = std::max(best, r.Sigma(i, k));
    for (int k = 0; k < r.classCount; ++k)
        if (best - r.Sigma(i, k) <= kTie) top.push_back(k);
    return top;
}

bool Analyse(const Table& t, const Functions& fs, const Options& o, Result& r, std::wstring& message) {
    r = Result{};
    const int n = t.rows, m = t.cols, s = fs.classes;
    r.objects = n;
    r.indicators = m;
    r.classCount = s;
    r.objectLabels = t.rowLabels;
    r.indicatorLabels = t.colLabels;
    r.classNames = fs.names;
    r.functions = fs.f;

    if (n < 1 || m < 1) return Refuse(message, kNoDataMessage.zh);
    if (s < 1) return Refuse(message, L"白化权函数表中没有灰类，请至少输入一个灰类！");
    if (s > kMaxClasses)
        return Refuse(message, Formatted(L"灰类最多 %d 个，白化权函数表有 %d 个灰类，请减少灰类！", kMaxClasses, s));
    if (fs.indicators != m)
        return Refuse(message, Formatted(L"白化权函数表有 %d 个指标，表格有 %d 个指标，两者必须一致，请重新输入！",
                                         fs.indicators, m));
    const int first = t.rowLabels.empty() && t.colLabels.empty() ? 1 : 2;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            if (t.At(i, j) < 0.0)
                return Refuse(message, Formatted(L"表格第%d行,第%d列是负数，灰色聚类的指标值不能为负数，请重新输入！",
                                                 i + first, j + first));
    std::wstring why;
    for (int k = 0; k < s; ++k)
        for (int j = 0; j < m; ++j)
            if (!CheckFunction(fs.At(k, j), why)) return Refuse(message, Where(r, k, j) + why);

    // Critical values and weights.
    r.lambda.resize(Index(s, m, 0));
    for (int k = 0; k < s; ++k)
        for (int j = 0; j < m; ++j) r.lambda[Index(k, m, j)] = fs.At(k, j).Lambda();
    r.weights.resize(r.lambda.size());
    if (o.fixed) {
        if (static_cast<int>(o.weights.size()) != m)
            return Refuse(message, Formatted(L"权重的个数(%d)与指标的个数(%d)不一致，请重新输入！",
                                             static_cast<int>(o.weights.size()), m));
        double sum = 0.0;
        for (double w : o.weights) {
            if (!(w >= 0.0) || !std::isfinite(w)) return Refuse(message, L"权重不能为负数，请重新输入！");
            sum += w;
        }
        if (!(sum > 0.0) || !std::isfinite(sum)) return Refuse(message, L"权重之和不能为 0，请重新输入！");
        r.weightsScaled = std::fabs(sum - 1.0) > 1e-12;
        for (int k = 0; k < s; ++k)
            for (int j = 0; j < m; ++j) r.weights[Index(k, m, j)] = o.weights[static_cast<std::size_t>(j)] / sum;
    } else {
        for (int k = 0; k < s; ++k) {
            double sum = 0.0;
            for (int j = 0; j < m; ++j) sum += r.lambda[Index(k, m, j)];
            if (!(sum > 0.0) || !std::isfinite(sum))
                return Refuse(
                    message,
                    Formatted(L"灰类 %s 的各临界值之和为 %s，无法确定变权聚类的权重，请改用定权聚类或重新输入！",
                              Quoted(ClassName(r, k)), NumberText(sum)));
            for (int j = 0; j < m; ++j) r.weights[Index(k, m, j)] = r.lambda[Index(k, m, j)] / sum;
        }
    }

    // σ_i^k = Σ_j f_j^k(x_ij) η_j^k, δ_i^k = σ_i^k / Σ_k σ_i^k, the class of the largest σ.
    r.coefficients.assign(Index(n, s, 0), 0.0);
    r.normalized.assign(r.coefficients.size(), 0.0);
    r.classes.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        const double* x = &t.values[Index(i, m, 0)];
        double* sigma = &r.coefficients[Index(i, s, 0)];
        double total = 0.0, best = 0.0;
        for (int k = 0; k < s; ++k) {
            const Function* f = &fs.f[Index(k, m, 0)];
            const double* w = &r.weights[Index(k, m, 0)];
            double sum = 0.0;
            for (int j = 0; j < m; ++j) sum += f[j](x[j]) * w[j];
            sigma[k] = sum;
            total += sum;
            best = std::max(best, sum);
        }
        double* delta = &r.normalized[Index(i, s, 0)];
        if (!(best > 0.0)) {
            for (int k = 0; k < s; ++k) delta[k] = std::nan("");
            continue;
        }
        for (int k = 0; k < s; ++k) {
            delta[k] = sigma[k] / total;
            if (r.classes[static_cast<std::size_t>(i)] == 0 && best - sigma[k] <= kTie)
                r.classes[static_cast<std::size_t>(i)] = k + 1;
        }
    }
    return true;
}

std::wstring ObjectName(const Result& r, int i) {
    if (static_cast<std::size_t>(i) < r.objectLabels.size() && !r.objectLabels[static_cast<std::size_t>(i)].empty())
        return r.objectLabels[static_cast<std::size_t>(i)];
    return std::to_wstring(i + 1);
}

std::wstring IndicatorName(const Result& r, int j) {
    if (static_cast<std::size_t>(j) < r.indicatorLabels.size() &&
        !r.indicatorLabels[static_cast<std::size_t>(j)].empty())
        return r.indicatorLabels[static_cast<std::size_t>(j)];
    return std::to_wstring(j + 1);
}

std::wstring ClassName(const Result& r, int k) {
    if (static_cast<std::size_t>(k) < r.classNames.size() && !r.classNames[static_cast<std::size_t>(k)].empty())
        return r.classNames[static_cast<std::size_t>(k)];
    return std::to_wstring(k + 1);
}

const wchar_t* KindTitle(Kind kind) {
    switch (kind) {
    case Kind::Typical: return Tr(L"典型白化权函数");
    case Kind::Lower: return Tr(L"下限测度白化权函数");
    case Kind::Moderate: return Tr(L"适中测度白化权函数");
    default: return Tr(L"上限测度白化权函数");
    }
}

const char* KindWord(Kind kind) {
    switch (kind) {
    case Kind::Typical: return "typical";
    case Kind::Lower: return "lower";
    case Kind::Moderate: return "moderate";
    default: return "upper";
    }
}

std::wstring Quoted(const std::wstring& text) {
    constexpr std::size_t kLongest = 24;
    return text.size() <= kLongest ? text : text.substr(0, kLongest - 1) + L"…";
}

std::wstring PointsText(const Function& f) {
    std::wstring text;
    for (std::size_t p = 0; p < 4; ++p) {
        if (p) text += L',';
        text += Present(f.points[p]) ? NumberText(f.points[p]) : L"-";
    }
    return text;
}

}  // namespace cluster
