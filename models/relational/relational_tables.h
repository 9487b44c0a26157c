// The result tables of the three relational pages: the grey relational
// degrees with their order, the absolute, relative and synthetic degrees,
// and the three matrices of the superiority analysis with their sums. What
// those rows' `tables` point at.
#pragma once

#include "model_registry.h"

ResultTables RelationalTables(const ModelEntry& row, const ResultView& result);
ResultTables IncidenceTables(const ModelEntry& row, const ResultView& result);
ResultTables SuperiorityTables(const ModelEntry& row, const ResultView& result);

// A number of a note line, as short as it reads back ("0.5", "0.25").
std::string NoteNumber(double value);
