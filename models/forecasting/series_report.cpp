// The derivation report of a single-series model run, in the words and
// number formats of the GM(1,1) page: the data, the accumulated series, the
// background values, B and Y, B(T)B with its inverse, the parameters, the
// model's equation and its time response (written by the model's
// definition), the error table, the hold-out table, the forecasts and the
// checks; the search of a shape parameter and each metabolic refit.
#include <cmath>
#include <cstring>
#include <string>

#include "catalogue.h"
#include "forecast_report.h"
#include "series_run.h"

namespace {

const wchar_t* const kStepNames[] = {L"一", L"二", L"三", L"四", L"五",   L"六",
                                     L"七", L"八", L"九", L"十", L"十一", L"十二"};

std::wstring Wide(const char* ascii) { return std::wstring(ascii, ascii + std::strlen(ascii)); }

// "第N步：title" (in English "Step N: title") with N counting up.
class Steps {
public:
    explicit Steps(CString& r) : m_r(r) {}
    void Next(const wchar_t* title) { m_r.AppendFormat(Tr(L"\r\n第%s步：%s\r\n"), Tr(kStepNames[m_i++]), Tr(title)); }

private:
    CString& m_r;
    int m_i = 0;
};

// "%-13lf  \t" for each value, the last one "%-13lf  ", after a tab.
void AppendList(CString& r, const std::vector<double>& v, std::size_t from = 0) {
    r += L"\t";
    for (std::size_t i = from; i < v.size(); ++i) r.AppendFormat(i + 1 < v.size() ? L"%-13lf  \t" : L"%-13lf  ", v[i]);
    r += L"\r\n";
}

// "(v1 ,  v2 ,  ... vn  )" as the GM(1,1) page lists its simulated values.
void AppendTuple(CString& r, const wchar_t* label, const double* v, std::size_t count) {
    r += label;
    r += L" = (";
    for (std::size_t i = 0; i < count; ++i) r.AppendFormat(i + 1 < count ? L"%lf ,  " : L"%lf  ", v[i]);
    r += L")\r\n";
}

void AppendSquare(CString& r, const Square3& m, std::size_t p) {
    for (std::size_t i = 0; i < p; ++i) {
        r += L"\t";
        for (std::size_t j = 0; j < p; ++j) r.AppendFormat(j + 1 < p ? L"%-13lf  \t" : L"%-13lf  ", m[i][j]);
        r += L"\r\n";
    }
}

void AppendLeastSquares(CString& r, const SeriesFit& fit, std::span<const char* const> names) {
    const auto p = static_cast<std::size_t>(fit.solution.p);
    if (fit.scaleExponent != 0)
        r.AppendFormat(
            Tr(L"（数据的数量级超出直接计算的范围：B、Y及以下矩阵按序列乘以2^%d计算，参数已换算回原数据）\r\n"),
            fit.scaleExponent);
    r += Tr(L"B矩阵为：\r\n");
    for (const auto& row : fit.B) {
        r += L"\t";
        for (std::size_t j = 0; j < p; ++j) r.AppendFormat(j + 1 < p ? L"%-13lf  \t" : L"%-13lf  ", row[j]);
        r += L"\r\n";
    }
    r += Tr(L"\r\nY矩阵为：\r\n");
    for (double y : fit.Y) r.AppendFormat(L"\t%-13lf  \r\n", y);
    r += Tr(L"\r\n参数 = (B(T) B)(-1) B(T) Y\r\n即：（B的转置矩阵 * B矩阵）求逆矩阵 * B的转置矩阵 * Y矩阵\r\n\r\n");
    r += L"B(T) B =\r\n";
    AppendSquare(r, fit.solution.BtB, p);
    r += Tr(L"\r\n(B(T) B)逆矩阵：\r\n即：(B(T) B)(-1) =\r\n");
    AppendSquare(r, fit.solution.inverse, p);
    r += L"\r\n(B(T) Y) =\r\n";
    for (std::size_t i = 0; i < p; ++i) r.AppendFormat(L"\t%-13lf  \r\n", fit.solution.BtY[i]);
    r += Tr(L"\r\n(即参数的值)：\r\n");
    // Every parameter by its name, the fixed or searched power / order after a and b.
    for (std::size_t i = 0; i < fit.params.size(); ++i)
        r.AppendFormat(L"\t%s = %lf\r\n", Wide(names[i]), fit.params[i]);
}

void AppendSearch(CString& r, const wchar_t* caption, const wchar_t* symbol, const ShapeSearch& s) {
    r.AppendFormat(Tr(L"%s在%.2lf至%.2lf之间以%.2lf为步长搜索，共试%d个值，其中%d个拟合失败被跳过；\r\n"), caption,
                   s.from, s.to, s.step, s.tried, s.skipped);
    r += Tr(L"取拟合平均相对误差最小者，最好的几个候选值为：\r\n");
    for (const auto& [value, mre] : s.best)
        r.AppendFormat(Tr(L"\t%s = %.2lf\t平均相对误差 = %.4lf %%\r\n"), symbol, value, mre * 100);
}

void AppendHoldout(CString& r, const SeriesRun& run) {
    r += RuleLine();
    r.AppendFormat(L"%-6s\t%-13s\t%-13s\t%-13s\t%-14s  \r\n", Tr(L"序号"), Tr(L"实际数据"), Tr(L"预测数据"),
                   Tr(L"残差"), Tr(L"相对误差"));
    r += RuleLine();
    for (std::size_t i = 0; i < run.holdoutActual.size(); ++i) {
        const double e = run.holdoutActual[i] - run.holdoutForecast[i];
        r.AppendFormat(L"%-6d\t%-13lf\t%-13lf\t%-13lf\t%-13.4lf %%  \r\n", run.sampleEnd + static_cast<int>(i) + 1,
                       run.holdoutActual[i], run.holdoutForecast[i], e, std::fabs(e) / run.holdoutActual[i] * 100);
    }
    r += RuleLine();
    r.AppendFormat(Tr(L"留出检验平均相对误差 = %.4lf %%\r\nMAE = %lf\r\nRMSE = %lf\r\n"),
                   run.holdoutMeanRelativeError * 100, run.holdoutMae, run.holdoutRmse);
}

// The buffer step before the fit: the operator, its weights and the fit sample before and after.
void AppendBuffered(CString& r, const SeriesRun& run) {
    const BufferSpec& b = run.options.buffer;
    r.AppendFormat(Tr(L"拟合前先作缓冲：%s，作用%d次（%s）\r\n"), Tr(b.op->title), b.times,
                   b.times == 2 ? L"XD^2 = (XD)D" : L"XD");
    r.AppendFormat(L"%s\r\n", b.op->formula);
    if (!b.weights.empty()) {
        const std::size_t seen = run.buffered.size();
        AppendTuple(r, Tr(L"权重w"), b.weights.data() + (b.weights.size() - seen), seen);
    }
    AppendTuple(r, Tr(L"缓冲前的拟合样本X"), run.series.data() + (run.fitStart - 1), run.buffered.size());
    AppendTuple(r, b.times == 2 ? Tr(L"缓冲后的拟合样本XD^2") : Tr(L"缓冲后的拟合样本XD"), run.buffered.data(),
                run.buffered.size());
    r += Tr(L"以下用缓冲后的序列建模，拟合误差对缓冲后的序列计算，留出检验误差对原始数据计算\r\n");
}

// The one-step forecasts of the rolling evaluation against the given values.
void AppendRolling(CString& r, const RollingEvaluation& e) {
    r.AppendFormat(Tr(L"窗口长度W = %d：依次用第t-%d+1至第t个数据建模，预测第t+1个数据，预测值不补入序列\r\n"),
                   e.window, e.window);
    r += RuleLine();
    r.AppendFormat(L"%-6s\t%-13s\t%-13s\t%-13s\t%-14s  \r\n", Tr(L"序号"), Tr(L"实际数据"), Tr(L"预测数据"),
                   Tr(L"残差"), Tr(L"相对误差"));
    r += RuleLine();
    for (std::size_t i = 0; i < e.actual.size(); ++i) {
        const double d = e.actual[i] - e.forecast[i];
        r.AppendFormat(L"%-6d\t%-13lf\t%-13lf\t%-13lf\t%-13.4lf %%  \r\n", e.firstTime + static_cast<int>(i),
                       e.actual[i], e.forecast[i], d, std::fabs(d) / e.actual[i] * 100);
    }
    r += RuleLine();
    r.AppendFormat(Tr(L"滚动一步预测平均相对误差 = %.4lf %%\r\nRMSE = %lf\r\n"), e.meanRelativeError * 100, e.rmse);
}

}  // namespace

