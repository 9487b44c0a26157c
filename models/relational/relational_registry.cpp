// The relational models: the three relational pages and the whole-table
// analyses for evaluations without a page (gra and cluster: quorvant-cli and
// the 关联分析 and 灰色聚类评估 windows, their options in their definitions).
// They read tables, not series, so none of them runs in a batch or has a
// numbers-first fit.
#include "relational_registry.h"

#include "cluster_run.h"
#include "gra_run.h"
#include "incidence_model.h"
#include "relational_model.h"
#include "relational_tables.h"
#include "superiority_model.h"

namespace {

const ModelEntry kRelationalModels[] = {
    {.cliName = "relational",
     .title = kRelationalTitle,
     .family = ModelFamily::Relational,
     .options = kOptionRho | kOptionFill,
     .chart = ChartKind::DegreeBars,
     .tables = &RelationalTables},
    {.cliName = "incidence",
     .title = kIncidenceTitle,
     .family = ModelFamily::Relational,
     .options = kOptionRho | kOptionFill,
     .chart = ChartKind::DegreeBars,
     .tables = &IncidenceTables},
    {.cliName = "superiority",
     .title = kSuperiorityTitle,
     .family = ModelFamily::Relational,
     .options = kOptionRho | kOptionFill | kOptionDetailed,
     .chart = ChartKind::HeatMaps,
     .tables = &SuperiorityTables},
    {.cliName = "gra",
     .title = L"灰色关联分析",
     .family = ModelFamily::Relational,
     .chart = ChartKind::DegreeBars,
     .cliRun = CliRun::WholeTable,
     .analysis = &gra::kAnalysis,
     .tables = &AnalysisTables},
    {.cliName = "cluster",
     .title = L"灰色聚类评估",
     .family = ModelFamily::Relational,
     .chart = ChartKind::ClassBars,
     .cliRun = CliRun::WholeTable,
     .analysis = &cluster::kAnalysis,
     .tables = &AnalysisTables},
};

}  // namespace

std::span<const ModelEntry> RelationalModels() { return kRelationalModels; }
