// The rule line and error table that close the fit of every forecasting model.
#include "forecast_report.h"

#include <cmath>
#include <string>

CString RuleLine() {
    CString line(std::wstring(106, L'-'));
    line += L"\r\n";
    return line;
}

void AppendErrorTable(CString& report, const double* actual, const double* simulated, int count) {
    if (report.Discards()) {
        // Nothing is written; a number that would print as inf or nan still counts.
        for (int k = 1; k < count; ++k) {
            const double residual = actual[k] - simulated[k];
            if (!std::isfinite(actual[k]) || !std::isfinite(simulated[k]) || !std::isfinite(residual) ||
                !std::isfinite(std::fabs(residual) / actual[k] * 100))
                CountNonFiniteFormat();
        }
        return;
    }
    report += RuleLine();
    report.AppendFormat(L"%-6s\t%-13s\t%-13s\t%-13s\t%-14s  \r\n", Tr(L"序号"), Tr(L"实际数据"), Tr(L"模拟数据"),
                        Tr(L"残差"), Tr(L"相对误差"));
    report += RuleLine();
    for (int k = 1; k < count; ++k) {
        const double residual = actual[k] - simulated[k];
        report.AppendFormat(L"%-6d\t%-13lf\t%-13lf\t%-13lf\t%-13.4lf %%  \r\n", k + 1, actual[k], simulated[k],
                            residual, std::fabs(residual) / actual[k] * 100);
    }
    report += RuleLine();
}
