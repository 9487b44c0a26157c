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

std::string ResultTable::Caption() const {
    if (number <= 0) return title;
    const ScopedLanguage scope(language);
    return TableText(L"表 ") + std::to_string(number) + " " + title;
}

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

// A model's English name as a title's noun phrase: "GM(1,1)" is "GM(1,1)
// model", "Residual-corrected GM(1,1)" "residual-corrected GM(1,1) model";
// a name that says "model" already keeps it.
std::wstring EnglishModelPhrase(std::wstring name) {
    if (name.size() >= 2 && name[0] >= L'A' && name[0] <= L'Z' && name[1] >= L'a' && name[1] <= L'z')
        name[0] = static_cast<wchar_t>(name[0] - L'A' + L'a');
    if (name.find(L"model") == std::wstring::npos) name += L" model";
    return name;
}

}  // namespace

std::string TableTitle(const std::wstring& model, const std::wstring& what) {
    if (CurrentLanguage() == Language::English)
        return TableUtf8(what.empty()
                             ? std::wstring(Tr(model.c_str()))
                             : Tr(what.c_str()) + std::wstring(L" of the ") + EnglishModelPhrase(Tr(model.c_str())));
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

std::string TableText(const wchar_t* zh) { return TableUtf8(Tr(zh)); }
