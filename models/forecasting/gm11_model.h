// GUI-free logic of the GM(1,1) page: reads a sequence of 4 to 15 values,
// fits the GM(1,1) model, writes the step-by-step report and forecasts.
#pragma once

#include "model_result.h"
#include "sequence_page.h"
#include "winconst.h"

// The tab title, also the title line of the report.
inline constexpr const wchar_t* kGm11Title = L"GM(1,1)模型";

class Gm11Model : public SequencePageLogic {
public:
    Gm11Model();

private:
    // Steps after the reading; false when the calculation stopped.
    bool FitAndReport(PageIo& io) override;
};

// The GM(1,1) fit of x0[0 ... n-1] (n = 4 ... 15, every value positive): its report
// (CR LF line ends; nothing when `report` discards), its numbers in `result`
// and its forecasts. The forecast count is read from `countEdit` after the
// error table, as the page reads it; forecastCount keeps what was read. False
// after the message that stopped it.
bool FitGm11(const double* x, int n, IParamEdit& countEdit, IMessageBox& box, CString& report, ForecastResult& result,
             int& forecastCount);
