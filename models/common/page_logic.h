// The GUI-free side of one model page: it owns the page's report text and
// cell table, and runs the page's buttons against the small interfaces.
// The Qt pages, the command-line tool and the tests all drive it.
#pragma once

#include <functional>
#include <memory>

#include "cstring.h"
#include "interfaces.h"
#include "model_result.h"

// What a button press asks of the page afterwards.
enum class PageOutcome {
    Nothing,   // stopped or finished without a hand-over
    HandOver,  // post WM_USER+1 with the page index to the tab control
    Repaint,   // invalidate the whole page (the Verhulst plot)
};

// The page's widgets as the model sees them. Absent widgets are null.
struct PageIo {
    ICells* grid = nullptr;      // grid 1004
    ICells* grid2 = nullptr;     // grid 1005 (superiority page: the child table)
    IParamEdit* edit = nullptr;  // edit 1002 (rho or forecast count; none on GM(1,N))
    IMessageBox* box = nullptr;  // message boxes owned by the page
    // Verhulst page: draw the plot now from the stored values and update the
    // window (DrawPlot + UpdateWindow). May be empty.
    std::function<void()> drawPlot;
};

// The values a page's simple plot draws: n values from `values` (null when none).
struct PlotSeries {
    int n = 0;
    const double* values = nullptr;
};

class PageLogic {
public:
    virtual ~PageLogic() = default;
    // The page's tab index, given by the page table's factory (-1 before).
    int PageIndex() const { return m_pageIndex; }
    void SetPageIndex(int pageIndex) { m_pageIndex = pageIndex; }
    // Runs the handler of push button `buttonId` (1001 compute, 1006 clear,
    // 1007 and 1008 where the page has them). Unknown ids do nothing.
    virtual PageOutcome OnCommand(int buttonId, PageIo& io) = 0;
    // What every front end calls for a button: OnCommand, except that a
    // hand-over whose report printed inf or nan becomes a failure (report
    // emptied, one error message, nothing handed over).
    PageOutcome Press(int buttonId, PageIo& io);
    // The numbers of the last run that handed over (nothing before one).
    virtual ResultView Result() const { return {}; }
    // The series the page's plot draws; only the Verhulst page has one.
    virtual PlotSeries PlotValues() const { return {}; }

    // The report text the tab control reads (and empties on other pages).
    const CString& Report() const { return m_report; }
    void ClearReport() { m_report.Empty(); }
    // Numbers only: the report keeps no text (the command line without --json, benchmarks).
    void SetReportDiscard(bool on) { m_report.SetDiscard(on); }

protected:
    CString m_report;

private:
    int m_pageIndex = -1;
    // Tests put a report in place without running a model.
    friend struct PageLogicTestAccess;
};
