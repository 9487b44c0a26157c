// Builds without libxlsxwriter save no workbooks: every save is refused
// with a message saying so.
#include "table_workbook.h"

bool CanSaveTablesWorkbook() { return false; }

bool SaveTablesWorkbook(const std::string&, std::span<const ResultTable>, int, std::string& error) {
    error = "workbooks (.xlsx) cannot be written by this build";
    return false;
}

std::string WorkbookSheetName(const ResultTable& table) {
    const ScopedLanguage language(table.language);
    return TableText(L"表") + std::to_string(table.number);
}
