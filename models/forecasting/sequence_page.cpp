// The shared shell of the one-row forecasting pages (see sequence_page.h).
#include "sequence_page.h"

#include "grey_core.h"
#include "model_messages.h"
#include "winconst.h"

SequencePageLogic::SequencePageLogic(const SequenceTexts& texts, TrText opening, int forecastCount, Plot plot)
    : m_forecastCount(forecastCount), m_texts(texts), m_opening(opening), m_plot(plot) {
    for (double& v : m_values) v = EMPTY_MARKER;
}

PageOutcome SequencePageLogic::OnCommand(int buttonId, PageIo& io) {
    switch (buttonId) {
    case IDC_COMPUTE: return OnCompute(io);
    case IDC_CLEAR: return OnClear(io);
    default: return PageOutcome::Nothing;
    }
}

bool SequencePageLogic::ReadSequence(PageIo& io) {
    return ::ReadSequence(*io.grid, *io.box, m_report, m_values, m_n, m_texts);
}

PageOutcome SequencePageLogic::OnCompute(PageIo& io) {
    if (!io.grid || !io.box || !io.edit) return PageOutcome::Nothing;
    m_report.Empty();
    m_report += m_opening;
    const bool read = ReadSequence(io);
    DrawPlot(io);
    if (!read || !FitAndReport(io)) return PageOutcome::Nothing;
    DrawPlot(io);
    return PageOutcome::HandOver;
}

PageOutcome SequencePageLogic::OnClear(PageIo& io) {
    if (io.edit) io.edit->SetText(L"1");
    m_forecastCount = 1;
    if (m_plot == Plot::Drawn) m_n = 0;
    for (int col = 0; col < kSequenceLength; ++col) {
        if (io.grid) {
            io.grid->SetCellText(col, 0, L"");
            io.grid->RedrawCell(col, 0);
        }
        m_values[col] = EMPTY_MARKER;
    }
    return m_plot == Plot::Drawn ? PageOutcome::Repaint : PageOutcome::Nothing;
}

bool AcceptCoefficients(IMessageBox& box, double a, double b, bool aDivides) {
    if (BelowTolerance(b)) {
        ShowError(box, kZeroB);
        return false;
    }
    // u = b / a needs a non-zero a (a constant series fits a = 0).
    if (aDivides && BelowTolerance(a)) {
        ShowError(box, kZeroA);
        return false;
    }
    return true;
}
