// One computation of the 关联分析 window, run off the window's thread: the
// table text and the choices as typed in, the table read, the lists
// resolved, the analysis and its report. Standard C++ only.
#pragma once

#include <memory>
#include <string>

#include "gra_analysis.h"

struct GraJob {
    // Input.
    std::wstring tableText;  // tab between cells, LF between rows
    bool labels = false;
    gra::Options options;    // everything but cost, reference and weights
    std::wstring cost;       // "2,3" or indicator names; empty = none
    std::wstring reference;  // "1", a sequence name, or "理想序列"
    std::wstring weights;    // "equal", "entropy" or a list of numbers
    int reportRows = 200;    // sequences listed per report section

    // Output.
    std::wstring message;  // non-empty when nothing was computed
    std::shared_ptr<gra::Result> result;
    std::wstring report;  // composed, CR LF line ends

    void Run();
};
