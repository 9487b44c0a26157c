// Streaming handlers of the worksheet and the shared strings (see
// workbook_sheet.h).
#include "workbook_sheet.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "paste_text.h"

namespace {

using N = XmlName;

constexpr std::size_t kMaxRows = 1048576, kMaxCols = 16384;  // the sheet size of the format
// A cell longer than a grid cell may be is cut here: still too long for any
// grid (more than kMaxCellChars characters), without holding the whole of it.
constexpr std::size_t kMaxCellBytes = 4 * static_cast<std::size_t>(kMaxCellChars) + 8;
// What a string costs beyond its slot: nothing while it fits the slot itself.
std::size_t HeapBytes(const std::string& text) { return text.size() < sizeof(std::string) ? 0 : text.size() + 1; }

// Appends `piece` to a cell's text without passing kMaxCellBytes (cut at a
// character boundary).
void AppendCapped(std::string& text, std::string_view piece) {
    if (text.size() >= kMaxCellBytes) return;
    std::size_t take = std::min(piece.size(), kMaxCellBytes - text.size());
    if (take < piece.size())
        while (take > 0 && (static_cast<unsigned char>(piece[take]) & 0xC0) == 0x80) --take;
    text.append(piece.substr(0, take));
}

// "AB12" -> column 27, row 11 (from 0); false when it is not a cell reference.
bool ParseCellRef(std::string_view ref, std::size_t& col, std::size_t& row) {
    std::size_t i = 0, c = 0, r = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        c = c * 26 + static_cast<std::size_t>((ref[i] | 0x20) - 'a' + 1);
        if (c > kMaxCols) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return false;
        r = r * 10 + static_cast<std::size_t>(ref[i] - '0');
        if (r > kMaxRows) return false;
    }
    if (r == 0) return false;
    col = c - 1;
    row = r - 1;
    return true;
}

// A row number as the sheet writes it: its leading digits, 0 when none.
std::size_t RowNumber(const char* text) {
    std::size_t n = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        n = n * 10 + static_cast<std::size_t>(*text - '0');
        if (n > kMaxRows) return kMaxRows + 1;
    }
    return n;
}

bool IsCell(const XmlPath& path) { return path.Is({N::worksheet, N::sheetData, N::row, N::c}); }

}  // namespace

bool SheetHandler::Spend(std::size_t bytes) {
    m_kept += bytes;
    if (m_kept <= kMaxKeptCellBytes) return true;
    m_overBudget = true;
    done = true;
    return false;
}

void SheetHandler::Start(const XmlPath& path, const char** a) {
    if (path.Depth() == 3 && path.Is({N::worksheet, N::sheetData, N::row})) {
        m_rowIndex = m_nextRow;
        const std::size_t number = RowNumber(AttributeValue(a, "r"));
        if (number >= 1 && number <= kMaxRows) m_rowIndex = number - 1;
        // Rows come in order: once one lies below the region, nothing after it is kept.
        done = m_rowIndex >= kMaxRows || m_rowIndex >= m_region.rows;
        m_nextRow = m_rowIndex + 1;
        m_nextCol = 0;
    } else if (path.Depth() == 4 && IsCell(path)) {
        std::size_t col = m_nextCol, row = m_rowIndex;
        if (!ParseCellRef(AttributeValue(a, "r"), col, row)) row = m_rowIndex;
        m_nextCol = col + 1;
        m_inCell = col < kMaxCols && col < m_region.cols && row < m_region.rows;
        if (!m_inCell) return;
        m_row = row;
        m_col = col;
        m_type = AttributeValue(a, "t");
        m_value.clear();
        m_inline.clear();
    }
}

void SheetHandler::Text(const XmlPath& path, std::string_view text) {
    if (!m_inCell) return;
    if (path.Is({N::worksheet, N::sheetData, N::row, N::c, N::v})) AppendCapped(m_value, text);
    else if (path.Is({N::worksheet, N::sheetData, N::row, N::c, N::is, N::t}) ||
             path.Is({N::worksheet, N::sheetData, N::row, N::c, N::is, N::r, N::t}))
        AppendCapped(m_inline, text);
}

