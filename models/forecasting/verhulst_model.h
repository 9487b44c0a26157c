// GUI-free logic of the grey Verhulst page: reads an S-shaped series taken as
// the accumulated sequence, fits a and b, reports and forecasts, and keeps
// the values the page's simple plot draws.
#pragma once

#include "model_result.h"
#include "sequence_page.h"
#include "winconst.h"

// The tab title, also the title line of the report.
inline constexpr const wchar_t* kVerhulstTitle = L"GM(Verhulst)模型";

class VerhulstModel : public SequencePageLogic {
public:
    VerhulstModel();
    // 1007 reads the series for the plot; the others as every one-row page.
    PageOutcome OnCommand(int buttonId, PageIo& io) override;

    // The series as last read: what the plot draws.
    PlotSeries PlotValues() const override { return {m_n, m_values}; }

private:
    // Button 1007: reads the series for the plot; Repaint when it was read.
    PageOutcome OnPlot(PageIo& io);
    // Steps after a successful reading; false when the calculation stopped.
    bool FitAndReport(PageIo& io) override;
};

// The Verhulst fit of the accumulated series x1[0 ... n-1] (n = 4 ... 15, every value positive): its report
// (CR LF line ends; nothing when `report` discards), its numbers in `result`
// and its forecasts. The forecast count is read from `countEdit` after the
// error table, as the page reads it; forecastCount keeps what was read. False
// after the message that stopped it.
bool FitVerhulst(const double* x, int n, IParamEdit& countEdit, IMessageBox& box, CString& report,
                 ForecastResult& result, int& forecastCount);
