// Fuzzes the workbook reader twice over: the whole input as an .xlsx file
// (zip container included), and the input cut at "\n--\n" lines into the
// XML parts of a package (package relations, workbook, its relations, shared
// strings, first sheet), so that the XML reading is reached directly.
#include <cstdlib>
#include <map>
#include <string>

#include "table_file.h"
#include "workbook_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TableFile file = ParseTableBytes(std::string("PK\x03\x04", 4) + bytes, "f.xlsx");
    if (file.problem != TableFileProblem::None && !file.cells.empty()) std::abort();

    static const char* const kNames[] = {"_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                                         "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};
    std::map<std::string, std::string> parts;
    std::size_t start = 0;
    for (const char* name : kNames) {
        const std::size_t cut = bytes.find("\n--\n", start);
        parts[name] = bytes.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        if (cut == std::string::npos) break;
        start = cut + 4;
    }
    WorkbookCells cells;
    std::string detail;
    const TableFileProblem problem = ReadWorkbookParts(
        [&parts](const std::string& name, std::string& content, std::string&) {
            const auto found = parts.find(name);
            if (found == parts.end()) return TableFileProblem::NotWorkbook;
            content = found->second;
            return TableFileProblem::None;
        },
        cells, detail);
    if (problem != TableFileProblem::None && problem != TableFileProblem::Corrupt &&
        problem != TableFileProblem::NotWorkbook)
        std::abort();
    for (const auto& row : cells)
        if (row.size() > 16384) std::abort();
    return 0;
}
