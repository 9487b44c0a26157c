// Click-to-results of every model page in the real window (offscreen): from
// the compute button's click until the results page is shown with the
// composed report and the window has been painted.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>

#include <cstdlib>

#include "bench_inputs.h"
#include "ctab6.h"
#include "dm_app_dlg.h"
#include "edit.h"
#include "page_catalog.h"
#include "paste_text.h"
#include "qt_model_page.h"

namespace {

CDMAppDlg* g_dlg = nullptr;

void ShowTab(int index) {
    g_dlg->Tabs().SetCurSel(index);
    g_dlg->Tabs().OnSelChange();
    QApplication::processEvents();
}

void Fill(grid_control& grid, const std::wstring& text) {
    grid.ClearAllCells();
    PasteText(text, 0, 0, grid.GetNumberCols(), grid.GetNumberRows(),
              [&grid](int col, int row, std::wstring_view field) { grid.SetCellText(col, row, CString(field)); });
}

void BM_ClickToResults(benchmark::State& state, const PageInput* input) {
    QtModelPage* page = g_dlg->Tabs().GetModelPage(PageOf(input->model)->index);
    CTab6* results = g_dlg->Tabs().GetResultsPage();
    auto* button = page ? qobject_cast<QAbstractButton*>(page->GetDlgItem(input->button)) : nullptr;
    if (!button || !results) {
        state.SkipWithError("the page or its button is missing");
        return;
    }
    Fill(page->Grid(), input->grids[0]);
    if (input->grids.size() > 1 && page->Grid2()) Fill(*page->Grid2(), input->grids[1]);
    if (!input->edit.empty() && page->ParamEdit()) page->ParamEdit()->SetText(CString(input->edit));
    const QString title = QString::fromWCharArray(PageTitle(PageOf(input->model)->index));

    for (auto _ : state) {
        state.PauseTiming();
        results->SetResultText(QString());
        ShowTab(PageOf(input->model)->index);
        state.ResumeTiming();

        button->click();
        QApplication::processEvents();
        g_dlg->repaint();

        if (!results->isVisible() || !results->ResultText().startsWith(title)) {
            state.SkipWithError("the results page did not show the report");
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    CDMAppDlg dlg;
    dlg.OnInitDialog();
    dlg.show();
    QApplication::processEvents();
    g_dlg = &dlg;

    for (const PageInput& input : LargestInputs())
        benchmark::RegisterBenchmark((std::string("BM_ClickToResults/") + input.name).c_str(), BM_ClickToResults,
                                     &input)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_dlg = nullptr;
    return 0;
}
