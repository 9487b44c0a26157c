// GUI-free logic of the grey relational degree page (灰关联定理1): reads rho
// and a table of one reference and up to 19 comparison sequences, and writes
// the normalisation, differences, coefficients, degrees and ranking.
#pragma once

#include "page_model.h"
#include "relational_common.h"

class RelationalModel : public PageModel {
public:
    RelationalModel();
    int PageIndex() const override { return 0; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;

    // Compute button: true when the report is complete (then handed over);
    // on any failure the report text is emptied.
    bool OnCompute(PageIo& io);
    // Clear button: rho back to 5, all cells and table elements emptied.
    void OnClear(PageIo& io);

    bool ReadRho(PageIo& io);
    // The matrix reading of the whole 20 x 9 grid plus the two-row minimum.
    bool ReadTable(PageIo& io);
    // The calculation and its report lines; transforms m_table in place.
    bool ComputeReport(PageIo& io);

    double m_table[relational::kRows][relational::kCols];
    double m_rho = 0.0;
    int m_rows = 0;
    int m_cols = 0;
};
