// Finds the relational coefficients and degrees in a report by their labels
// and checks each lies in [0, 1]; a number that does not parse (nan, inf)
// fails too.
#include "report_checks.h"

#include <cwchar>
#include <cwctype>
#include <string_view>
#include <vector>

const wchar_t* const kEndMarker = L"\r\n****计算结束****";

namespace {

using std::wstring_view;

// The number at the start of `text` (after blanks), or false.
bool ParseNumber(wstring_view text, double& value, std::size_t* used = nullptr) {
    std::wstring s(text.substr(0, 64));
    wchar_t* end = nullptr;
    value = std::wcstod(s.c_str(), &end);
    if (end == s.c_str()) return false;
    if (used) *used = static_cast<std::size_t>(end - s.c_str());
    return true;
}

std::string Describe(const wchar_t* label, wstring_view at) {
    std::string out = "out of range after label #";
    for (const wchar_t* p = label; *p; ++p) out += static_cast<char>(*p < 128 ? *p : '?');
    out += ": ";
    for (wchar_t c : at.substr(0, 40)) out += static_cast<char>(c < 128 ? c : '?');
    return out;
}

bool InUnitRange(double v) { return v >= 0.0 && v <= 1.0; }

// Every "<label><digits><tail>" followed by a number: e.g. "R(" 3 ")=" 0.5.
std::string CheckLabelled(wstring_view report, const wchar_t* label, const wchar_t* tail) {
    const wstring_view lab(label), tl(tail);
    for (std::size_t pos = report.find(lab); pos != wstring_view::npos; pos = report.find(lab, pos + 1)) {
        std::size_t p = pos + lab.size();
        const std::size_t digits = p;
        while (p < report.size() && std::iswdigit(static_cast<wint_t>(report[p]))) ++p;
        if (p == digits || report.substr(p, tl.size()) != tl) continue;
        double v = 0;
        if (!ParseNumber(report.substr(p + tl.size()), v) || !InUnitRange(v))
            return Describe(label, report.substr(pos));
    }
    return {};
}

// Synthetic lines "θ(0i) = 0.5*eps+(1-0.5)*r = value": the value after the line's last " = ".
std::string CheckSynthetic(wstring_view report, const wchar_t* label) {
    const wstring_view lab(label);
    for (std::size_t pos = report.find(lab); pos != wstring_view::npos; pos = report.find(lab, pos + 1)) {
        std::size_t p = pos + lab.size();
        const std::size_t digits = p;
        while (p < report.size() && std::iswdigit(static_cast<wint_t>(report[p]))) ++p;
        if (p == digits || report.substr(p, 4) != L") = ") continue;
        const std::size_t eol = report.find(L"\r\n", p);
        const wstring_view line = report.substr(pos, eol == wstring_view::npos ? wstring_view::npos : eol - pos);
        const std::size_t last = line.rfind(L" = ");
        double v = 0;
        if (!ParseNumber(line.substr(last + 3), v) || !InUnitRange(v)) return Describe(label, line);
    }
    return {};
}

// Rows of "ξ(i)(k)=(\t v, \t v  \t) ": every value inside the parentheses.
std::string CheckCoefficientRows(wstring_view report) {
    const wstring_view lab(L"\r\nξ(");
    for (std::size_t pos = report.find(lab); pos != wstring_view::npos; pos = report.find(lab, pos + 1)) {
        const std::size_t open = report.find(L"=(", pos);
        const std::size_t close = report.find(L')', open == wstring_view::npos ? pos : open + 2);
        if (open == wstring_view::npos || close == wstring_view::npos) return "unterminated coefficient row";
        wstring_view items = report.substr(open + 2, close - open - 2);
        while (!items.empty()) {
            const std::size_t comma = items.find(L',');
            double v = 0;
            if (!ParseNumber(items.substr(0, comma), v) || !InUnitRange(v)) return Describe(L"xi", items);
            if (comma == wstring_view::npos) break;
            items.remove_prefix(comma + 1);
        }
    }
    return {};
}

// The value blocks of the superiority page's three matrices: the lines after
// "对应的值是:" up to the first line without a number.
std::string CheckMatrixBlocks(wstring_view report) {
    const wstring_view lab(L"对应的值是:\r\n");
    int blocks = 0;
    for (std::size_t pos = report.find(lab); pos != wstring_view::npos; pos = report.find(lab, pos + 1)) {
        ++blocks;
        std::size_t p = pos + lab.size();
        while (p < report.size()) {
            const std::size_t eol = report.find(L"\r\n", p);
            wstring_view line = report.substr(p, eol == wstring_view::npos ? wstring_view::npos : eol - p);
            double v = 0;
            std::size_t used = 0;
            if (!ParseNumber(line, v, &used)) break;
            while (ParseNumber(line, v, &used)) {
                if (!InUnitRange(v)) return Describe(L"matrix", line);
                line.remove_prefix(used);
            }
            if (eol == wstring_view::npos) break;
            p = eol + 2;
        }
    }
    return blocks == 3 ? std::string() : "expected three matrix value blocks";
}

}  // namespace

