// The single-series models as rows of the registry: their fit behind the
// registry's SeriesModel interface (options as typed, messages through a box).
#pragma once

#include <memory>

#include "model_registry.h"
#include "series_model.h"

// The fit of `model`; its options are the texts of --count, --holdout,
// --power, --order and --window.
std::unique_ptr<SeriesModel> CreateRegistrySeriesModel(const SeriesModelDef& model);

// The factory a registry row names: MakeRegistrySeriesModel<&kDgm11Series>.
template <const SeriesModelDef* model>
std::unique_ptr<SeriesModel> MakeRegistrySeriesModel() {
    return CreateRegistrySeriesModel(*model);
}
