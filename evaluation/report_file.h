// The reports of the analysis windows as text files: the name proposed for
// one and the file written as the results page writes its report.
#pragma once

#include <QString>

// "<title> <date time>.txt", the title being the report's first line
// (`fallback` when it has none), as the results page proposes it.
QString ProposedReportName(const QString& report, const QString& fallback);

// The report as UTF-8 with a byte-order mark and CR LF line ends, the file
// appearing only when complete. False with the reason in `error`.
bool WriteReportFile(const QString& path, const QString& report, QString& error);
