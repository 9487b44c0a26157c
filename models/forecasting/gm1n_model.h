// GUI-free logic of the GM(1,N) page: reading the 15 x 15 table, fitting
// the model and writing its step-by-step report.
#pragma once

#include "model_result.h"
#include "page_logic.h"

// The tab title, also the title line of the report.
inline constexpr const wchar_t* kGm1nTitle = L"GM(1,N)模型";

class Gm1nModel : public PageLogic {
public:
    static constexpr int kSize = 15;  // grid rows and columns

    Gm1nModel();
    ResultView Result() const override { return &m_result; }
    PageOutcome OnCommand(int buttonId, PageIo& io) override;

    // Reads and checks the grid into m_table, m_rows and m_cols and appends
    // the input echo; false after its message.
    bool ReadTable(ICells& grid, IMessageBox& box);

    int m_rows = 0;  // N: the sequence count
    int m_cols = 0;  // n: the element count of the first sequence
    double m_table[kSize][kSize];

private:
    ForecastResult m_result;  // the numbers of the last run that handed over
    // Button 1001: read, check, fit and report. HandOver when the report is
    // complete.
    PageOutcome OnCompute(ICells& grid, IMessageBox& box);
    // Button 1006: forget the counts, the report and every cell.
    void OnClear(ICells& grid);
    // Fits the model to the table that ReadTable accepted and appends the
    // calculation; false after its message.
    bool ComputeReport(IMessageBox& box);
    void AppendEcho(const ICells& grid);
};