void SheetHandler::End(const XmlPath& path) {
    if (!m_inCell || path.Depth() != 4 || !IsCell(path)) return;
    m_inCell = false;
    const std::string_view type = m_type;
    if (type == "inlineStr") {
        Keep(m_row, m_col, std::move(m_inline));
    } else if (type == "s") {
        std::size_t index = 0;
        const char* last = m_value.data() + m_value.size();
        const auto [end, ec] = std::from_chars(m_value.data(), last, index);
        if (ec == std::errc() && end == last && !m_value.empty() && Reserve(m_row, m_col, sizeof(SharedUse)))
            m_uses.push_back({index, m_row, m_col});
    } else if (type == "b") {
        if (!m_value.empty()) Keep(m_row, m_col, m_value == "0" ? "FALSE" : "TRUE");
    } else {
        if (type.empty() || type == "n") {
            double number = 0;
            const char* last = m_value.data() + m_value.size();
            const auto [end, ec] = std::from_chars(m_value.data(), last, number);
            if (ec == std::errc() && end == last && !m_value.empty()) m_value = ShortestNumberText(number);
        }
        // Formula strings, errors, dates and numbers that do not parse: as written.
        Keep(m_row, m_col, std::move(m_value));
    }
}

bool SheetHandler::Reserve(std::size_t row, std::size_t col, std::size_t extra) {
    // The slots a dense row needs count too: one far cell costs the whole row up to it.
    std::size_t cost = extra;
    if (m_cells.size() <= row) cost += (row + 1 - m_cells.size()) * sizeof(std::vector<std::string>);
    const std::size_t have = row < m_cells.size() ? m_cells[row].size() : 0;
    if (have <= col) cost += (col + 1 - have) * sizeof(std::string);
    if (!Spend(cost)) return false;
    if (m_cells.size() <= row) m_cells.resize(row + 1);
    if (m_cells[row].size() <= col) m_cells[row].resize(col + 1);
    return true;
}

void SheetHandler::Keep(std::size_t row, std::size_t col, std::string text) {
    if (!text.empty() && Reserve(row, col, HeapBytes(text))) m_cells[row][col] = std::move(text);
}

SharedStringsHandler::SharedStringsHandler(std::vector<SharedUse>& uses, std::size_t keptBytes, WorkbookCells& cells)
    : m_uses(uses), m_kept(keptBytes), m_cells(cells) {
    std::stable_sort(m_uses.begin(), m_uses.end(),
                     [](const SharedUse& x, const SharedUse& y) { return x.index < y.index; });
    done = m_uses.empty();
}

void SharedStringsHandler::Start(const XmlPath& path, const char**) {
    if (path.Depth() != 2 || !path.Is({N::sst, N::si})) return;
    m_collecting = m_next < m_uses.size() && m_uses[m_next].index == m_count;
    m_text.clear();
}

void SharedStringsHandler::Text(const XmlPath& path, std::string_view text) {
    if (m_collecting && (path.Is({N::sst, N::si, N::t}) || path.Is({N::sst, N::si, N::r, N::t})))
        AppendCapped(m_text, text);
}

void SharedStringsHandler::End(const XmlPath& path) {
    if (path.Depth() != 2 || !path.Is({N::sst, N::si})) return;
    for (; m_next < m_uses.size() && m_uses[m_next].index == m_count; ++m_next) {
        const SharedUse& use = m_uses[m_next];
        m_kept += HeapBytes(m_text);
        if (m_kept > kMaxKeptCellBytes) {
            m_overBudget = done = true;
            return;
        }
        // The sheet made room for the cell when it was kept.
        m_cells[use.row][use.col] = m_text;
    }
    m_collecting = false;
    ++m_count;
    done = m_next >= m_uses.size();
}

void TrimCells(WorkbookCells& cells) {
    for (auto& row : cells)
        while (!row.empty() && row.back().empty()) row.pop_back();
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
}
