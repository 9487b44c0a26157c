// Fuzzes the paste splitter against a plain model of it: lines end at CR LF,
// CR or LF (a final line break adds no row), fields at TAB; field (r, c)
// lands at (startCol + c, startRow + r) when inside the grid. The writes,
// their order and the returned block must match the model exactly.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "paste_text.h"

namespace {

using Write = std::tuple<int, int, std::wstring>;

std::vector<Write> Model(const std::wstring& text, int startCol, int startRow, int cols, int rows, PasteBlock& block) {
    block = PasteBlock{};
    block.firstCol = startCol;
    block.firstRow = startRow;
    std::vector<Write> writes;
    if (startCol < 0 || startRow < 0 || startCol >= cols || startRow >= rows) return writes;
    std::wstring body = text;
    if (body.size() >= 2 && body.compare(body.size() - 2, 2, L"\r\n") == 0) body.resize(body.size() - 2);
    else if (!body.empty() && (body.back() == L'\r' || body.back() == L'\n')) body.pop_back();

    std::vector<std::vector<std::wstring>> lines(1, std::vector<std::wstring>(1));
    for (std::size_t i = 0; i < body.size(); ++i) {
        const wchar_t c = body[i];
        if (c == L'\t') {
            lines.back().emplace_back();
        } else if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < body.size() && body[i + 1] == L'\n') ++i;
            lines.emplace_back(1);
        } else {
            lines.back().back() += c;
        }
    }
    for (std::size_t r = 0; r < lines.size(); ++r) {
        const int row = startRow + static_cast<int>(r);
        if (row >= rows) break;
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            const int col = startCol + static_cast<int>(c);
            if (col >= cols) break;
            writes.emplace_back(col, row, lines[r][c]);
            if (col > block.lastCol) block.lastCol = col;
            if (row > block.lastRow) block.lastRow = row;
        }
    }
    return writes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int cols = in.ConsumeIntegralInRange(-1, 24);
    const int rows = in.ConsumeIntegralInRange(-1, 24);
    const int startCol = in.ConsumeIntegralInRange(-2, 26);
    const int startRow = in.ConsumeIntegralInRange(-2, 26);
    // Bytes become characters; bytes 0 to 7 stand for separators and two
    // characters that are none, so mutations hit them often.
    std::wstring text;
    for (char c : in.ConsumeRemainingBytesAsString()) {
        const auto b = static_cast<unsigned char>(c);
        static const wchar_t kSpecial[] = {L'\t', L'\r', L'\n', L'\t', L'\r', L'\n', L'x', 0x3000};
        text += b < 8 ? kSpecial[b] : static_cast<wchar_t>(b);
    }

    std::vector<Write> got;
    const PasteBlock block = PasteText(
        text, startCol, startRow, cols, rows,
        [&got](int col, int row, std::wstring_view field) { got.emplace_back(col, row, std::wstring(field)); });
    PasteBlock want;
    const std::vector<Write> expected = Model(text, startCol, startRow, cols, rows, want);
    if (got != expected || block.firstCol != want.firstCol || block.firstRow != want.firstRow ||
        block.lastCol != want.lastCol || block.lastRow != want.lastRow ||
        // Empty() is only meaningful from a start cell the grid can have.
        (startCol >= 0 && startRow >= 0 && block.Empty() != expected.empty())) {
        std::fprintf(stderr, "PasteText differs from the model: %zu writes, expected %zu\n", got.size(),
                     expected.size());
        std::abort();
    }
    return 0;
}
