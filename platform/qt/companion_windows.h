// The companion windows that the menu bar's 工具 menu offers (and the
// grids' paste notice, for long series): one entry per window, registered
// at start-up, so that a new window is one more entry.
#pragma once

#include <functional>
#include <vector>

#include <QKeySequence>
#include <QString>

class QWidget;

// What a companion window starts with: the page it was opened from and that
// page's table (cells by TAB, rows by LF), or the longer series a paste
// could not keep.
struct CompanionSeed {
    int pageIndex = -1;
    QString table;
};

struct CompanionWindow {
    QString title;          // menu text, e.g. "图表与检验…"
    QKeySequence shortcut;  // empty: none
    // Opens (or raises) the window; `from` is the widget it was asked from.
    std::function<void(QWidget* from, const CompanionSeed& seed)> open;
    // Whether it can be opened now (null: always).
    std::function<bool()> available;
    // Takes series longer than a page's grid (offered by the paste notice).
    bool takesLongSeries = false;
};

// The registered windows, in menu order.
const std::vector<CompanionWindow>& CompanionWindows();
void RegisterCompanionWindow(CompanionWindow window);
// Removes every entry (tests).
void ClearCompanionWindows();
// The first window that takes long series, or null.
const CompanionWindow* LongSeriesCompanion();
