// Reading the analysis table from paste text (see gra_table.h).
#include "gra_table.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "cstring.h"

namespace gra {

namespace {

std::wstring_view Trimmed(std::wstring_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
    while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// A trimmed cell as a number (see CellNumber).
bool ViewNumber(std::wstring_view t, double& value) {
    if (t.empty()) return false;
    wchar_t small[64];
    std::wstring large;
    const wchar_t* start = small;
    if (t.size() < 64) {
        t.copy(small, t.size());
        small[t.size()] = L'\0';
    } else {
        large.assign(t);
        start = large.c_str();
    }
    wchar_t* end = nullptr;
    value = std::wcstod(start, &end);
    return end == start + t.size() && std::isfinite(value);
}

std::wstring CellMessage(const wchar_t* format, int row, int col) {
    CString text;
    text.Format(Tr(format), row, col);
    return text.str();
}

}  // namespace

bool CellNumber(const std::wstring& cell, double& value) { return ViewNumber(Trimmed(cell), value); }

bool ParseTable(const std::wstring& text, bool labels, Table& table, std::wstring& message) {
    table = Table{};
    // Split into rows of trimmed cells; trailing empty cells of a row do not count.
    // Cells are views into `text`: no copy per cell.
    std::vector<std::vector<std::wstring_view>> rows;
    std::vector<std::wstring_view> row;
    std::size_t cellStart = 0, cellEnd = 0;
    auto endCell = [&] { row.push_back(Trimmed(std::wstring_view(text).substr(cellStart, cellEnd - cellStart))); };
    auto endRow = [&] {
        endCell();
        while (!row.empty() && row.back().empty()) row.pop_back();
        rows.push_back(std::move(row));
        row.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'\t') {
            cellEnd = i;
            endCell();
            cellStart = i + 1;
        } else if (ch == L'\n' || ch == L'\r') {
            cellEnd = i;
            if (ch == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
            endRow();
            cellStart = i + 1;
            if (rows.size() > static_cast<std::size_t>(kMaxRows) + 2) break;  // past any limit already
        }
    }
    cellEnd = text.size();
    endRow();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();

    const int first = labels ? 1 : 0;
    int width = 0;
    for (const auto& r : rows) width = std::max(width, static_cast<int>(r.size()));
    const int dataRows = static_cast<int>(rows.size()) - first;
    const int dataCols = width - first;
    if (dataRows > kMaxRows || dataCols > kMaxCols) {
        CString text2;
        text2.Format(Tr(L"表格最多 %d 行、%d 列数据，请减少数据！"), kMaxRows, kMaxCols);
        message = text2.str();
        return false;
    }
    if (dataRows <= 0 || dataCols <= 0) return true;  // an empty table; the analysis says what is missing

    table.rows = dataRows;
    table.cols = dataCols;
    table.values.resize(Index(dataRows, dataCols, 0));
    if (labels) {
        table.colLabels.assign(static_cast<std::size_t>(dataCols), std::wstring());
        for (int c = 0; c < dataCols && c + 1 < static_cast<int>(rows[0].size()); ++c)
            table.colLabels[static_cast<std::size_t>(c)] = std::wstring(rows[0][static_cast<std::size_t>(c) + 1]);
        table.rowLabels.assign(static_cast<std::size_t>(dataRows), std::wstring());
    }
    for (int r = 0; r < dataRows; ++r) {
        const auto& cells = rows[static_cast<std::size_t>(r + first)];
        if (labels && !cells.empty()) table.rowLabels[static_cast<std::size_t>(r)] = std::wstring(cells[0]);
        for (int c = 0; c < dataCols; ++c) {
            const std::size_t at = static_cast<std::size_t>(c + first);
            if (at >= cells.size() || cells[at].empty()) {
                message = CellMessage(L"表格第%d行,第%d列没有数据，请补全表格！", r + first + 1, c + first + 1);
                return false;
            }
            if (!ViewNumber(cells[at], table.values[Index(r, dataCols, c)])) {
                message = CellMessage(L"表格第%d行,第%d列不是数字，请重新输入！", r + first + 1, c + first + 1);
                return false;
            }
        }
    }
    return true;
}

}  // namespace gra
