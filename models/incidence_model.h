// GUI-free logic of the absolute, relative and synthetic degree page
// (灰关联定理2): reads rho and a table of one reference and up to 19
// comparison sequences, and writes the absolute degree, the relative degree,
// their rho-weighted synthesis and the ranking of the comparison sequences.
#pragma once

#include "page_model.h"
#include "relational_common.h"

class IncidenceModel : public PageModel {
public:
    IncidenceModel();
    int PageIndex() const override { return 1; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;

    // Compute button: true when the report is complete (then handed over);
    // on any failure the report text is emptied.
    bool OnCompute(PageIo& io);
    // Clear button: rho back to 5, all cells and table elements emptied.
    void OnClear(PageIo& io);

    bool ReadRho(PageIo& io);
    // The matrix reading of the whole 20 x 9 grid plus the two-row and
    // two-column minimums.
    bool ReadTable(PageIo& io);
    // The calculation and its report lines; leaves m_table unchanged.
    bool ComputeReport(PageIo& io);

    double m_table[relational::kRows][relational::kCols];
    double m_rho = 0.0;
    int m_rows = 0;
    int m_cols = 0;
};