void AppendSigned(CString& r, double v, const wchar_t* tail) {
    r.AppendFormat(v < 0 ? L" - %lf%s" : L" + %lf%s", std::fabs(v), tail);
}

CString SeriesReport(const SeriesRun& run) {
    CString r;
    if (!run.Ok()) return r;
    const SeriesModelDef& model = *run.model;
    const AccumulationTexts& texts = *model.accumulation;
    const SeriesFit& fit = run.fit;
    const std::size_t m = run.actual.size();
    r += Tr(L"原始数据如下：\r\n");
    AppendTuple(r, L"X(0)", run.series.data(), run.series.size());
    const int n = static_cast<int>(run.series.size());
    if (run.options.holdout > 0)
        r.AppendFormat(Tr(L"留出最后%d个数据作检验，拟合样本为第%d至第%d个数据\r\n"), run.options.holdout, run.fitStart,
                       run.sampleEnd);
    else if (run.fitStart > 1) r.AppendFormat(Tr(L"拟合样本为第%d至第%d个数据\r\n"), run.fitStart, run.sampleEnd);
    if (!run.buffered.empty()) AppendBuffered(r, run);
    r += Tr(L"\r\n计算过程");
    Steps step(r);
    if (run.search) {
        step.Next((std::wstring(Tr(L"搜索")) + Tr(model.shape->caption)).c_str());
        AppendSearch(r, Tr(model.shape->caption), model.shape->symbol, *run.search);
    }
    if (run.backgroundSearch) {
        step.Next((std::wstring(Tr(L"搜索")) + Tr(kBackgroundCaption)).c_str());
        AppendSearch(r, Tr(kBackgroundCaption), kBackgroundSymbol, *run.backgroundSearch);
    }
    step.Next(texts.step);
    if (texts.orderLine) r.AppendFormat(Tr(texts.orderLine), fit.params.back());
    r += Tr(texts.series);
    AppendList(r, fit.accumulated);
    if (!fit.background.empty()) {
        step.Next(texts.backgroundStep);
        if (run.background && *run.background != 0.5)
            r.AppendFormat(Tr(L"背景值权重α：background = %lf，z(k) = α x(k) + (1-α) x(k-1)\r\n"), *run.background);
        r += Tr(texts.background);
        AppendList(r, fit.background);
    }
    step.Next(Tr(L"最小二乘估计参数"));
    AppendLeastSquares(r, fit, model.parameterNames);
    step.Next(Tr(L"确定模型"));
    model.appendEquation(r, fit, run.actual[0]);
    step.Next(texts.responseStep);
    AppendTuple(r, Tr(texts.response), fit.response.data(), m);
    AppendTuple(r, L"X^(0)", run.fitted.data(), m);
    step.Next(Tr(L"检验误差"));
    std::vector<double> a(run.actual), f(run.fitted);
    AppendErrorTable(r, a.data(), f.data(), static_cast<int>(m));
    if (!run.refits.empty()) {
        step.Next(Tr(L"新陈代谢预测"));
        r.AppendFormat(
            Tr(L"窗口长度W = %d：每次用最近的%d个数据建模，预测一步，补入预测值，去掉最早的数据，再建模\r\n"),
            run.options.window, run.options.window);
        for (std::size_t i = 0; i < run.refits.size(); ++i) {
            const MetabolicRefit& refit = run.refits[i];
            r.AppendFormat(Tr(L"第%d次建模（第%d至第%d个）："), static_cast<int>(i + 1), refit.firstTime,
                           refit.firstTime + run.options.window - 1);
            for (std::size_t j = 0; j < refit.params.size(); ++j)
                r.AppendFormat(Tr(L"%s = %lf，"), Wide(model.parameterNames[j]), refit.params[j]);
            r.AppendFormat(L"x^(0)(%d) = %lf\r\n", refit.firstTime + run.options.window, refit.next);
        }
    }
    if (run.rolling) {
        step.Next(Tr(L"滚动一步预测检验"));
        AppendRolling(r, *run.rolling);
    }
    if (run.options.holdout > 0) {
        step.Next(Tr(L"留出检验"));
        AppendHoldout(r, run);
    }
    step.Next(Tr(L"预测"));
    for (std::size_t j = 0; j < run.forecast.size(); ++j)
        r.AppendFormat(Tr(L"k=%d时，x^(0)(%d) = %lf  \r\n"), n + static_cast<int>(j) + 1, n + static_cast<int>(j) + 1,
                       run.forecast[j]);
    step.Next(Tr(L"精度检验（拟合样本）"));
    r += FormatAccuracyChecks(run.checks);
    return r;
}
