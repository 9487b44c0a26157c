// The whole-table analyses' windows (see analysis_windows.h).
#include "analysis_windows.h"

#include <utility>

#include "companion_windows.h"
#include "gra_run.h"
#include "gra_window.h"
#include "model_list.h"

namespace {

struct AnalysisWindow {
    const AnalysisDef* analysis = nullptr;
    void (*open)(QWidget* from, const CompanionSeed& seed) = nullptr;
};

const AnalysisWindow kWindows[] = {
    {.analysis = &gra::kAnalysis,
     .open = [](QWidget* from, const CompanionSeed& seed) { OpenGraWindow(from, seed.table); }},
};

}  // namespace

void RegisterAnalysisWindows() {
    for (const ModelEntry* row : AllModels()) {
        if (!row->analysis || !row->analysis->windowEntry) continue;
        for (const AnalysisWindow& window : kWindows) {
            if (window.analysis != row->analysis) continue;
            CompanionWindow entry;
            entry.title = QString::fromWCharArray(row->analysis->windowEntry);
            entry.open = window.open;
            RegisterCompanionWindow(std::move(entry));
        }
    }
}
