// One computation of the 关联分析 window, run off the window's thread: the
// table text and the choices as typed in, the table read, the lists
// resolved, the analysis and its report. Running it leaves the input as it
// was, so the same input can be run again. Standard C++ only.
#pragma once

#include <memory>
#include <string>

#include "catalogue.h"
#include "gra_analysis.h"

struct GraJob {
    // Input.
    std::wstring tableText;  // tab between cells, LF between rows
    bool labels = false;
    gra::Options options;                   // everything but cost, reference and weights
    std::wstring cost;                      // "2,3" or indicator names; empty = none
    bool idealReference = false;            // the ideal sequence is the reference
    std::wstring reference;                 // else "1" or a sequence name; empty = the ideal sequence
    std::wstring weights;                   // "equal", "entropy" or a list of numbers
    int reportRows = 200;                   // sequences listed per report section
    Language language = Language::Chinese;  // of the message and the report: the thread running it sets it

    // Output.
    std::wstring message;  // non-empty when nothing was computed
    std::shared_ptr<gra::Result> result;
    std::wstring report;  // composed, CR LF line ends

    void Run();
    // A job with the same input, written in `in`.
    std::shared_ptr<GraJob> Again(Language in) const;
};
