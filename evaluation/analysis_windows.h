// The windows of the whole-table analyses, one entry each keyed by the
// analysis its registry row points at: registered as companion windows (the
// 工具 menu) with the analysis's menu text, in the registry's order; the same
// entries for a context menu (the results page's) and as buttons in an
// analysis window that open the other analyses with its table.
#pragma once

#include <functional>

#include <QString>

class QBoxLayout;
class QMenu;
class QWidget;
struct AnalysisDef;

void RegisterAnalysisWindows();

// One entry per analysis window, each opening the window of `anchor`'s main window.
void AddAnalysisEntries(QMenu* menu, QWidget* anchor);

// A button per analysis window but `own`'s, opening it seeded with `table()`.
void AddAnalysisButtons(QBoxLayout* row, QWidget* from, const AnalysisDef* own, std::function<QString()> table);
