// The forecasting models: GM(1,1), GM(1,N) and grey Verhulst, and the
// numbers-first fits of the two one-series models.
#include "forecast_registry.h"

#include "dgm11.h"
#include "dgm21.h"
#include "fgm11.h"
#include "gm11_model.h"
#include "gm11_series.h"
#include "gm1n_model.h"
#include "memory_table.h"
#include "ndgm11.h"
#include "ngbm11.h"
#include "series_registry.h"
#include "verhulst_ago.h"
#include "verhulst_model.h"

namespace {

using FitFunction = bool (*)(const double*, int, IParamEdit&, IMessageBox&, CString&, ForecastResult&, int&);

// A one-series page model's calculation seen as a SeriesModel: the count is
// read from an edit holding the --count text, as the page reads it.
template <FitFunction fit>
class PageSeriesModel : public SeriesModel {
public:
    bool Fit(const double* series, int n, const ModelOptions& options, IMessageBox& box,
             ForecastResult& result) override {
        if (m_countText != options.count) {
            m_countText = options.count;
            m_count = CString::FromUtf8(options.count);
        }
        MemoryEdit edit(m_count);
        int forecastCount = 0;
        m_discard.Empty();
        return fit(series, n, edit, box, m_discard, result, forecastCount);
    }
    CString Report(const ForecastResult& result, const ModelOptions& options) override {
        CString report;
        MemoryEdit edit(CString::FromUtf8(options.count));
        NoBoxes box;
        ForecastResult again;
        int forecastCount = 0;
        fit(result.actual.data(), static_cast<int>(result.actual.size()), edit, box, report, again, forecastCount);
        return report;
    }

private:
    struct NoBoxes : IMessageBox {
        int ShowMessage(const CString&, const CString&, unsigned) override { return IDOK; }
    };
    struct DiscardingText : CString {
        DiscardingText() { SetDiscard(true); }
    };
    std::string m_countText;
    CString m_count;
    DiscardingText m_discard;
};

constexpr unsigned kSeriesOptions = kOptionCount | kOptionCheck | kOptionHoldout | kOptionWindow;

const ModelEntry kForecastModels[] = {
    {"gm11", kGm11Title, ModelFamily::Forecasting, kOptionCount | kOptionFill | kOptionCheck, true, ChartKind::Forecast,
     true, false, Gm11Model::kPage, &kGm11SequenceTexts, &MakeSeriesModel<PageSeriesModel<&FitGm11>>, &kGm11Series,
     CliRun::PageGrids, nullptr},
    {"gm1n", kGm1nTitle, ModelFamily::Forecasting, kOptionFill | kOptionCheck, false, ChartKind::Forecast, true, true,
     Gm1nModel::kPage, nullptr, nullptr, nullptr, CliRun::PageGrids, nullptr},
    // The Verhulst series is S-shaped by design: no class-ratio test.
    {"verhulst", kVerhulstTitle, ModelFamily::Forecasting, kOptionCount | kOptionFill | kOptionCheck, true,
     ChartKind::Forecast, false, false, VerhulstModel::kPage, &kVerhulstSequenceTexts,
     &MakeSeriesModel<PageSeriesModel<&FitVerhulst>>, nullptr, CliRun::PageGrids, nullptr},
    // The models without a page; quorvant-cli runs them (and compare) through series_cli.
    {"dgm11", L"DGM(1,1)模型", ModelFamily::Forecasting, kSeriesOptions, false, ChartKind::Forecast, true, false, -1,
     nullptr, &MakeRegistrySeriesModel<&kDgm11Series>, &kDgm11Series, CliRun::OneSeries, nullptr},
    {"ndgm11", L"NDGM(1,1)模型", ModelFamily::Forecasting, kSeriesOptions, false, ChartKind::Forecast, true, false, -1,
     nullptr, &MakeRegistrySeriesModel<&kNdgm11Series>, &kNdgm11Series, CliRun::OneSeries, nullptr},
    {"ngbm11", L"NGBM(1,1)模型", ModelFamily::Forecasting, kSeriesOptions | kOptionPower, false, ChartKind::Forecast,
     true, false, -1, nullptr, &MakeRegistrySeriesModel<&kNgbm11Series>, &kNgbm11Series, CliRun::OneSeries, nullptr},
    {"fgm11", L"分数阶FGM(1,1)模型", ModelFamily::Forecasting, kSeriesOptions | kOptionOrder, false,
     ChartKind::Forecast, true, false, -1, nullptr, &MakeRegistrySeriesModel<&kFgm11Series>, &kFgm11Series,
     CliRun::OneSeries, nullptr},
    {"dgm21", L"DGM(2,1)模型", ModelFamily::Forecasting, kSeriesOptions, false, ChartKind::Forecast, true, false, -1,
     nullptr, &MakeRegistrySeriesModel<&kDgm21Series>, &kDgm21Series, CliRun::OneSeries, nullptr},
    {"verhulst-ago", L"灰色Verhulst模型（原始序列）", ModelFamily::Forecasting, kSeriesOptions, false,
     ChartKind::Forecast, false, false, -1, nullptr, &MakeRegistrySeriesModel<&kVerhulstAgoSeries>, &kVerhulstAgoSeries,
     CliRun::OneSeries, nullptr},
};

}  // namespace

std::span<const ModelEntry> ForecastModels() { return kForecastModels; }
