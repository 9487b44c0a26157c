// The cells of the first worksheet of an .xlsx workbook. The zip container is
// opened by ReadWorkbook (minizip); the XML parts are read by
// ReadWorkbookParts (pugixml), which the fuzzers also drive directly.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "table_file.h"

using WorkbookCells = std::vector<std::vector<std::string>>;

// Fetches one part of the package by name ("xl/workbook.xml"): None with the
// content, NotWorkbook when there is no such part, or another problem.
using WorkbookPartReader =
    std::function<TableFileProblem(const std::string& name, std::string& content, std::string& detail)>;

TableFileProblem ReadWorkbookParts(const WorkbookPartReader& part, WorkbookCells& cells, std::string& detail);

// Reads a whole .xlsx file held in memory.
TableFileProblem ReadWorkbook(std::string_view zipBytes, WorkbookCells& cells, std::string& detail);

// The shortest decimal text that reads back to the same double ("0.1", "1e-07").
std::string ShortestNumberText(double value);