std::string CheckRelationalNumbers(std::string_view model, const std::wstring& text) {
    const bool superiority = model == "superiority", incidence = model == "incidence";
    const bool relational = model == "relational" || incidence || superiority;
    // Only the part after the echo of the table: cell texts may hold anything.
    const wstring_view heading = superiority ? L"一、求母序列对子序列的灰关联" : L"****计算过程****";
    const std::size_t start = wstring_view(text).rfind(heading);
    if (relational && start == wstring_view::npos) return "no computation heading";
    const wstring_view report = relational ? wstring_view(text).substr(start) : wstring_view(text);
    std::vector<std::string> faults;
    if (model == "relational") {
        faults.push_back(CheckCoefficientRows(report));
        faults.push_back(CheckLabelled(report, L"R(", L")="));
    } else if (incidence || superiority) {
        faults.push_back(CheckLabelled(report, L"ε(0", L") ="));
        faults.push_back(CheckLabelled(report, L"r(0", L") ="));
        faults.push_back(CheckSynthetic(report, incidence ? L"θ(0" : L"Q(0"));
        if (superiority) faults.push_back(CheckMatrixBlocks(report));
    }
    for (const std::string& f : faults)
        if (!f.empty()) return f;
    return {};
}

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// True when text holds "inf" or "nan" in any letter case.
bool HoldsNonFiniteWord(std::wstring_view text) {
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        wchar_t w[3];
        for (int k = 0; k < 3; ++k)
            w[k] = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[i + static_cast<std::size_t>(k)])));
        if ((w[0] == L'i' && w[1] == L'n' && w[2] == L'f') || (w[0] == L'n' && w[1] == L'a' && w[2] == L'n'))
            return true;
    }
    return false;
}

}  // namespace

std::string CheckFiniteNumbers(const std::wstring& text, const std::vector<std::wstring>& cellTexts) {
    std::wstring report = text;
    for (const std::wstring& cell : cellTexts) {
        if (cell.empty() || !HoldsNonFiniteWord(cell)) continue;
        for (std::size_t p = report.find(cell); p != std::wstring::npos; p = report.find(cell, p))
            report.replace(p, cell.size(), cell.size(), L' ');
    }
    // The formatter prints a non-finite value as inf, -inf, nan or -nan, a
    // word of its own in the report.
    for (const wchar_t* word : {L"inf", L"nan"}) {
        const wstring_view w(word);
        for (std::size_t p = report.find(w); p != std::wstring::npos; p = report.find(w, p + 1)) {
            const bool alone =
                (p == 0 || !IsAsciiLetter(report[p - 1])) && (p + 3 >= report.size() || !IsAsciiLetter(report[p + 3]));
            if (alone)
                return "a non-finite number in the report: " +
                       Describe(word, wstring_view(report).substr(p > 20 ? p - 20 : 0));
        }
    }
    return {};
}
