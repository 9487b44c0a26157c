// The step-by-step report of the grey clustering evaluation, in the style of
// the relational analysis's: the table, the functions with their critical
// values, the weights, the function values of each object (all of them up to
// kFullReportValues, or when asked), σ, δ, each object's class and how many
// objects fall in each class, in the thread's language.
#include <charconv>
#include <vector>

#include "catalogue.h"
#include "cluster_analysis.h"
#include "cstring.h"

namespace cluster {

namespace {

std::wstring NumberText(double v) {
    char buf[64];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::wstring(buf, end);
}

// "%lf, \t" for each value, "%lf  \t) " for the last, as the relational pages print a row.
void AppendRow(CString& r, const double* row, int n, std::size_t stride = 1) {
    for (int k = 0; k < n; ++k)
        r.AppendFormat(k + 1 < n ? L"%lf, \t" : L"%lf  \t) ", row[static_cast<std::size_t>(k) * stride]);
}

void AppendTable(CString& r, const Table& t) {
    const bool labels = !t.rowLabels.empty() || !t.colLabels.empty();
    auto label = [](const std::vector<std::wstring>& names, int i) {
        return static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : std::wstring();
    };
    r += Tr(L"\r\n****表格数据****");
    if (labels) {
        r += L"\r\n";
        r.AppendFormat(L"%-22s\t", std::wstring());
        for (int c = 0; c < t.cols; ++c) r.AppendFormat(c + 1 < t.cols ? L"%-22s\t" : L"%-s  ", label(t.colLabels, c));
    }
    for (int row = 0; row < t.rows; ++row) {
        r += L"\r\n";
        if (labels) r.AppendFormat(L"%-22s\t", label(t.rowLabels, row));
        for (int c = 0; c < t.cols; ++c)
            r.AppendFormat(c + 1 < t.cols ? L"%-22s\t" : L"%-s  ", NumberText(t.At(row, c)));
    }
    r += L"\r\n";
}

// The header naming the classes in the order of a σ or δ row.
void AppendClassHeader(CString& r, const Result& res) {
    r += Tr(L"\r\n灰类：\t");
    for (int k = 0; k < res.classCount; ++k)
        r.AppendFormat(k + 1 < res.classCount ? L"%s, \t" : L"%s", ClassName(res, k));
}

std::wstring ClassesOf(const Result& res, int i) {
    std::wstring text;
    for (int k : TopClasses(res, i)) text += (text.empty() ? L"" : Tr(L"、")) + ClassName(res, k);
    return text;
}

}  // namespace

std::wstring Report(const Table& t, const Functions& fs, const Options& o, const Result& res, bool full) {
    const int n = res.objects, m = res.indicators, s = res.classCount;
    CString r;
    AppendTable(r, t);
    r += Tr(L"\r\n****计算过程****");
    r.AppendFormat(Tr(L"\r\n聚类对象：表格的各行，共 %d 个对象，每个对象 %d 个指标，%d 个灰类"), n, m, s);

    r += Tr(L"\r\n\r\n1.确定各灰类、各指标的白化权函数f(j,k)及临界值λ(j,k)");
    for (int k = 0; k < s; ++k) {
        r.AppendFormat(Tr(L"\r\n灰类 %s："), ClassName(res, k));
        for (int j = 0; j < m; ++j) {
            const Function& f = fs.At(k, j);
            r.AppendFormat(L"\r\nf(%s,%s)=%s [%s]  \tλ(%s,%s)=%lf", IndicatorName(res, j), ClassName(res, k),
                           KindTitle(f.kind), PointsText(f), IndicatorName(res, j), ClassName(res, k),
                           res.lambda[Index(k, m, j)]);
        }
    }

    if (o.fixed) {
        r += Tr(L"\r\n\r\n2.确定聚类权——定权聚类(各灰类用同一组权重)");
        if (res.weightsScaled) r += Tr(L"\r\n给定的权重之和不为 1，已按其和归一化：η(j)=w(j)/Σw(j)");
        r += L"\r\nη(j)=(\t";
        AppendRow(r, res.weights.data(), m);
    } else {
        r += Tr(L"\r\n\r\n2.确定聚类权——变权聚类：η(j,k)=λ(j,k)/Σλ(j,k)");
        for (int k = 0; k < s; ++k) {
            r.AppendFormat(L"\r\nη(j,%s)=(\t", ClassName(res, k));
            AppendRow(r, &res.weights[Index(k, m, 0)], m);
        }
    }

    r += Tr(L"\r\n\r\n3.求各对象的白化权函数值f(j,k)(x(i,j))");
    const long long values = static_cast<long long>(n) * m * s;
    if (values > kFullReportValues && !full) {
        r.AppendFormat(Tr(L"\r\n……(共 %lld 个白化权函数值，多于 %lld 个，此处略去；需要时请输出完整报告)"), values,
                       kFullReportValues);
    } else {
        std::vector<double> row(static_cast<std::size_t>(m));
        for (int i = 0; i < n; ++i) {
            r.AppendFormat(Tr(L"\r\n对象 %s："), ObjectName(res, i));
            for (int k = 0; k < s; ++k) {
                for (int j = 0; j < m; ++j) row[static_cast<std::size_t>(j)] = fs.At(k, j)(t.At(i, j));
                r.AppendFormat(L"\r\nf(j,%s)=(\t", ClassName(res, k));
                AppendRow(r, row.data(), m);
            }
        }
    }

    r += Tr(L"\r\n\r\n4.求聚类系数σ(i,k)=Σf(j,k)(x(i,j))·η(j,k)");
    AppendClassHeader(r, res);
    for (int i = 0; i < n; ++i) {
        r.AppendFormat(L"\r\nσ(%s)=(\t", ObjectName(res, i));
        AppendRow(r, &res.coefficients[Index(i, s, 0)], s);
    }

    r += Tr(L"\r\n\r\n5.求归一化聚类系数δ(i,k)=σ(i,k)/Σσ(i,k)");
    AppendClassHeader(r, res);
    for (int i = 0; i < n; ++i) {
        if (res.classes[static_cast<std::size_t>(i)] == 0) {
            r.AppendFormat(Tr(L"\r\nδ(%s)：各灰类的聚类系数都为 0，无法归一化"), ObjectName(res, i));
            continue;
        }
        r.AppendFormat(L"\r\nδ(%s)=(\t", ObjectName(res, i));
        AppendRow(r, &res.normalized[Index(i, s, 0)], s);
    }

    r += Tr(L"\r\n\r\n6.聚类结果(对象属于聚类系数σ最大的灰类)\r\n");
    r += Tr(L"由以上计算结果可知：(内部计算精度达16位小数,但只四舍五入显示6位)");
    r += Tr(L"\r\n对象\t灰类\t最大聚类系数");
    std::vector<int> counts(static_cast<std::size_t>(s), 0);
    int none = 0, tied = 0;
    for (int i = 0; i < n; ++i) {
        const int c = res.classes[static_cast<std::size_t>(i)];
        if (c == 0) {
            ++none;
            r.AppendFormat(Tr(L"\r\n%s\t无\t各灰类的聚类系数都为 0，不属于任何灰类"), ObjectName(res, i));
            continue;
        }
        ++counts[static_cast<std::size_t>(c - 1)];
        const std::wstring classes = ClassesOf(res, i);
        const bool tie = TopClasses(res, i).size() > 1;
        tied += tie ? 1 : 0;
        r.AppendFormat(L"\r\n%s\t%s\t%lf%s", ObjectName(res, i), classes, res.Sigma(i, c - 1),
                       tie ? Tr(L"\t(并列，计入第一个)") : L"");
    }

    r += Tr(L"\r\n\r\n7.各灰类的对象数");
    for (int k = 0; k < s; ++k)
        r.AppendFormat(Tr(L"\r\n%s：\t%d 个"), ClassName(res, k), counts[static_cast<std::size_t>(k)]);
    if (none > 0) r.AppendFormat(Tr(L"\r\n不属于任何灰类：\t%d 个"), none);
    if (tied > 0) r.AppendFormat(Tr(L"\r\n(其中 %d 个对象有并列的灰类，计入编号最小的灰类)"), tied);
    r += L"\r\n";
    return r.str();
}

std::wstring ComposeReport(const std::wstring& report) {
    return Tr(L"灰色聚类评估\r\n") + report + Tr(L"\r\n****计算结束****");
}

}  // namespace cluster
