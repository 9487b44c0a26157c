// Result tables: cells, captions and the number text every export shares.
#include "result_table.h"

#include <cmath>
#include <cstdio>

#include "cstring.h"

TableCell TableCell::Text(std::string text) {
    TableCell cell;
    cell.text = std::move(text);
    return cell;
}

TableCell TableCell::Text(const std::wstring& text) { return Text(TableUtf8(text)); }

TableCell TableCell::Number(double value, int decimals) {
    TableCell cell;
    cell.kind = Kind::Number;
    cell.value = value;
    cell.decimals = decimals;
    return cell;
}

std::string ResultTable::Caption() const { return number > 0 ? "表 " + std::to_string(number) + " " + title : title; }

void NumberTables(ResultTables& tables, int first) {
    for (ResultTable& table : tables) table.number = first++;
}

bool IsNumberColumn(const ResultTable& table, std::size_t c) {
    std::size_t numbers = 0, texts = 0;
    for (const auto& row : table.rows) {
        if (c >= row.size()) continue;
        if (row[c].IsNumber()) ++numbers;
        else if (!row[c].text.empty()) ++texts;
    }
    return numbers > 0 && numbers >= texts;
}

std::string CellText(const TableCell& cell, int decimals) {
    if (!cell.IsNumber()) return cell.text;
    int d = cell.decimals >= 0 ? cell.decimals : decimals;
    if (d < 0) d = kDefaultDecimals;
    if (d > kMaxDecimals) d = kMaxDecimals;
    if (!std::isfinite(cell.value)) return "—";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", d, cell.value);
    std::string text = buffer;
    // A negative value that rounds to zero is shown as zero.
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

namespace {

bool IsLatin(wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
// A Chinese character (not the full-width punctuation, which carries its own space).
bool IsHan(wchar_t c) { return c >= 0x4E00 && c <= 0x9FFF; }

}  // namespace

std::string TableTitle(const std::wstring& model, const std::wstring& what) {
    const std::wstring joined = model + what;
    std::wstring spaced;
    for (std::size_t i = 0; i < joined.size(); ++i) {
        if (i > 0) {
            const wchar_t a = joined[i - 1], b = joined[i];
            const bool latinBefore = IsLatin(a) || a == L')';
            const bool latinAfter = IsLatin(b) || b == L'(';
            if ((latinBefore && IsHan(b)) || (IsHan(a) && latinAfter)) spaced += L' ';
        }
        spaced += joined[i];
    }
    return TableUtf8(spaced);
}

std::string TableUtf8(const std::wstring& text) { return CString(text).ToUtf8(); }
