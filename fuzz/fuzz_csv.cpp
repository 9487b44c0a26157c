// Fuzzes the text and CSV reading: any bytes under a .csv name must give
// cells or a problem, never both; the cells' text must be valid UTF-8, and a
// decoded text must read the same whether or not it ends in a line break.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "csv_reader.h"
#include "table_file.h"
#include "text_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const TableFile csv = ParseTableBytes(bytes, "f.csv");
    const TableFile text = ParseTableBytes(bytes, "f.txt");
    if (csv.problem != text.problem) std::abort();
    if (csv.problem != TableFileProblem::None) {
        if (!csv.cells.empty() || csv.detail.empty()) std::abort();
        return 0;
    }
    if (csv.format == TableFormat::Workbook) return 0;
    const std::string paste = PasteTextOf(csv);
    if (!IsValidUtf8(paste) || !IsValidUtf8(text.text)) std::abort();
    for (const auto& row : csv.cells)
        if (!row.empty() && row.back().empty()) std::abort();  // rows end at their last non-empty cell
    // A closing line break adds no row (outside an open quote).
    if (!text.text.empty() && text.text.back() != '\n' && text.text.back() != '\r' &&
        text.text.find('"') == std::string::npos && text.text.rfind("sep=", 0) != 0) {
        // The reader keeps the cells of the default region only, so the
        // second reading keeps the same.
        const TableRegion region;
        if (ReadCsv(text.text + "\n", region.rows, region.cols) != csv.cells) std::abort();
    }
    return 0;
}
