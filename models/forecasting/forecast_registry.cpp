// The forecasting rows of the registry: the three page models (GM(1,1),
// GM(1,N), grey Verhulst, with their pages' one-series fits behind the batch's
// SeriesModel) and one row per single-series model, taken from its definition.
#include "forecast_registry.h"

#include "dgm11.h"
#include "dgm21.h"
#include "fgm11.h"
#include "forecast_tables.h"
#include "gm11_model.h"
#include "gm11_series.h"
#include "gm1n_model.h"
#include "gm21.h"
#include "memory_table.h"
#include "ndgm11.h"
#include "ngbm11.h"
#include "ngm11k.h"
#include "ngm11kc.h"
#include "rgm11.h"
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

// The row of a single-series model without a page: its name, title,
// class-ratio choice and options (series_cli reads them) come from its definition.
template <const SeriesModelDef* def>
ModelEntry SeriesRow() {
    return {.cliName = def->name,
            .title = def->title,
            .classRatio = def->classRatio,
            .series = def,
            .cliRun = CliRun::OneSeries,
            .tables = &ForecastTables};
}

const ModelEntry kForecastModels[] = {
    {.cliName = "gm11",
     .title = kGm11Title,
     .options = kOptionCount | kOptionFill | kOptionCheck,
     .batch = true,
     .classRatio = true,
     .texts = &kGm11SequenceTexts,
     .create = &MakeSeriesModel<PageSeriesModel<&FitGm11>>,
     .series = &kGm11Series,
     .tables = &ForecastTables},
    {.cliName = "gm1n",
     .title = kGm1nTitle,
     .options = kOptionFill | kOptionCheck,
     .classRatio = true,
     .bList = true,
     .tables = &ForecastTables},
    // The Verhulst series is S-shaped by design: no class-ratio test.
    {.cliName = "verhulst",
     .title = kVerhulstTitle,
     .options = kOptionCount | kOptionFill | kOptionCheck,
     .batch = true,
     .texts = &kVerhulstSequenceTexts,
     .create = &MakeSeriesModel<PageSeriesModel<&FitVerhulst>>,
     .tables = &ForecastTables},
    // The models without a page; quorvant-cli runs them (and compare) through series_cli.
    SeriesRow<&kDgm11Series>(),
    SeriesRow<&kNdgm11Series>(),
    SeriesRow<&kNgbm11Series>(),
    SeriesRow<&kFgm11Series>(),
    SeriesRow<&kDgm21Series>(),
    SeriesRow<&kVerhulstAgoSeries>(),
    SeriesRow<&kRgm11Series>(),
    SeriesRow<&kNgm11kSeries>(),
    SeriesRow<&kNgm11kcSeries>(),
    SeriesRow<&kGm21Series>(),
};

}  // namespace

std::span<const ModelEntry> ForecastModels() { return kForecastModels; }
