// The grey relational analysis as its registry row runs it: the options of
// `quorvant-cli gra`, the run from their values and a table text, and the
// fields of its result. Standard C++ only.
#pragma once

#include "analysis.h"

namespace gra {

// What the row `gra` points at.
extern const AnalysisDef kAnalysis;

}  // namespace gra
