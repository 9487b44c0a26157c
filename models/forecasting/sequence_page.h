// The shared shell of the one-row forecasting pages (GM(1,1), grey Verhulst):
// the compute and clear buttons, the sequence reading of grid row 0 and the
// numbers kept between presses. Each model adds its fit.
#pragma once

#include "model_result.h"
#include "page_logic.h"
#include "table_reading.h"

class SequencePageLogic : public PageLogic {
public:
    ResultView Result() const override { return &m_result; }
    // 1001 compute, 1006 clear; other ids do nothing.
    PageOutcome OnCommand(int buttonId, PageIo& io) override;

    // The forecast count as the model's fit last kept it (1 after a clear).
    int ForecastCount() const { return m_forecastCount; }
    // The sequence found by the last reading: its length and the 15 cells
    // as converted (EMPTY_MARKER where empty).
    int SequenceLength() const { return m_n; }
    const double* Sequence() const { return m_values; }

protected:
    // Whether the page draws the series beside its grid.
    enum class Plot { None, Drawn };

    // `opening` starts the report before the reading echoes the values;
    // `forecastCount` is the count before any calculation. A page with a
    // plot draws it after the reading and after a complete fit, and its
    // clear forgets the series (the plot goes blank) and asks for a repaint;
    // a page without one keeps the length of the last reading on clear.
    SequencePageLogic(const SequenceTexts& texts, TrText opening, int forecastCount, Plot plot);

    // The model's fit of m_values[0 ... m_n-1] into m_report, m_result and
    // m_forecastCount; false after the message that stopped it.
    virtual bool FitAndReport(PageIo& io) = 0;
    // The sequence reading of grid row 0 into m_values and m_n.
    bool ReadSequence(PageIo& io);

    double m_values[kSequenceLength];
    int m_n = 0;
    int m_forecastCount;
    ForecastResult m_result;  // the numbers of the last run that handed over

private:
    // Button 1001: the whole calculation; HandOver only when the report is complete.
    PageOutcome OnCompute(PageIo& io);
    // Button 1006: empties the grid row and the stored values, resets the count edit to "1".
    PageOutcome OnClear(PageIo& io);
    void DrawPlot(PageIo& io) const {
        if (m_plot == Plot::Drawn && io.drawPlot) io.drawPlot();
    }

    const SequenceTexts& m_texts;
    TrText m_opening;  // looked up when a run writes it
    Plot m_plot;
};

// The least squares' b (and, where the model divides by it, a) as the one-row
// pages take them: false after the message when one is zero.
bool AcceptCoefficients(IMessageBox& box, double a, double b, bool aDivides);
