// Offscreen pictures of the main window: the first page, and the results page
// after a GM(1,1) calculation of a small sample series.
#pragma once

#include <QString>

// Writes screenshot-main.png and screenshot-results.png into `dir`, with
// allPages also page-0.png ... page-7.png; false on failure.
bool WriteScreenshots(const QString& dir, bool allPages);
