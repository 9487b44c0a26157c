// The views of a superiority report: the matrices ε, r and Q as heat-map
// tables with row and column sums, the quasi-preferred characteristic (the
// first mother sequence of the row-sum ranking) and factor (the first child
// sequence of the column-sum ranking) marked, and the numbers as text.
#pragma once

#include <QString>

#include "model_result.h"

class QTableWidget;
class QWidget;

QWidget* BuildSuperiorityTables(const SuperiorityResult& result);
// One heat-map table: rows Y(i) and 列和, columns X(j) and 行和.
QTableWidget* BuildMatrixTable(const SuperiorityMatrix& matrix);
// Each matrix as a titled block of tab-separated rows with its sums.
QString SuperiorityDataText(const SuperiorityResult& result);
