// Text and JSON output of the single-series models and of compare
// (see series_output.h).
#include "series_output.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue.h"
#include "cli_run.h"
#include "forecast_report.h"

namespace {

std::wstring Wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// "buffer":{"operator":..,"times":..,"weights":[..],"buffered":[..]}: the buffer step of a run.
void AppendBufferJson(std::string& out, const BufferSpec& b, const std::vector<double>& buffered) {
    JsonKey(out, "buffer");
    out += "{\"operator\":";
    AppendJsonString(out, b.op->name);
    out += ",\"times\":" + std::to_string(b.times);
    JsonNumbersMember(out, "weights", b.weights);
    JsonNumbersMember(out, "buffered", buffered);
    out += '}';
}

void AppendRollingJson(std::string& out, const RollingEvaluation& e) {
    JsonKey(out, "rolling");
    out += "{\"window\":" + std::to_string(e.window);
    JsonNumbersMember(out, "forecast", e.forecast);
    JsonNumbersMember(out, "actual", e.actual);
    JsonNumberMember(out, "mean_relative_error", e.meanRelativeError);
    JsonNumberMember(out, "rmse", e.rmse);
    out += '}';
}

}  // namespace

CString ComposeSeriesResult(const SeriesRun& run) {
    CString text(Tr(run.model->title));
    text += L"\r\n";
    text += SeriesReport(run);
    text += Tr(L"\r\n****计算结束****");
    return text;
}

void AppendSeriesResultMembers(std::string& out, const SeriesRun& run) {
    bool first = true;
    for (const auto& [name, value] : run.parameters) {
        JsonNumberMember(out, name.c_str(), value, first);
        first = false;
    }
    if (run.background && (run.options.background || run.options.searchBackground))
        JsonNumberMember(out, "background", *run.background, first);
    JsonNumbersMember(out, "actual", run.actual);
    JsonNumbersMember(out, "fitted", run.fitted);
    JsonNumbersMember(out, "forecast", run.forecast);
    if (run.options.holdout > 0) {
        JsonKey(out, "holdout");
        out += "{\"k\":" + std::to_string(run.options.holdout);
        JsonNumbersMember(out, "actual", run.holdoutActual);
        JsonNumbersMember(out, "forecast", run.holdoutForecast);
        JsonNumberMember(out, "mean_relative_error", run.holdoutMeanRelativeError);
        JsonNumberMember(out, "mae", run.holdoutMae);
        JsonNumberMember(out, "rmse", run.holdoutRmse);
        out += '}';
    }
    if (!run.buffered.empty()) AppendBufferJson(out, run.options.buffer, run.buffered);
    if (run.rolling) AppendRollingJson(out, *run.rolling);
}

std::string SeriesRunJson(const SeriesRun& run, const std::string& report, bool withReport) {
    std::string out = "{\"model\":";
    AppendJsonString(out, run.model->name);
    out += ",\"ok\":true,\"messages\":[]";
    if (withReport) {
        out += ",\"report\":";
        AppendJsonString(out, report);
    }
    out += ",\"result\":{";
    AppendSeriesResultMembers(out, run);
    out += "},\"checks\":{";
    AppendChecksJson(out, run.checks);
    out += "}}";
    return out;
}

std::string SeriesFailureJson(const std::string& model, const std::vector<CliMessage>& messages, bool withReport) {
    std::string out = "{\"model\":";
    AppendJsonString(out, model);
    out += ",\"ok\":false,\"messages\":";
    AppendJsonMessages(out, messages);
    if (withReport) out += ",\"report\":\"\"";
    out += model == "compare" ? ",\"result\":null}" : ",\"result\":null,\"checks\":null}";
    return out;
}

