// The buffer operators and their table (see buffer_operators.h). Sums run
// from the end of the series, so each x_d(k) costs one step: n values in O(n).
#include "buffer_operators.h"
#include "catalogue.h"

#include <cmath>

#include "cstring.h"
#include "series_messages.h"

namespace {

// AWBO: x_d(k) = (1/(n-k+1)) * sum_{i=k..n} x(i).
void Awbo(const double* x, const double*, int n, double* out) {
    double sum = 0;
    for (int k = n - 1; k >= 0; --k) {
        sum += x[k];
        out[k] = sum / (n - k);
    }
}

// WAWBO: x_d(k) = sum_{i=k..n} w(i) x(i) / sum_{i=k..n} w(i).
void Wawbo(const double* x, const double* w, int n, double* out) {
    double sum = 0, weights = 0;
    for (int k = n - 1; k >= 0; --k) {
        sum += w[k] * x[k];
        weights += w[k];
        out[k] = sum / weights;
    }
}

// WGAWBO: x_d(k) = (prod_{i=k..n} x(i)^w(i))^(1 / sum_{i=k..n} w(i)), by logarithms.
void Wgawbo(const double* x, const double* w, int n, double* out) {
    double logs = 0, weights = 0;
    for (int k = n - 1; k >= 0; --k) {
        logs += w[k] * std::log(x[k]);
        weights += w[k];
        out[k] = std::exp(logs / weights);
    }
    out[n - 1] = x[n - 1];  // exp(log(x)) may differ from x in the last bit
}

// ASBO: x_d(k) = (n-k+1) x(k)^2 / sum_{i=k..n} x(i).
void Asbo(const double* x, const double*, int n, double* out) {
    double sum = 0;
    for (int k = n - 1; k >= 0; --k) {
        sum += x[k];
        out[k] = (n - k) * x[k] * x[k] / sum;
    }
    out[n - 1] = x[n - 1];
}

// WASBO: x_d(k) = x(k)^2 sum_{i=k..n} w(i) / sum_{i=k..n} w(i) x(i).
void Wasbo(const double* x, const double* w, int n, double* out) {
    double sum = 0, weights = 0;
    for (int k = n - 1; k >= 0; --k) {
        sum += w[k] * x[k];
        weights += w[k];
        out[k] = x[k] * x[k] * weights / sum;
    }
    out[n - 1] = x[n - 1];
}

// "t(k)+...+t(n)" with t a format of one index, e.g. L"w(%d)x(%d)" takes it twice.
std::wstring Sum(const wchar_t* t, int k, int n) {
    auto one = [t](int i) {
        wchar_t b[48];
        std::swprintf(b, 48, t, i, i);
        return std::wstring(b);
    };
    if (k == n) return one(k);
    return one(k) + (k + 1 == n ? L"+" : L"+...+") + one(n);
}

std::wstring Count(int k, int n) { return std::to_wstring(n - k + 1); }

void AwboTerm(std::wstring& l, int k, int n) { l += L"(" + Sum(L"x(%d)", k, n) + L")/" + Count(k, n); }
void WawboTerm(std::wstring& l, int k, int n) {
    l += L"(" + Sum(L"w(%d)x(%d)", k, n) + L")/(" + Sum(L"w(%d)", k, n) + L")";
}
void WgawboTerm(std::wstring& l, int k, int n) {
    std::wstring product = Sum(L"x(%d)^w(%d)", k, n);
    for (wchar_t& c : product)
        if (c == L'+') c = L'*';
    l += L"(" + product + L")^(1/(" + Sum(L"w(%d)", k, n) + L"))";
}
void AsboTerm(std::wstring& l, int k, int n) {
    l += Count(k, n) + L"*x(" + std::to_wstring(k) + L")^2/(" + Sum(L"x(%d)", k, n) + L")";
}
void WasboTerm(std::wstring& l, int k, int n) {
    l += L"x(" + std::to_wstring(k) + L")^2*(" + Sum(L"w(%d)", k, n) + L")/(" + Sum(L"w(%d)x(%d)", k, n) + L")";
}

constexpr BufferOperatorDef kOperators[] = {
    {.name = "awbo",
     .title = L"平均弱化缓冲算子AWBO",
     .weighted = false,
     .weakening = true,
     .formula = L"x_d(k) = (x(k)+x(k+1)+...+x(n))/(n-k+1)",
     .apply = Awbo,
     .term = AwboTerm},
    {.name = "wawbo",
     .title = L"加权平均弱化缓冲算子WAWBO",
     .weighted = true,
     .weakening = true,
     .formula = L"x_d(k) = (w(k)x(k)+...+w(n)x(n))/(w(k)+...+w(n))",
     .apply = Wawbo,
     .term = WawboTerm},
    {.name = "wgawbo",
     .title = L"加权几何平均弱化缓冲算子WGAWBO",
     .weighted = true,
     .weakening = true,
     .formula = L"x_d(k) = (x(k)^w(k)*...*x(n)^w(n))^(1/(w(k)+...+w(n)))",
     .apply = Wgawbo,
     .term = WgawboTerm},
    {.name = "asbo",
     .title = L"平均强化缓冲算子ASBO",
     .weighted = false,
     .weakening = false,
     .formula = L"x_d(k) = (n-k+1)*x(k)^2/(x(k)+x(k+1)+...+x(n))",
     .apply = Asbo,
     .term = AsboTerm},
    {.name = "wasbo",
     .title = L"加权平均强化缓冲算子WASBO",
     .weighted = true,
     .weakening = false,
     .formula = L"x_d(k) = x(k)^2*(w(k)+...+w(n))/(w(k)x(k)+...+w(n)x(n))",
     .apply = Wasbo,
     .term = WasboTerm},
};

}  // namespace

