// Result tables saved as an .xlsx workbook (libxlsxwriter): one sheet a
// table, its caption in the first row, bold headers between a thick and a
// thin rule, numbers as numbers with the chosen decimals as their format, a
// thick rule under the last row, the note below and column widths that fit.
// Builds without libxlsxwriter refuse with a message. Standard C++ only.
#pragma once

#include <span>
#include <string>

#include "result_table.h"

// Whether this build writes workbooks.
bool CanSaveTablesWorkbook();

// Saves `tables` at `path` (UTF-8): written beside it first and renamed over
// it, so the file is whole or left as it was. False with `error` (English,
// for the command line) when it cannot be written.
bool SaveTablesWorkbook(const std::string& path, std::span<const ResultTable> tables, int decimals, std::string& error);

// A sheet's name: "表N" and as much of the title as Excel's 31 characters
// take, without the characters a sheet name cannot hold; in English "Table N"
// and the title when the whole title fits.
std::string WorkbookSheetName(const ResultTable& table);
