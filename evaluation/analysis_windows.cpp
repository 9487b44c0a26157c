// The whole-table analyses' windows (see analysis_windows.h).
#include "analysis_windows.h"

#include <utility>

#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

#include "cluster_run.h"
#include "cluster_window.h"
#include "companion_windows.h"
#include "gra_run.h"
#include "gra_window.h"
#include "model_list.h"
#include "ui_text.h"

namespace {

struct AnalysisWindow {
    const AnalysisDef* analysis = nullptr;
    void (*open)(QWidget* from, const CompanionSeed& seed) = nullptr;
};

const AnalysisWindow kWindows[] = {
    {.analysis = &gra::kAnalysis,
     .open = [](QWidget* from, const CompanionSeed& seed) { OpenGraWindow(from, seed.table); }},
    {.analysis = &cluster::kAnalysis,
     .open = [](QWidget* from, const CompanionSeed& seed) { OpenClusterWindow(from, seed.table); }},
};

// Calls `use` with the menu text and the window of every analysis row that has one, in the registry's order.
template <class Use>
void ForEachWindow(Use use) {
    for (const ModelEntry* row : AllModels()) {
        if (!row->analysis || !row->analysis->windowEntry) continue;
        for (const AnalysisWindow& window : kWindows)
            if (window.analysis == row->analysis) use(QString::fromWCharArray(row->analysis->windowEntry), window);
    }
}

}  // namespace

void RegisterAnalysisWindows() {
    ForEachWindow([](const QString& title, const AnalysisWindow& window) {
        CompanionWindow entry;
        entry.title = title;
        entry.open = window.open;
        RegisterCompanionWindow(std::move(entry));
    });
}

void AddAnalysisEntries(QMenu* menu, QWidget* anchor) {
    ForEachWindow([menu, anchor](const QString& title, const AnalysisWindow& window) {
        QAction* action = menu->addAction(QString());
        SetUiText(action, title);
        QObject::connect(action, &QAction::triggered, anchor, [anchor, open = window.open] { open(anchor, {}); });
    });
}

void AddAnalysisButtons(QBoxLayout* row, QWidget* from, const AnalysisDef* own, std::function<QString()> table) {
    ForEachWindow([&](const QString& title, const AnalysisWindow& window) {
        if (window.analysis == own) return;
        auto* button = new QPushButton(from);
        SetUiText(button, title);
        QObject::connect(button, &QPushButton::clicked, from, [from, table, open = window.open] {
            CompanionSeed seed;
            seed.table = table();
            open(from, seed);
        });
        row->addWidget(button);
    });
}
