// The single-series models behind the registry's SeriesModel interface: the
// option texts read as numbers, the run, and its numbers as a ForecastResult
// (a = the first parameter, b = the others, every parameter by name).
#include "series_registry.h"

#include <charconv>
#include <cmath>

#include "model_messages.h"
#include "series_messages.h"
#include "series_run.h"

namespace {

bool ReadInt(const std::string& text, int fallback, int& v) {
    if (text.empty()) {
        v = fallback;
        return true;
    }
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

bool ReadReal(const std::string& text, std::optional<double>& v) {
    if (text.empty()) return true;
    double d = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    v = d;
    return true;
}

class RegistrySeriesModel : public SeriesModel {
public:
    explicit RegistrySeriesModel(const SeriesModelDef& model) : m_model(model) {}

    bool Fit(const double* series, int n, const ModelOptions& options, IMessageBox& box,
             ForecastResult& result) override {
        result.Clear();
        const SeriesRun run = Run(series, n, options);
        if (!run.ok) {
            ShowError(box, CString(run.message));
            return false;
        }
        result.a = run.parameters[0].second;
        for (std::size_t i = 1; i < run.parameters.size(); ++i) result.b.push_back(run.parameters[i].second);
        result.parameters = run.parameters;
        result.actual = run.actual;
        result.fitted = run.fitted;
        result.forecast = run.forecast;
        return true;
    }

    CString Report(const ForecastResult& result, const ModelOptions& options) override {
        // The report is written from the run of the same series and options.
        return SeriesReport(m_last.ok && m_last.actual == result.actual
                                ? m_last
                                : Run(result.actual.data(), static_cast<int>(result.actual.size()), options));
    }

private:
    SeriesRun Run(const double* series, int n, const ModelOptions& options) {
        SeriesOptions o;
        SeriesRun bad;
        if (!ReadInt(options.count == "1" ? std::string() : options.count, 5, o.count) ||
            !ReadInt(options.holdout, 0, o.holdout) || !ReadInt(options.window, 0, o.window)) {
            bad.message = kBadCount;
            return bad;
        }
        if (!ReadReal(options.power, o.power) || !ReadReal(options.order, o.order)) {
            bad.message = m_model.shape ? m_model.shape->badValue : kBadPower;
            return bad;
        }
        m_last = RunSeriesModel(m_model, std::vector<double>(series, series + n), o);
        return m_last;
    }

    const SeriesModelDef& m_model;
    SeriesRun m_last;
};

}  // namespace

std::unique_ptr<SeriesModel> CreateRegistrySeriesModel(const SeriesModelDef& model) {
    return std::make_unique<RegistrySeriesModel>(model);
}
