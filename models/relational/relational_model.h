// GUI-free logic of the grey relational degree page (灰关联定理1): reads rho
// and a table of one reference and up to 19 comparison sequences, and writes
// the normalisation, differences, coefficients, degrees and ranking.
#pragma once

#include "model_result.h"
#include "relational_common.h"

// The tab title, also the title line of the report.
inline constexpr const wchar_t* kRelationalTitle = L"灰关联定理1";

class RelationalModel : public RelationalPageLogic {
public:
    ResultView Result() const override { return &m_result; }

private:
    RelationalResult m_result;  // the numbers of the last run that handed over
    // The grid reading plus the two-row minimum.
    bool ReadTable(PageIo& io) override;
    // The calculation and its report lines; transforms m_table in place.
    bool ComputeReport(PageIo& io) override;
};
