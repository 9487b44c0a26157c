// The result table of a comparison of the single-series models: every model
// listed with its rank, its fit and hold-out errors (and rolling error when
// ranked by it), the failed ones after the ranked. The 模型比较 window and
// `quorvant-cli compare` export it.
#pragma once

#include "model_compare.h"
#include "result_table.h"

// The ranking table of `result`, numbered from 1.
ResultTables CompareTables(const CompareResult& result);
