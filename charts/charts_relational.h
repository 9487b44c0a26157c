// The views of the two relational reports: the degrees of 灰关联定理1 as
// horizontal bars and ε, r and θ of 灰关联定理2 as grouped bars, each in
// ranking order, with the numbers as tab-separated text.
#pragma once

#include <QString>

#include "model_result.h"

class QWidget;

QWidget* BuildRelationalChart(const RelationalResult& result);
QWidget* BuildIncidenceChart(const IncidenceResult& result);
// rank, sequence, degree(s), in ranking order.
QString RelationalDataText(const RelationalResult& result);
QString IncidenceDataText(const IncidenceResult& result);
