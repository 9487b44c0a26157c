// The windows of the whole-table analyses, one entry each keyed by the
// analysis its registry row points at: registered as companion windows (the
// 工具 menu) with the analysis's menu text, in the registry's order.
#pragma once

void RegisterAnalysisWindows();
