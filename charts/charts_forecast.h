// The views of a forecasting report (GM(1,1), GM(1,N), Verhulst): actual,
// fitted and forecast values over k, the residual bars, the checks table and
// the numbers as tab-separated text.
#pragma once

#include <QString>

#include "accuracy_checks.h"
#include "model_result.h"

class QTableWidget;
class QWidget;

// The upper chart (actual with markers, fitted, dashed forecasts continuing
// from the last fitted point, x = 1 ... n+m) above the residual bars.
QWidget* BuildForecastCharts(const ForecastResult& result, const AccuracyChecks& checks);
// The checks as rows of criterion, figure and grade with its meaning.
QTableWidget* BuildChecksTable(const AccuracyChecks& checks);
// k, actual, fitted, residual, relative error (%) for k = 1 ... n, then the
// forecasts in the last column, one row per k.
QString ForecastDataText(const ForecastResult& result, const AccuracyChecks& checks);
