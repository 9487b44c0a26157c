// The grey clustering evaluation as its registry row runs it: the options of
// `quorvant-cli cluster`, the run from their values and the two tables'
// texts, and the fields of its result. Standard C++ only.
#pragma once

#include "analysis.h"

namespace cluster {

// What the row `cluster` points at.
extern const AnalysisDef kAnalysis;

}  // namespace cluster
