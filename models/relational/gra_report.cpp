// The step-by-step report of the grey relational analysis, in the style of
// the 灰关联定理1 page: the table, the normalised sequences, the reference,
// the differences, Δmin and Δmax, the coefficients, the weights, the degrees
// and the ranking, each named with the user's labels when given, in the
// thread's language.
#include <charconv>

#include "analysis.h"
#include "catalogue.h"
#include "cstring.h"
#include "gra_analysis.h"

namespace gra {

namespace {

// The shortest text that reads back to v.
std::wstring NumberText(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::wstring(buf, end);
}

// "%lf, \t" for each value, "%lf  \t) " for the last, as the page prints a row.
void AppendRow(CString& r, const double* row, int n) {
    for (int k = 0; k < n; ++k) r.AppendFormat(k + 1 < n ? L"%lf, \t" : L"%lf  \t) ", row[k]);
}

// The short tag of a sequence inside ξ(…) and R(…): its label or its number.
std::wstring Tag(const Result& r, int i) {
    if (static_cast<std::size_t>(i) < r.sequenceLabels.size() && !r.sequenceLabels[static_cast<std::size_t>(i)].empty())
        return r.sequenceLabels[static_cast<std::size_t>(i)];
    return std::to_wstring(i + 1);
}

// The heading of step 1, naming the normalisation.
const wchar_t* NormalizationStep(const Options& o) {
    switch (o.normalization) {
    case Normalization::None: return L"\r\n1.使序列无量纲化——不做无量纲化";
    case Normalization::Initial: return L"\r\n1.使序列无量纲化——初值化";
    case Normalization::Mean: return L"\r\n1.使序列无量纲化——均值化";
    case Normalization::Interval: return L"\r\n1.使序列无量纲化——区间值化";
    default: return L"\r\n1.使序列无量纲化——总和化";
    }
}

// True when the section may list sequence `listed` (0-based); otherwise the
// first time it appends the line saying how many were left out. `maxRows`
// 0 lists all, below 0 none (the report says so once at its top).
bool Listed(CString& r, int listed, int total, int maxRows) {
    if (maxRows < 0) return false;
    if (maxRows == 0 || listed < maxRows) return true;
    if (listed == maxRows) r.AppendFormat(Tr(L"\r\n……(共 %d 个序列，只列出前 %d 个)"), total, maxRows);
    return false;
}

// With `put`, hands the text over once it is long, after a whole line (the
// next line begins with its CR LF).
void Spill(CString& r, const ReportSink* put) {
    if (put && r.GetLength() >= (1 << 16)) {
        (*put)(r.str());
        r.Empty();
    }
}

// The table as typed; `maxRows` > 0 lists at most that many of its rows.
void AppendTable(CString& r, const Table& t, int maxRows, const ReportSink* put) {
    const bool labels = !t.rowLabels.empty() || !t.colLabels.empty();
    r += Tr(L"\r\n****表格数据****");
    if (labels) {
        r += L"\r\n";
        r.AppendFormat(L"%-22s\t", std::wstring());
        for (int c = 0; c < t.cols; ++c)
            r.AppendFormat(c + 1 < t.cols ? L"%-22s\t" : L"%-s  ", static_cast<std::size_t>(c) < t.colLabels.size()
                                                                       ? t.colLabels[static_cast<std::size_t>(c)]
                                                                       : std::wstring());
    }
    for (int row = 0; row < t.rows; ++row) {
        if (maxRows > 0 && row == maxRows) {
            r.AppendFormat(Tr(L"\r\n……(表格共 %d 行，只列出前 %d 行)"), t.rows, maxRows);
            break;
        }
        r += L"\r\n";
        if (labels)
            r.AppendFormat(L"%-22s\t", static_cast<std::size_t>(row) < t.rowLabels.size()
                                           ? t.rowLabels[static_cast<std::size_t>(row)]
                                           : std::wstring());
        for (int c = 0; c < t.cols; ++c)
            r.AppendFormat(c + 1 < t.cols ? L"%-22s\t" : L"%-s  ", NumberText(t.At(row, c)));
        Spill(r, put);
    }
    r += L"\r\n";
}

}  // namespace

namespace {

// The report into `r`; with `put`, handed over in pieces of whole lines as it grows.
void Compose(const Table& t, const Options& o, const Result& res, int maxRows, bool matrices, const ReportSink* put,
             CString& r) {
    const int m = res.sequences, n = res.positions, c = static_cast<int>(res.compared.size());
    auto spill = [&] { Spill(r, put); };
    if (matrices) {
        AppendTable(r, t, maxRows, put);
    } else {
        r.AppendFormat(Tr(L"\r\n****表格数据****\r\n(表格共 %d 行 %d 列，超过 %d 个数据：表格数据、无量纲化的序列、"
                          L"差序列和灰关联系数未列出，加 --full-report 列出)\r\n"),
                       t.rows, t.cols, static_cast<int>(kFullReportCells));
    }
    const int cellRows = matrices ? maxRows : -1;  // -1: none of the per-cell rows
    r += Tr(L"\r\n****计算过程****");
    r.AppendFormat(
        Tr(o.orientation == Orientation::Rows ? L"\r\n比较的序列：表格的各行，共 %d 个序列，每个序列 %d 个指标"
                                              : L"\r\n比较的序列：表格的各列，共 %d 个序列，每个序列 %d 个指标"),
        m, n);

    r += Tr(NormalizationStep(o));
    if (o.normalization != Normalization::None)
        r += Tr(o.along == Along::Sequences ? L"(各序列按自身的值)" : L"(各指标按各序列的值)");
    if (!o.cost.empty()) {
        r += Tr(L"\r\n成本型指标：");
        for (std::size_t j = 0; j < o.cost.size(); ++j)
            r.AppendFormat(j + 1 < o.cost.size() ? L"%s, " : L"%s", IndicatorName(res, o.cost[j]));
    }
    for (int i = 0; i < m; ++i) {
        if (!Listed(r, i, m, cellRows)) break;
        r.AppendFormat(L"\r\n%s=(\t", SequenceName(res, i));
        AppendRow(r, &res.normalized[Index(i, n, 0)], n);
        spill();
    }

    if (o.reference == Options::kIdeal) r += Tr(L"\r\n\r\n2.确定参考序列——理想序列(各指标的最大值)");
    else r.AppendFormat(Tr(L"\r\n\r\n2.确定参考序列——%s"), SequenceName(res, o.reference));
    r += L"\r\nX(0)=(\t";
    AppendRow(r, res.reference.data(), n);

    r += Tr(L"\r\n\r\n3.求各差序列的绝对值");
    std::vector<double> row(static_cast<std::size_t>(n));
    for (int s = 0; s < c; ++s) {
        if (!Listed(r, s, c, cellRows)) break;
        for (int k = 0; k < n; ++k) row[static_cast<std::size_t>(k)] = res.Difference(s, k);
        r.AppendFormat(L"\r\n|X(0)-%s|=(\t", SequenceName(res, res.compared[static_cast<std::size_t>(s)]));
        AppendRow(r, row.data(), n);
        spill();
    }
    r.AppendFormat(L"\r\n\r\nΔmin=Min(i)Min(k) |X(0)(k)-X(i)(k)| =%lf", res.deltaMin);
    r.AppendFormat(L"\r\nΔmax=Max(i)Max(k) |X(0)(k)-X(i)(k)| =%lf", res.deltaMax);

    r += Tr(L"\r\n\r\n4.求各点的灰关联系数");
    r.AppendFormat(L"\r\nρ=%s", NumberText(o.rho));
    for (int s = 0; s < c; ++s) {
        if (!Listed(r, s, c, cellRows)) break;
        r.AppendFormat(L"\r\nξ(%s)(k)=(\t", Tag(res, res.compared[static_cast<std::size_t>(s)]));
        AppendRow(r, &res.coefficients[Index(s, n, 0)], n);
        spill();
    }

    if (o.weighting == Weighting::Equal) {
        r += Tr(L"\r\n\r\n5.确定各指标的权重——等权");
        r.AppendFormat(L"\r\nw(k)=1/%d=%lf", n, n > 0 ? 1.0 / n : 0.0);
    } else if (o.weighting == Weighting::Entropy) {
        r += Tr(L"\r\n\r\n5.确定各指标的权重——熵权法");
        for (int k = 0; k < n; ++k)
            r.AppendFormat(L"\r\ne(%s)=%lf  \tw(%s)=%lf", IndicatorName(res, k),
                           res.entropy[static_cast<std::size_t>(k)], IndicatorName(res, k),
                           res.weights[static_cast<std::size_t>(k)]);
    } else {
        r += Tr(L"\r\n\r\n5.确定各指标的权重——给定权重(归一化)");
        for (int k = 0; k < n; ++k)
            r.AppendFormat(L"\r\nw(%s)=%lf", IndicatorName(res, k), res.weights[static_cast<std::size_t>(k)]);
    }

    r += Tr(L"\r\n\r\n6.求各序列的关联度\r\n");
    for (int s = 0; s < c; ++s) {
        r.AppendFormat(L"R(%s)=%lf  \t", Tag(res, res.compared[static_cast<std::size_t>(s)]),
                       res.degrees[static_cast<std::size_t>(s)]);
        if ((s + 1) % 5 == 0) r += L"\r\n";
    }

    r += Tr(L"\r\n\r\n7.结果分析\r\n");
    r += Tr(L"由以上计算结果可知：(内部计算精度达16位小数,但只四舍五入显示6位)\r\n");
    for (int p = 0; p < c; ++p) {
        const int s = res.ranking[static_cast<std::size_t>(p)];
        if (p > 0)
            r += res.ranks[static_cast<std::size_t>(s)] ==
                         res.ranks[static_cast<std::size_t>(res.ranking[static_cast<std::size_t>(p - 1)])]
                     ? L"="
                     : L">";
        r.AppendFormat(L"R(%s)", Tag(res, res.compared[static_cast<std::size_t>(s)]));
    }
    r += Tr(L"\r\n名次\t序列\t关联度");
    for (int p = 0; p < c; ++p) {
        if (!Listed(r, p, c, maxRows)) break;
        const int s = res.ranking[static_cast<std::size_t>(p)];
        r.AppendFormat(L"\r\n%d\t%s\t%lf", res.ranks[static_cast<std::size_t>(s)],
                       SequenceName(res, res.compared[static_cast<std::size_t>(s)]),
                       res.degrees[static_cast<std::size_t>(s)]);
    }
    r += L"\r\n";
}

}  // namespace

std::wstring Report(const Table& t, const Options& o, const Result& res, int maxRows, bool matrices) {
    CString r;
    Compose(t, o, res, maxRows, matrices, nullptr, r);
    return r.str();
}

void WriteReport(const Table& t, const Options& o, const Result& res, const ReportSink& put) {
    CString r(Tr(L"灰色关联分析\r\n"));
    Compose(t, o, res, 0, true, &put, r);
    r += Tr(L"\r\n****计算结束****");
    put(r.str());
}

std::wstring ComposeReport(const std::wstring& report) {
    return Tr(L"灰色关联分析\r\n") + report + Tr(L"\r\n****计算结束****");
}

}  // namespace gra
