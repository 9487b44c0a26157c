// Saving the report of the results page to a text file (the page's
// "保存报告…" action, Ctrl+S).
#pragma once

#include <QString>

#include "report_file.h"  // WriteReportFile, shared with the analysis windows

class CTab6;

// "<title> <date time>.txt", the title being the report's first line.
QString ProposedReportName(const QString& report);
// Asks for a file name and saves the page's report; a failure shows a message.
void SaveReport(CTab6* page);
