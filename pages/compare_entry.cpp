// The entries that open the comparison window (see compare_entry.h).
#include "compare_entry.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "charts_window.h"
#include "compare_window.h"
#include "ctab6.h"
#include "qt_model_page.h"
#include "qt_string.h"
#include "report_snapshot.h"
#include "ui_text.h"

namespace {

// The actual values of a forecasting report.
std::vector<double> ReportSeries(const ReportSnapshot& snapshot) {
    const auto* forecast = std::get_if<ForecastResult>(&snapshot.result);
    return forecast ? forecast->actual : std::vector<double>();
}

// Opens the window, seeded with `series` when it has values.
void OpenSeeded(QWidget* owner, const std::vector<double>& series) {
    CompareWindow* window = OpenCompareWindow(owner);
    if (!series.empty()) window->SetSeries(series);
}

const char* const kCompareEntry = "模型比较…";

}  // namespace

QString CompareEntryText() { return UiText(kCompareEntry); }

QStringList GridSeries(QtModelPage* page) {
    grid_control& grid = page->Grid();
    QStringList cells;
    int last = -1;
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
        cells << ToQString(grid.GetCellText(0, col)).trimmed();
        if (!cells.back().isEmpty()) last = col;
    }
    return cells.mid(0, last + 1);
}

void InstallGridCompareEntry(QtModelPage* page) {
    page->Grid().AddExtraCommand(QString::fromUtf8(kCompareEntry),
                                 [page] { OpenCompareWindow(page, GridSeries(page)); });
}

void AddCompareEntry(QMenu* menu, CTab6* page) {
    QAction* action = menu->addAction(CompareEntryText());
    const ReportSnapshot* snapshot = page->LastSnapshot();
    const std::vector<double> series = snapshot ? ReportSeries(*snapshot) : std::vector<double>();
    QObject::connect(action, &QAction::triggered, page, [page, series] { OpenSeeded(page, series); });
}

void AddCompareButton(ChartsWindow* window) {
    QPushButton* button = window->AddButton(QString::fromUtf8(kCompareEntry));
    QObject::connect(button, &QPushButton::clicked, window,
                     [window] { OpenSeeded(window->parentWidget(), ReportSeries(window->Snapshot())); });
}
