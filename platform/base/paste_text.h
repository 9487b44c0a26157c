// Splits clipboard text into cells the way a grid paste does: TAB moves to
// the next column, CR, LF or CR LF to the next row at the start column.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// The most characters a grid cell holds, in the window, in files and on the command line.
inline constexpr int kMaxCellChars = 4096;

struct PasteBlock {
    int firstCol = 0, firstRow = 0;
    int lastCol = -1, lastRow = -1;  // inclusive; lastCol < firstCol when nothing landed
    bool Empty() const { return lastCol < 0 || lastRow < 0 || lastCol < firstCol || lastRow < firstRow; }
};

// What a paste left out: the non-blank fields inside the grid and outside it.
struct PasteOverflow {
    int kept = 0;     // non-blank fields that land inside the area
    int dropped = 0;  // non-blank fields outside it
};

// Whether `c` is white space (a field of nothing else is blank and is not counted as a value).
bool IsPasteBlank(char32_t c);

// The notice about values a paste left out (in this thread's language), in
// the window's words and the command line's:
// "粘贴的 30 个数值中有 15 个超出表格，未放入；计算只用表格中的数据。"
std::wstring PasteOverflowText(const PasteOverflow& overflow);

// Calls setCell(col, row, text) for every field that lands inside a grid of
// cols x rows when pasting at (startCol, startRow); fields outside are
// dropped and scanning stops once the rows pass the grid's bottom. Returns
// the block of cells written.
PasteBlock PasteText(std::wstring_view text, int startCol, int startRow, int cols, int rows,
                     const std::function<void(int col, int row, std::wstring_view field)>& setCell);
