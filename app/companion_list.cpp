// The companion windows (see companion_list.h). Each window is one entry:
// its title, its shortcut and how it opens seeded with a page's table. The
// chart window is not listed here: the results page owns its action, which
// the 工具 menu shows first.
#include "companion_list.h"

#include "analysis_windows.h"
#include "companion_windows.h"
#include "compare_window.h"

namespace {

// The series in a seed table: its first row, or its first column when that
// row has one cell (a pasted column of values).
QStringList SeedSeries(const QString& table) {
    const QStringList rows = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (rows.isEmpty()) return {};
    const QStringList first = rows.front().split(QLatin1Char('\t'));
    if (first.size() > 1) return first;
    QStringList column;
    for (const QString& row : rows) column << row.section(QLatin1Char('\t'), 0, 0).trimmed();
    return column;
}

}  // namespace

void RegisterCompanionWindows() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The whole-table analyses' windows (关联分析, ...), each with its table.
    RegisterAnalysisWindows();
    // 模型比较: the forecasting models side by side on one series of any
    // length, so the paste notice offers it for what a grid could not keep.
    RegisterCompanionWindow(
        {QStringLiteral("模型比较…"),
         {},
         [](QWidget* from, const CompanionSeed& seed) { OpenCompareWindow(from, SeedSeries(seed.table)); },
         {},
         true});
}
