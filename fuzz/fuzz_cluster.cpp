// Fuzzes the grey clustering evaluation on random tables and function specs:
// the input is the objects table, a line "=" and the functions table; a
// leading "#" line gives fixed weights (numbers separated by spaces). Every
// run must end in one message or a result whose weights sum to 1 per class,
// whose σ are the definition's (recomputed here), lie in [0, 1] and whose δ
// sum to 1, each object in a class of the largest σ; the report must be whole.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cluster_analysis.h"
#include "cluster_table.h"
#include "cstring.h"
#include "gra_table.h"

namespace {

void CheckAt(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "failed: %s\n", what);
    std::abort();
}
#define Check(condition) CheckAt(condition, #condition)

void CheckResult(const cluster::Table& t, const cluster::Functions& fs, const cluster::Result& r) {
    const int n = r.objects, m = r.indicators, s = r.classCount;
    for (int k = 0; k < s; ++k) {
        double sum = 0;
        for (int j = 0; j < m; ++j) sum += r.Weight(k, j);
        Check(std::fabs(sum - 1) < 1e-9);
    }
    for (int i = 0; i < n; ++i) {
        double best = 0, total = 0;
        for (int k = 0; k < s; ++k) {
            double sigma = 0;
            for (int j = 0; j < m; ++j) {
                const double f = fs.At(k, j)(t.At(i, j));
                Check(f >= 0 && f <= 1);
                sigma += f * r.Weight(k, j);
            }
            Check(sigma == r.Sigma(i, k) && sigma >= 0 && sigma <= 1 + 1e-9);
            best = std::max(best, sigma);
            total += sigma;
        }
        const int c = r.classes[static_cast<std::size_t>(i)];
        if (best == 0) {
            Check(c == 0 && std::isnan(r.Delta(i, 0)));
            continue;
        }
        Check(c >= 1 && c <= s && best - r.Sigma(i, c - 1) <= cluster::kTie);
        double deltas = 0;
        for (int k = 0; k < s; ++k) deltas += r.Delta(i, k);
        Check(std::fabs(deltas - 1) < 1e-9);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 20000) return 0;
    std::wstring input = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size)).str();
    cluster::Options options;
    if (input.rfind(L"#", 0) == 0) {
        const std::size_t eol = input.find(L'\n');
        const std::wstring line = input.substr(1, eol == std::wstring::npos ? std::wstring::npos : eol - 1);
        input = eol == std::wstring::npos ? L"" : input.substr(eol + 1);
        options.fixed = true;
        std::wstring word;
        for (wchar_t ch : line + L' ') {
            if (ch != L' ') {
                word += ch;
                continue;
            }
            double w = 0;
            if (!word.empty()) options.weights.push_back(gra::CellNumber(word, w) ? w : -1.0);
            word.clear();
        }
    }
    const std::size_t split = input.find(L"\n=\n");
    const std::wstring tableText = input.substr(0, split);
    const std::wstring functionsText = split == std::wstring::npos ? L"" : input.substr(split + 3);

    cluster::Table table;
    cluster::Functions functions;
    cluster::Result result;
    std::wstring message;
    const bool labels = !tableText.empty() && tableText[0] == L'\t';
    if (!cluster::ParseTable(tableText, labels, table, message) ||
        !cluster::ParseFunctions(functionsText, table, functions, message) ||
        !cluster::Analyse(table, functions, options, result, message)) {
        Check(!message.empty() && message.size() < 400);
        return 0;
    }
    CheckResult(table, functions, result);
    if (static_cast<long long>(table.rows) * table.cols * functions.classes <= 20000) {
        const unsigned long long nonFinite = NonFiniteFormatCount();
        const std::wstring report = cluster::ComposeReport(cluster::Report(table, functions, options, result));
        Check(report.ends_with(L"****计算结束****") && NonFiniteFormatCount() == nonFinite);
    }
    return 0;
}
