// Reading grey clustering's inputs from paste text (see cluster_table.h).
#include "cluster_table.h"

#include <cmath>
#include <cwctype>
#include <vector>

#include "cstring.h"
#include "gra_table.h"

namespace cluster {

namespace {

std::wstring Trimmed(const std::wstring& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::iswspace(static_cast<wint_t>(s[b]))) ++b;
    while (e > b && std::iswspace(static_cast<wint_t>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool Absent(const std::wstring& item) { return item == L"-" || item == L"－" || item == L"—"; }

// Rows of cells, split at tabs and line breaks; trailing empty cells of a row dropped.
std::vector<std::vector<std::wstring>> Rows(const std::wstring& text) {
    std::vector<std::vector<std::wstring>> rows(1);
    std::wstring cell;
    auto endCell = [&] {
        rows.back().push_back(Trimmed(cell));
        cell.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'\t') {
            endCell();
        } else if (ch == L'\n' || ch == L'\r') {
            if (ch == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
            endCell();
            rows.emplace_back();
            if (rows.size() > static_cast<std::size_t>(kMaxClasses) * 4 + 8) break;
        } else {
            cell += ch;
        }
    }
    endCell();
    for (auto& row : rows)
        while (!row.empty() && row.back().empty()) row.pop_back();
    return rows;
}

}  // namespace

bool ParseTable(const std::wstring& text, bool labels, Table& table, std::wstring& message) {
    return gra::ParseTable(text, labels, table, message);
}

bool ParsePoints(const std::wstring& cell, Function& f, std::wstring& why) {
    f = Function{};
    std::wstring t = Trimmed(cell);
    if (t.size() >= 2 && t.front() == L'[' && t.back() == L']') t = Trimmed(t.substr(1, t.size() - 2));
    std::vector<std::wstring> items(1);
    for (wchar_t ch : t) {
        if (ch == L',' || ch == L'，') items.emplace_back();
        else items.back() += ch;
    }
    if (t.empty()) {
        why = Tr(L" 没有白化权函数的转折点，请补全(写成 x1,x2,x3,x4，不用的点写 -)！");
        return false;
    }
    if (items.size() != 4) {
        CString text;
        text.Format(Tr(L" 的转折点 %s 不是 4 个(写成 x1,x2,x3,x4，不用的点写 -)，请重新输入！"), Quoted(t));
        why = text.str();
        return false;
    }
    bool present[4];
    for (int p = 0; p < 4; ++p) {
        const std::wstring item = Trimmed(items[static_cast<std::size_t>(p)]);
        present[p] = !Absent(item);
        f.points[static_cast<std::size_t>(p)] = std::nan("");
        if (present[p] && !gra::CellNumber(item, f.points[static_cast<std::size_t>(p)])) {
            CString text;
            text.Format(Tr(L" 的第 %d 个转折点 %s 不是数字(不用的点写 -)，请重新输入！"), p + 1,
                        item.empty() ? std::wstring(Tr(L"(空)")) : Quoted(item));
            why = text.str();
            return false;
        }
    }
    if (present[0] && present[1] && present[2] && present[3]) f.kind = Kind::Typical;
    else if (!present[0] && !present[1] && present[2] && present[3]) f.kind = Kind::Lower;
    else if (present[0] && present[1] && !present[2] && present[3]) f.kind = Kind::Moderate;
    else if (present[0] && present[1] && !present[2] && !present[3]) f.kind = Kind::Upper;
    else f.kind = Kind::Typical;  // CheckFunction names the set of points as impossible
    return CheckFunction(f, why);
}

bool ParseFunctions(const std::wstring& text, const Table& table, Functions& fs, std::wstring& message) {
    fs = Functions{};
    std::vector<std::vector<std::wstring>> rows = Rows(text);
    std::erase_if(rows, [](const std::vector<std::wstring>& row) { return row.empty(); });
    const int m = table.cols;
    if (table.rows < 1 || m < 1) {
        message = Tr(kNoDataMessage);
        return false;
    }
    if (rows.empty()) {
        message = Tr(L"白化权函数表中没有灰类，请至少输入一个灰类！");
        return false;
    }
    if (static_cast<int>(rows.size()) > kMaxClasses) {
        CString t;
        t.Format(Tr(L"灰类最多 %d 个，白化权函数表有 %d 个灰类，请减少灰类！"), kMaxClasses,
                 static_cast<int>(rows.size()));
        message = t.str();
        return false;
    }
    Result names;  // the naming of classes and indicators the messages use
    names.indicatorLabels = table.colLabels;
    for (const auto& row : rows) names.classNames.push_back(row[0]);
    fs.classes = static_cast<int>(rows.size());
    fs.indicators = m;
    fs.names = names.classNames;
    fs.f.resize(Index(fs.classes, m, 0));
    for (int k = 0; k < fs.classes; ++k) {
        const auto& row = rows[static_cast<std::size_t>(k)];
        const int cells = static_cast<int>(row.size()) - 1;
        if (cells != m) {
            CString t;
            t.Format(Tr(L"灰类 %s 有 %d 个指标的白化权函数，表格有 %d 个指标，两者必须一致，请重新输入！"),
                     Quoted(ClassName(names, k)), cells, m);
            message = t.str();
            return false;
        }
        for (int j = 0; j < m; ++j) {
            std::wstring why;
            if (!ParsePoints(row[static_cast<std::size_t>(j) + 1], fs.f[Index(k, m, j)], why)) {
                CString where;
                where.Format(Tr(L"灰类 %s、指标 %s%s"), Quoted(ClassName(names, k)), Quoted(IndicatorName(names, j)),
                             why);
                message = where.str();
                return false;
            }
        }
    }
    return true;
}

}  // namespace cluster
