// The literal scanner of source_texts.h. QV_SOURCE_DIR comes from tests/CMakeLists.txt.
#include "source_texts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cstring.h"
#include "reference_runs.h"

namespace {

bool IsWordChar(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}
bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

}  // namespace

bool IsChineseChar(wchar_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3220 && c <= 0x324F) || c == 0x2234 || c == 0x2235;
}

bool HasChinese(const std::wstring& text) {
    for (wchar_t c : text)
        if (IsChineseChar(c)) return true;
    return false;
}

std::vector<std::wstring> SourceLiterals(const std::wstring& src) {
    std::vector<std::wstring> found;
    std::size_t i = 0;
    bool joining = false;  // only white space since the last literal
    const auto readQuoted = [&](wchar_t quote, std::wstring* text) {
        for (++i; i < src.size() && src[i] != quote; ++i) {
            wchar_t c = src[i];
            if (c == L'\\' && i + 1 < src.size()) {
                const wchar_t e = src[++i];
                c = e == L'r' ? L'\r' : e == L'n' ? L'\n' : e == L't' ? L'\t' : e == L'0' ? L'\0' : e;
            }
            if (text) *text += c;
        }
        ++i;
    };
    while (i < src.size()) {
        const bool wide = src.compare(i, 2, L"L\"") == 0 && (i == 0 || !IsWordChar(src[i - 1]));
        if (src.compare(i, 2, L"//") == 0) {
            i = src.find(L'\n', i);
            if (i == std::wstring::npos) break;
        } else if (src.compare(i, 2, L"/*") == 0) {
            i = src.find(L"*/", i);
            if (i == std::wstring::npos) break;
            i += 2;
            joining = false;
        } else if (wide || src[i] == L'"') {
            if (wide) ++i;
            std::wstring text;
            readQuoted(L'"', &text);
            if (joining && !found.empty()) found.back() += text;
            else found.push_back(text);
            joining = true;
            continue;
        } else if (src[i] == L'\'') {
            readQuoted(L'\'', nullptr);
        } else {
            if (!IsSpace(src[i])) joining = false;
            ++i;
            continue;
        }
        joining = joining && i < src.size() && IsSpace(src[i]);
    }
    return found;
}

std::string SourcePath(const std::string& relative) { return NativePath(std::string(QV_SOURCE_DIR) + "/" + relative); }

std::wstring ReadSourceFile(const std::string& relative) {
    std::ifstream file(SourcePath(relative), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return CString::FromUtf8(text.str()).str();
}

std::vector<std::wstring> TextsToTranslate(const std::wstring& src, std::span<const wchar_t* const> untranslated) {
    std::vector<std::wstring> texts;
    for (std::wstring& text : SourceLiterals(src)) {
        const bool kept = std::find_if(untranslated.begin(), untranslated.end(),
                                       [&text](const wchar_t* u) { return text == u; }) != untranslated.end();
        if (HasChinese(text) && !kept) texts.push_back(std::move(text));
    }
    return texts;
}
