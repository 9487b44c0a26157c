// Series from table text: which row or column holds it, the header cells
// skipped, and the check of every value (see series_reading.h).
#include "series_reading.h"
#include "catalogue.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "cstring.h"
#include "series_messages.h"

namespace {

using Row = std::vector<std::wstring>;

std::vector<Row> SplitTable(const std::wstring& text) {
    std::vector<Row> rows;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos) end = text.size();
        std::wstring_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == L'\r') line.remove_suffix(1);
        Row row;
        std::size_t from = 0;
        for (;;) {
            const std::size_t tab = line.find(L'\t', from);
            row.emplace_back(line.substr(from, tab == std::wstring_view::npos ? std::wstring_view::npos : tab - from));
            if (tab == std::wstring_view::npos) break;
            from = tab + 1;
        }
        while (!row.empty() && row.back().find_first_not_of(L" ") == std::wstring::npos) row.pop_back();
        rows.push_back(std::move(row));
        start = end + 1;
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

bool IsText(const std::wstring& cell) {
    return cell.find_first_not_of(L" ") != std::wstring::npos && !ParseSeriesNumber(cell);
}

// Checks the cell at (row, col), both 1-based, and appends its value.
bool TakeCell(const std::wstring& cell, int row, int col, std::vector<double>& series, std::wstring& message) {
    const std::optional<double> v = ParseSeriesNumber(cell);
    if (v && std::isfinite(*v) && *v > 0) {
        series.push_back(*v);
        return true;
    }
    CString text;
    if (cell.find_first_not_of(L" ") == std::wstring::npos) text.Format(Tr(kEmptyCell), row, col);
    else text.Format(Tr(kBadCell), row, col, cell.substr(0, 32));
    message = text.str();
    return false;
}

// A cell of the common form [-]d...d[.d...d] with at most 15 digits: the
// digits as one exact integer, divided once by an exact power of ten, which
// is the correctly rounded value from_chars gives. False for any other text.
bool ShortDecimal(std::wstring_view cell, double& v) {
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = cell.front() == L'-';
    std::size_t i = negative ? 1 : 0;
    std::uint64_t digits = 0;  // wraps on a long text, which is refused below
    const auto run = [&] {
        const std::size_t from = i;
        for (; i < cell.size() && cell[i] >= L'0' && cell[i] <= L'9'; ++i)
            digits = digits * 10 + static_cast<std::uint64_t>(cell[i] - L'0');
        return i - from;
    };
    const std::size_t whole = run();
    std::size_t fraction = 0;
    if (whole == 0) return false;
    if (i < cell.size()) {
        if (cell[i++] != L'.') return false;
        fraction = run();
        if (fraction == 0 || i != cell.size()) return false;
    }
    if (whole + fraction > 15) return false;
    const double magnitude = static_cast<double>(digits) / kTens[fraction];
    v = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

std::optional<double> ParseSeriesNumber(std::wstring_view cell) {
    while (!cell.empty() && cell.front() == L' ') cell.remove_prefix(1);
    while (!cell.empty() && cell.back() == L' ') cell.remove_suffix(1);
    if (!cell.empty() && cell.front() == L'+') cell.remove_prefix(1);
    if (cell.empty() || cell.size() > 64) return std::nullopt;
    double v = 0;
    if (ShortDecimal(cell, v)) return v;
    char ascii[64];
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const wchar_t c = cell[i];
        const bool allowed = (c >= L'0' && c <= L'9') || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E';
        if (!allowed) return std::nullopt;
        ascii[i] = static_cast<char>(c);
    }
    const auto r = std::from_chars(ascii, ascii + cell.size(), v);
    if (r.ec != std::errc() || r.ptr != ascii + cell.size()) return std::nullopt;
    return v;
}

bool ReadSeriesTable(const std::wstring& text, std::vector<double>& series, std::wstring& message) {
    series.clear();
    std::vector<Row> rows = SplitTable(text);
    std::size_t first = 0;
    // A header row: every cell text, with rows after it.
    if (rows.size() > 1) {
        bool allText = !rows[0].empty();
        for (const std::wstring& cell : rows[0]) allText = allText && IsText(cell);
        if (allText) first = 1;
    }
    if (first >= rows.size() || rows[first].empty()) {
        message = Tr(kTooFewValues);
        return false;
    }
    if (rows[first].size() == 1) {
        // The first column, from the first data row down.
        for (std::size_t r = first; r < rows.size(); ++r) {
            const std::wstring cell = rows[r].empty() ? std::wstring() : rows[r][0];
            if (!TakeCell(cell, static_cast<int>(r + 1), 1, series, message)) return false;
            if (series.size() > static_cast<std::size_t>(kMaxSeriesLength)) break;
        }
        return true;
    }
    const Row& row = rows[first];
    const std::size_t from = IsText(row[0]) ? 1 : 0;  // a header column
    for (std::size_t c = from; c < row.size(); ++c)
        if (!TakeCell(row[c], static_cast<int>(first + 1), static_cast<int>(c + 1), series, message)) return false;
    return true;
}

bool ReadSeriesLine(std::wstring_view line, std::vector<double>& series, std::wstring& message) {
    series.clear();
    std::size_t from = 0;
    int col = 0;
    while (from <= line.size()) {
        std::size_t end = from;
        while (end < line.size() && line[end] != L'\t' && line[end] != L',') ++end;
        const std::wstring_view cell = line.substr(from, end - from);
        ++col;
        const bool last = end == line.size();
        // A trailing empty field (a line ending in a separator) is not a value.
        if (!(last && cell.find_first_not_of(L' ') == std::wstring_view::npos && col > 1)) {
            const std::optional<double> v = ParseSeriesNumber(cell);
            if (!v || !std::isfinite(*v) || !(*v > 0)) {
                CString text;
                text.Format(Tr(kBadField), col, std::wstring(cell.substr(0, 32)));
                message = text.str();
                return false;
            }
            series.push_back(*v);
        }
        from = end + 1;
    }
    return true;
}
