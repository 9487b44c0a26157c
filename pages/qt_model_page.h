// The frame shared by the six model pages: the page's model, its grid(s) and
// parameter edit, and the routing of every button press through the model.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QRect>

#include "dialog.h"
#include "grid_control.h"
#include "memory_table.h"
#include "page_catalog.h"
#include "page_logic.h"
#include "report_snapshot.h"

class CEdit;

class QtModelPage : public CDialog {
public:
    // The page of the page table that runs the model `model` (its
    // quorvant-cli name), built from its dialog template.
    explicit QtModelPage(const char* model);
    ~QtModelPage() override;

    int PageIndex() const { return m_page.index; }
    PageLogic* Model() const { return m_model.get(); }
    // The report text of the page's model (empty without a model).
    const CString& Report() const;
    // Empties the report (another page handed over).
    void ClearReport();
    // The values the page's plot draws.
    PlotSeries PlotValues() const { return m_model ? m_model->PlotValues() : PlotSeries{}; }
    // A copy of the numbers of the page's last handed-over report.
    ReportSnapshot ResultSnapshot() const { return m_model ? TakeReportSnapshot(*m_model) : ReportSnapshot{}; }
    // Puts another model behind the page (tests drive the frame with it).
    void ReplaceModel(std::unique_ptr<PageLogic> model) { m_model = std::move(model); }
    grid_control& Grid() { return m_grid; }
    grid_control* Grid2() { return m_hasGrid2 ? &m_grid2 : nullptr; }
    // The parameter edit 1002, or null on a page without one.
    CEdit* ParamEdit() const;

    // Runs button `id` as a click would.
    void OnCommand(int id) override;
    // Runs the last press that handed over again, in the window's language:
    // the cell texts, parameter text and answers it was given, not what the
    // page holds now, and no question asked again. The new run's logic takes
    // the old one's place. False (nothing changed) without such a press or
    // when the report was emptied since.
    bool RerunInUiLanguage();

protected:
    // Creates grid 1004 at `rect` (page pixels) with the page's grid size.
    void CreateMainGrid(const QRect& rect);
    // Creates the second grid 1005 with the same size.
    void CreateSecondGrid(const QRect& rect);
    // Limits the parameter edit and gives it its default text, when the page has one.
    void InitParamEdit();
    // The grid rectangle 0, 1, page width, page height - bottomMargin.
    QRect FullWidthGridRect(int bottomMargin) const;
    // Draws the plot now (Verhulst page); the base draws nothing.
    virtual void DrawPlotNow() {}
    // On a larger page the grids take the extra room (two grids half each),
    // with their group boxes; what is below them follows the bottom edge, the
    // buttons also the right edge.
    void StretchControls() override;
    // The grid grows only in width (a one-row grid under other contents).
    void KeepGridHeight() { m_keepGridHeight = true; }

private:
    const PageEntry& m_page;
    std::unique_ptr<PageLogic> m_model;
    grid_control m_grid;
    grid_control m_grid2;
    bool m_hasGrid2 = false;
    bool m_keepGridHeight = false;
    // The inputs of the last press that handed over.
    struct RunInputs {
        int button = 0;
        MemoryTable grid{0, 0}, grid2{0, 0};
        CString param;
        std::vector<int> answers;  // the message boxes' answers, in order
    };
    std::optional<RunInputs> m_lastRun;
};
