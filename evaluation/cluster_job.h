// One computation of the 灰色聚类评估 window, run off the window's thread:
// the objects table, the class table and the weights as typed in, both tables
// read, the analysis and its report. A cancelled job stops between its steps
// and shows nothing. Standard C++ only.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "catalogue.h"
#include "cluster_analysis.h"

struct ClusterJob {
    // Input.
    std::wstring tableText;      // tab between cells, LF between rows
    std::wstring functionsText;  // one row per class: its name, then the points of each indicator
    bool labels = false;
    bool fixed = false;
    std::wstring weights;  // fixed weights: numbers separated by commas
    bool fullReport = false;
    Language language = Language::Chinese;  // of the message and the report: the thread running it sets it
    std::atomic<bool> cancelled{false};

    // Output.
    std::wstring message;  // non-empty when nothing was computed
    std::shared_ptr<cluster::Result> result;
    std::shared_ptr<cluster::Functions> functions;
    std::wstring report;  // composed, CR LF line ends

    void Run();
    // A job with the same input, written in `in`.
    std::shared_ptr<ClusterJob> Again(Language in) const;
};
