// The comparison of the single-series models: each listed model run on the
// same series with the same hold-out, then ranked by hold-out mean relative
// error (ties: fit error, then list order), or by the rolling one-step
// error with --rolling W; a failed model keeps its message
// and no rank.
#include "model_compare.h"

#include <algorithm>

#include "series_run.h"

namespace {

std::string Utf8(const std::wstring& text) { return CString(text).ToUtf8(); }

bool Cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

CompareResult& Cancel(CompareResult& result) {
    result.outcome = RunOutcome::Cancelled;
    result.rows.clear();
    result.best.clear();
    result.message.clear();
    return result;
}

}  // namespace

std::vector<std::pair<std::string, std::wstring>> ComparableModels() {
    std::vector<std::pair<std::string, std::wstring>> models;
    for (const SeriesModelDef* m : SeriesModelDefs()) models.emplace_back(m->name, m->title);
    return models;
}

CompareResult CompareModels(const std::vector<double>& series, const SeriesOptions& options,
                            const std::atomic<bool>* cancel) {
    CompareResult result;
    result.options = options;
    if (result.options.holdout == 0) result.options.holdout = kCompareHoldout;
    // The result keeps no pointer to the flag, which may end before it.
    result.options.cancel = nullptr;
    SeriesOptions run = result.options;
    run.cancel = cancel ? cancel : options.cancel;
    cancel = run.cancel;
    result.actual = series;
    std::wstring bad = CheckSeries(series);
    // A hold-out or window no model can take is refused before any fit.
    if (bad.empty()) bad = CheckSeriesOptions(result.options, static_cast<int>(series.size()), nullptr);
    if (!bad.empty()) {
        result.message = Utf8(bad);
        return result;
    }
    std::vector<const SeriesModelDef*> models;
    if (options.models.empty()) {
        models = SeriesModelDefs();
    } else {
        for (const std::string& name : options.models) {
            const SeriesModelDef* m = FindComparedModel(name);
            if (!m) {
                result.message = "unknown model: " + name;
                return result;
            }
            models.push_back(m);
        }
    }
    // The models run one after the other: their work counts together against the limit.
    double work = 0;
    for (const SeriesModelDef* m : models) work += SeriesRunWork(*m, result.options, static_cast<int>(series.size()));
    if (!WithinWorkLimit(work)) {
        result.message = Utf8(TooMuchWorkMessage(work));
        return result;
    }
    for (const SeriesModelDef* m : models) {
        if (Cancelled(cancel)) return Cancel(result);
        const SeriesRun r = RunSeriesModel(*m, series, run);
        if (r.outcome == RunOutcome::Cancelled) return Cancel(result);
        CompareRow row;
        row.model = m->name;
        row.ok = r.Ok();
        if (!r.Ok()) {
            row.message = Utf8(r.message);
            result.rows.push_back(std::move(row));
            continue;
        }
        row.parameters = r.parameters;
        if (r.options.background || r.options.searchBackground) row.background = r.background;
        row.fitMeanRelativeError = r.checks.meanRelativeError.value_or(0.0);
        row.holdoutMeanRelativeError = r.holdoutMeanRelativeError;
        row.holdoutMae = r.holdoutMae;
        row.holdoutRmse = r.holdoutRmse;
        row.fitStart = r.fitStart;
        row.fitted = r.fitted;
        row.holdoutForecast = r.holdoutForecast;
        row.forecast = r.forecast;
        row.report = SeriesReport(r);
        if (r.rolling) {
            row.rollingForecast = r.rolling->forecast;
            row.rollingMeanRelativeError = r.rolling->meanRelativeError;
            row.rollingRmse = r.rolling->rmse;
        }
        if (!r.buffered.empty()) {
            result.buffered = r.buffered;
            result.bufferedStart = r.fitStart;
        }
        result.rows.push_back(std::move(row));
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < result.rows.size(); ++i)
        if (result.rows[i].ok) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        const CompareRow &a = result.rows[x], &b = result.rows[y];
        if (options.rolling != 0 && a.rollingMeanRelativeError != b.rollingMeanRelativeError)
            return a.rollingMeanRelativeError < b.rollingMeanRelativeError;
        if (a.holdoutMeanRelativeError != b.holdoutMeanRelativeError)
            return a.holdoutMeanRelativeError < b.holdoutMeanRelativeError;
        return a.fitMeanRelativeError < b.fitMeanRelativeError;
    });
    for (std::size_t i = 0; i < order.size(); ++i) result.rows[order[i]].rank = static_cast<int>(i + 1);
    if (!order.empty()) result.best = result.rows[order.front()].model;
    // A flag raised after the last model still cancels: a cancelled comparison never shows.
    if (Cancelled(cancel)) return Cancel(result);
    result.outcome = RunOutcome::Done;
    return result;
}
