// Clipboard text to grid cells (see paste_text.h).
#include "paste_text.h"

#include "catalogue.h"
#include "cstring.h"

bool IsPasteBlank(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x85:
    case 0xA0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;
    }
}

std::wstring PasteOverflowText(const PasteOverflow& overflow) {
    CString text;
    text.Format(Tr(L"粘贴的 %d 个数值中有 %d 个超出表格，未放入；计算只用表格中的数据。"),
                overflow.kept + overflow.dropped, overflow.dropped);
    return text.str();
}

PasteBlock PasteText(std::wstring_view text, int startCol, int startRow, int cols, int rows,
                     const std::function<void(int, int, std::wstring_view)>& setCell) {
    PasteBlock block;
    block.firstCol = startCol;
    block.firstRow = startRow;
    if (startCol < 0 || startRow < 0 || startCol >= cols || startRow >= rows) return block;
    int col = startCol, row = startRow;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (row < rows) {
        std::size_t j = i;
        while (j < n && text[j] != L'\t' && text[j] != L'\r' && text[j] != L'\n') ++j;
        if (col < cols) {
            setCell(col, row, text.substr(i, j - i));
            if (col > block.lastCol) block.lastCol = col;
            if (row > block.lastRow) block.lastRow = row;
        }
        if (j >= n) break;
        if (text[j] == L'\t') {
            ++col;
            i = j + 1;
        } else {
            if (text[j] == L'\r' && j + 1 < n && text[j + 1] == L'\n') ++j;
            i = j + 1;
            // A final line break ends the text; it does not start an empty row.
            if (i >= n) break;
            ++row;
            col = startCol;
        }
    }
    return block;
}
