// The result tables of a forecasting model: its error table (times 2 ... n,
// as the report's 检验误差 step gives it) and its accuracy checks with their
// grades. What every forecasting row's `tables` points at.
#pragma once

#include "model_registry.h"

// The tables of a ForecastResult (a page model's, or a single-series run's
// fit sample); none for another result.
ResultTables ForecastTables(const ModelEntry& row, const ResultView& result);
