// Saving the report of the results page to a text file: the "保存报告…"
// entry of the page's context menu and Ctrl+S while the page has the focus.
#pragma once

#include <QString>

class CTab6;
class QMenu;
class QWidget;

// Adds the context menu and the Ctrl+S shortcut to the page's results edit.
void InstallReportSaving(CTab6* page);
// The results edit's context menu: the edit's own entries and "保存报告…".
QMenu* CreateResultsMenu(CTab6* page);

// "<title> <date time>.txt", the title being the report's first line.
QString ProposedReportName(const QString& report);
// Writes `report` atomically as UTF-8 with a byte-order mark and CR LF line
// ends; false with `error` set when it could not be written.
bool WriteReportFile(const QString& path, const QString& report, QString& error);
// Asks for a file name and saves the page's report; a failure shows a message.
void SaveReport(CTab6* page);
