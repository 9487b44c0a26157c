// GUI-free logic of the absolute, relative and synthetic degree page
// (灰关联定理2): reads rho and a table of one reference and up to 19
// comparison sequences, and writes the absolute degree, the relative degree,
// their rho-weighted synthesis and the ranking of the comparison sequences.
#pragma once

#include "model_result.h"
#include "relational_common.h"

// The tab title, also the title line of the report.
inline constexpr const wchar_t* kIncidenceTitle = L"灰关联定理2";

class IncidenceModel : public RelationalPageLogic {
public:
    ResultView Result() const override { return &m_result; }

private:
    IncidenceResult m_result;  // the numbers of the last run that handed over
    // The grid reading plus the two-row and two-column minimums.
    bool ReadTable(PageIo& io) override;
    // The calculation and its report lines; leaves m_table unchanged.
    bool ComputeReport(PageIo& io) override;
};
