// The row type of the registry of models: what the command line, the JSON
// and checks output, the batch run and the chart window need to know about a
// model, and the numbers-first interface of a model that fits one series.
// Each family lists its rows (forecast_registry, relational_registry); the
// catalog puts them together.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "analysis.h"
#include "cstring.h"
#include "interfaces.h"
#include "model_result.h"
#include "table_reading.h"

struct SeriesModelDef;  // a single-series model on plain numbers (models/forecasting/series_model.h)

enum class ModelFamily { Relational, Forecasting };

// How quorvant-cli runs a model.
enum class CliRun {
    PageGrids,   // its page's grids filled from the table files and pressed as a user would (cli_run)
    OneSeries,   // one series through its SeriesModelDef: report, --check, --json, --batch (series_cli)
    WholeTable,  // a whole table through its AnalysisDef: report or --json (analysis_command)
};

// What the chart window draws for the model's result. ClassBars (stacked bars
// of each object's share of every class) is drawn by its analysis's window only.
enum class ChartKind { Forecast, DegreeBars, HeatMaps, ClassBars };

// The command-line options a model takes, one bit each (--json is every model's).
enum ModelOption : unsigned {
    kOptionRho = 1u << 0,       // --rho TEXT, the rho edit
    kOptionCount = 1u << 1,     // --count TEXT, the forecast-count edit
    kOptionDetailed = 1u << 2,  // --detailed, the detailed compute button
    kOptionFill = 1u << 3,      // --fill, Yes to the fill question
    kOptionCheck = 1u << 4,     // --check, the accuracy checks
};
// A row run as one series (CliRun::OneSeries) takes the options of the
// single-series runs and its definition's shape option (cli/series_cli.cpp);
// its `options` stay 0.

// The options as given (texts as typed; empty when not given).
struct ModelOptions {
    std::string rho = "5";    // text typed into the rho edit
    std::string count = "1";  // text typed into the forecast-count edit
    bool detailed = false;
    bool fill = false;
};

// A model that fits one series given as numbers. Its messages go to `box`
// exactly as a page shows them.
class SeriesModel {
public:
    virtual ~SeriesModel() = default;
    // Fits series[0 ... n-1] (the values as read, none empty) and forecasts;
    // false after the message that stopped it. Keeps no report text.
    virtual bool Fit(const double* series, int n, const ModelOptions& options, IMessageBox& box,
                     ForecastResult& result) = 0;
    // The report of a successful Fit's result (CR LF line ends), without the
    // title line and end marker.
    virtual CString Report(const ForecastResult& result, const ModelOptions& options) = 0;
};

// One row of the registry, written with designated initialisers; a field
// left out keeps the default given here. A model with a window page is named
// by the page table (models/catalog/page_catalog.cpp), which alone knows
// where the page sits.
struct ModelEntry {
    const char* cliName = nullptr;   // the MODEL of quorvant-cli
    const wchar_t* title = nullptr;  // the report's title line (a page model: its tab title)
    ModelFamily family = ModelFamily::Forecasting;
    unsigned options = 0;  // ModelOption bits
    bool batch = false;    // --batch: one series a line
    ChartKind chart = ChartKind::Forecast;
    bool classRatio = false;               // the accuracy checks include the class-ratio test
    bool bList = false;                    // b is one value per driving series (a list in --json)
    const SequenceTexts* texts = nullptr;  // a series model: the reading's texts (too few values, a zero value)
    std::unique_ptr<SeriesModel> (*create)() = nullptr;  // a page's series model: its fit for --batch (null: none)
    const SeriesModelDef* series = nullptr;              // its fit on plain numbers, as compare runs it (null: none)
    CliRun cliRun = CliRun::PageGrids;                   // how quorvant-cli runs it
    const AnalysisDef* analysis = nullptr;               // a WholeTable model: its options, run and window entry
    // Its result tables, made from its typed result (unnumbered; TablesOf numbers them). Null: none.
    ResultTables (*tables)(const ModelEntry& row, const ResultView& result) = nullptr;

    bool Takes(unsigned option) const { return (options & option) != 0; }
    bool IsForecasting() const { return family == ModelFamily::Forecasting; }
};

// The result tables of `row`'s model for its `result`, numbered from 1: what
// every export of a run writes.
ResultTables TablesOf(const ModelEntry& row, const ResultView& result);

template <class Model>
std::unique_ptr<SeriesModel> MakeSeriesModel() {
    return std::make_unique<Model>();
}