std::span<const BufferOperatorDef> BufferOperators() { return kOperators; }

const BufferOperatorDef* FindBufferOperator(const std::string& name) {
    for (const BufferOperatorDef& op : kOperators)
        if (name == op.name) return &op;
    return nullptr;
}

std::string BufferOperatorNames() {
    std::string names;
    for (const BufferOperatorDef& op : kOperators) names += (names.empty() ? "" : "|") + std::string(op.name);
    return names;
}

bool ReadBufferChoice(const std::string& text, BufferSpec& choice) {
    const std::size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    const BufferOperatorDef* op = FindBufferOperator(name);
    if (!op) return false;
    int times = 1;
    if (colon != std::string::npos) {
        const std::string count = text.substr(colon + 1);
        if (count != "1" && count != "2") return false;
        times = count[0] - '0';
    }
    choice.op = op;
    choice.times = times;
    return true;
}

std::wstring CheckBuffer(const BufferSpec& choice, int seen, int window) {
    if (!choice.op) return choice.weights.empty() ? std::wstring() : Tr(kBufferWeightsWithout);
    if (choice.times != 1 && choice.times != 2) return Tr(kBufferTimes);
    CString text;
    if (!choice.op->weighted) {
        if (choice.weights.empty()) return {};
        text.Format(Tr(kBufferNotWeighted), Tr(choice.op->title));
        return text.GetString();
    }
    if (choice.weights.empty()) {
        text.Format(Tr(kBufferNeedsWeights), Tr(choice.op->title), seen);
        return text.GetString();
    }
    for (double w : choice.weights)
        if (!std::isfinite(w) || !(w > 0)) return Tr(kBufferBadWeight);
    const int given = static_cast<int>(choice.weights.size());
    if (given != seen || window > given) {
        text.Format(Tr(kBufferWeightCount), given, given != seen ? seen : window);
        return text.GetString();
    }
    return {};
}

std::vector<double> ApplyBuffer(const BufferSpec& choice, const double* x, int n) {
    std::vector<double> out(x, x + n);
    if (!choice.op || n <= 0) return out;
    std::vector<double> in(out);
    // The last n weights belong to the n values.
    const double* w = choice.op->weighted && choice.weights.size() >= static_cast<std::size_t>(n)
                          ? choice.weights.data() + (choice.weights.size() - static_cast<std::size_t>(n))
                          : nullptr;
    if (choice.op->weighted && !w) return out;  // refused by CheckBuffer before a run
    for (int t = 0; t < choice.times; ++t) {
        choice.op->apply(in.data(), w, n, out.data());
        in = out;
    }
    return out;
}
