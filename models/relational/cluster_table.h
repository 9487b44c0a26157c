// Reading grey clustering's inputs from paste text (tab between cells, a line
// break between rows): the objects table as the relational analysis reads
// its table, and the functions table, one row per grey class: its name, then
// one cell of turning points "x1,x2,x3,x4" per indicator.
#pragma once

#include <string>

#include "cluster_analysis.h"

namespace cluster {

// The objects x indicators table (see gra::ParseTable).
bool ParseTable(const std::wstring& text, bool labels, Table& table, std::wstring& message);

// One cell of turning points: four items separated by commas, each a number
// or "-" for an absent point, square brackets around them allowed. The kind
// follows from the points given. False with `why` (the end of a sentence
// naming the class and indicator) when the cell is not a function.
bool ParsePoints(const std::wstring& cell, Function& f, std::wstring& why);

// Fills `functions` from `text` for the indicators of `table` (their count
// and names). Empty rows are skipped. False with `message` naming the class
// and indicator when a row has another number of cells or a cell is not a
// function; more than kMaxClasses rows are refused.
bool ParseFunctions(const std::wstring& text, const Table& table, Functions& functions, std::wstring& message);

}  // namespace cluster