CString CompareReport(const CompareResult& r) {
    CString t(Tr(L"模型比较\r\n原始数据如下：\r\nX(0) = ("));
    for (std::size_t i = 0; i < r.actual.size(); ++i)
        t.AppendFormat(i + 1 < r.actual.size() ? L"%lf ,  " : L"%lf  ", r.actual[i]);
    const int n = static_cast<int>(r.actual.size());
    // With a metabolic window every model fits the same last W values of the sample.
    int fitStart = 1;
    for (const CompareRow& row : r.rows)
        if (row.ok) fitStart = row.fitStart;
    const BufferSpec& buffer = r.options.buffer;
    const int rolling = r.options.rolling;
    if (buffer.On()) {
        t.AppendFormat(Tr(L")\r\n各模型拟合前先作缓冲：%s，作用%d次\r\n"), Tr(buffer.op->title), buffer.times);
        t += Tr(L"缓冲后的拟合样本 = (");
        for (std::size_t i = 0; i < r.buffered.size(); ++i)
            t.AppendFormat(i + 1 < r.buffered.size() ? L"%lf ,  " : L"%lf  ", r.buffered[i]);
    }
    if (rolling == 0)
        t.AppendFormat(
            Tr(L")\r\n留出最后%d个数据作检验，各模型都用第%d至第%d个数据拟合，按留出检验平均相对误差排名\r\n\r\n"),
            r.options.holdout, fitStart, n - r.options.holdout);
    else
        t.AppendFormat(Tr(L")\r\n留出最后%d个数据作检验，各模型都用第%d至第%d个数据拟合；按滚动一步预测（窗口W = "
                          L"%d）平均相对误差排名\r\n\r\n"),
                       r.options.holdout, fitStart, n - r.options.holdout, rolling);
    t += RuleLine();
    if (rolling == 0)
        t.AppendFormat(L"%-6s\t%-14s\t%-14s\t%-14s\t%-13s\t%-13s\t%s\r\n", Tr(L"排名"), Tr(L"模型"), Tr(L"拟合误差"),
                       Tr(L"留出检验误差"), L"MAE", L"RMSE", Tr(L"参数"));
    else
        t.AppendFormat(L"%-6s\t%-14s\t%-14s\t%-14s\t%-14s\t%-13s\t%-13s\t%s\r\n", Tr(L"排名"), Tr(L"模型"),
                       Tr(L"拟合误差"), Tr(L"滚动预测误差"), Tr(L"留出检验误差"), L"MAE", L"RMSE", Tr(L"参数"));
    t += RuleLine();
    // Ranked rows first, best first; the failed ones after them in list order.
    std::vector<const CompareRow*> order;
    for (const CompareRow& row : r.rows)
        if (row.ok) order.push_back(&row);
    std::sort(order.begin(), order.end(), [](const CompareRow* x, const CompareRow* y) { return x->rank < y->rank; });
    for (const CompareRow& row : r.rows)
        if (!row.ok) order.push_back(&row);
    for (const CompareRow* ranked : order) {
        const CompareRow& row = *ranked;
        if (!row.ok) {
            t.AppendFormat(L"%-6s\t%-14s\t%s\r\n", L"-", Wide(row.model), CString::FromUtf8(row.message).str());
            continue;
        }
        t.AppendFormat(L"%-6d\t%-14s\t%-13.4lf%%\t", row.rank, Wide(row.model), row.fitMeanRelativeError * 100);
        if (rolling != 0) t.AppendFormat(L"%-13.4lf%%\t", row.rollingMeanRelativeError * 100);
        t.AppendFormat(L"%-13.4lf%%\t%-13lf\t%-13lf\t", row.holdoutMeanRelativeError * 100, row.holdoutMae,
                       row.holdoutRmse);
        for (std::size_t i = 0; i < row.parameters.size(); ++i)
            t.AppendFormat(i + 1 < row.parameters.size() ? L"%s = %lf, " : L"%s = %lf", Wide(row.parameters[i].first),
                           row.parameters[i].second);
        t += L"\r\n";
    }
    t += RuleLine();
    if (!r.best.empty()) t.AppendFormat(Tr(L"最优模型：%s\r\n"), Wide(r.best));
    else t += Tr(L"没有一个模型建模成功\r\n");
    for (const CompareRow& row : r.rows) {
        if (!row.ok || row.forecast.empty()) continue;
        t.AppendFormat(Tr(L"%-14s预测："), Wide(row.model));
        for (std::size_t i = 0; i < row.forecast.size(); ++i)
            t.AppendFormat(i + 1 < row.forecast.size() ? L"%lf ,  " : L"%lf", row.forecast[i]);
        t += L"\r\n";
    }
    t += Tr(L"****计算结束****");
    return t;
}

std::string CompareJson(const CompareResult& r, bool withReport) {
    std::string out = "{\"model\":\"compare\",\"ok\":true,\"messages\":[]";
    if (withReport) {
        out += ",\"report\":";
        AppendJsonString(out, ToOutputText(CompareReport(r)));
    }
    out += ",\"result\":{\"holdout\":" + std::to_string(r.options.holdout);
    if (r.options.buffer.On()) AppendBufferJson(out, r.options.buffer, r.buffered);
    if (r.options.rolling != 0) out += ",\"rolling\":" + std::to_string(r.options.rolling);
    JsonKey(out, "best");
    AppendJsonString(out, r.best);
    JsonKey(out, "models");
    out += '[';
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const CompareRow& row = r.rows[i];
        if (i) out += ',';
        out += "{\"model\":";
        AppendJsonString(out, row.model);
        JsonKey(out, "ok");
        out += row.ok ? "true" : "false";
        JsonKey(out, "message");
        AppendJsonString(out, row.message);
        JsonKey(out, "rank");
        out += row.rank ? std::to_string(row.rank) : std::string("null");
        for (const auto& [name, value] : row.parameters) JsonNumberMember(out, name.c_str(), value);
        if (row.background) JsonNumberMember(out, "background", *row.background);
        if (row.ok) {
            JsonNumberMember(out, "fit_mean_relative_error", row.fitMeanRelativeError);
            JsonNumberMember(out, "holdout_mean_relative_error", row.holdoutMeanRelativeError);
            JsonNumberMember(out, "holdout_mae", row.holdoutMae);
            JsonNumberMember(out, "holdout_rmse", row.holdoutRmse);
            JsonNumbersMember(out, "fitted", row.fitted);
            JsonNumbersMember(out, "holdout_forecast", row.holdoutForecast);
            JsonNumbersMember(out, "forecast", row.forecast);
            if (r.options.rolling != 0) {
                JsonNumberMember(out, "rolling_mean_relative_error", row.rollingMeanRelativeError);
                JsonNumberMember(out, "rolling_rmse", row.rollingRmse);
                JsonNumbersMember(out, "rolling_forecast", row.rollingForecast);
            }
        }
        out += '}';
    }
    out += "]}}";
    return out;
}
