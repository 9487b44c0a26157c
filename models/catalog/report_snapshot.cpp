// Copying a page model's last result into a report snapshot.
#include "report_snapshot.h"

#include "page_catalog.h"
#include "page_logic.h"

ReportSnapshot TakeReportSnapshot(const PageLogic& page) {
    ReportSnapshot snapshot;
    snapshot.pageIndex = page.PageIndex();
    const ResultView view = page.Result();
    snapshot.result = CopyResult(view);
    const ModelEntry* model = FindModelOfPage(page.PageIndex());
    if (const ForecastResult* forecast = AsForecast(view); forecast && model)
        snapshot.checks = ComputeAccuracyChecks(forecast->actual, forecast->fitted, model->classRatio);
    return snapshot;
}
