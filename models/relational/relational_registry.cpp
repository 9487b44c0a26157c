// The relational models: the three relational pages and the grey relational
// analysis for evaluations (gra, no page: quorvant-cli and the 关联分析
// window, with options of its own). They read tables, not series, so none of
// them runs in a batch or has a numbers-first fit.
#include "relational_registry.h"

#include "incidence_model.h"
#include "relational_model.h"
#include "superiority_model.h"

namespace {

const ModelEntry kRelationalModels[] = {
    {"relational", kRelationalTitle, ModelFamily::Relational, kOptionRho | kOptionFill, false, ChartKind::DegreeBars,
     false, false, RelationalModel::kPage, nullptr, nullptr, nullptr, CliRun::PageGrids, nullptr},
    {"incidence", kIncidenceTitle, ModelFamily::Relational, kOptionRho | kOptionFill, false, ChartKind::DegreeBars,
     false, false, IncidenceModel::kPage, nullptr, nullptr, nullptr, CliRun::PageGrids, nullptr},
    {"superiority", kSuperiorityTitle, ModelFamily::Relational, kOptionRho | kOptionFill | kOptionDetailed, false,
     ChartKind::HeatMaps, false, false, SuperiorityModel::kPage, nullptr, nullptr, nullptr, CliRun::PageGrids, nullptr},
    {"gra", L"灰色关联分析", ModelFamily::Relational, 0, false, ChartKind::DegreeBars, false, false, -1, nullptr,
     nullptr, nullptr, CliRun::WholeTable,
     "--orientation --normalize --along --cost --reference --rho --weights --labels --json"},
};

}  // namespace

std::span<const ModelEntry> RelationalModels() { return kRelationalModels; }
