// A copy of the numbers behind one handed-over report, taken when the page
// hands it over: what the chart window shows, unaffected by later runs.
#pragma once

#include <optional>
#include <string>

#include "accuracy_checks.h"
#include "model_result.h"

class PageLogic;

struct ReportSnapshot {
    int pageIndex = -1;  // the reporting page 0 ... 5; -1: no report yet
    ResultCopy result;
    std::optional<AccuracyChecks> checks;  // the forecasting pages only
    std::wstring report;                   // the report as the results page shows it (set there)

    bool IsEmpty() const { return pageIndex < 0; }
};

// The last handed-over numbers of `page`, with the accuracy checks of a
// forecasting page (with the class-ratio test where its model row asks for it).
ReportSnapshot TakeReportSnapshot(const PageLogic& page);
