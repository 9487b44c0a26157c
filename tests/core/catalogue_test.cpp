// The English catalogue: every Chinese text the covered sources write has an
// entry, each entry keeps its Chinese text's printf conversions and has no
// Chinese left in it, and the lookup follows the thread's language.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "cstring.h"
#include "reference_runs.h"

namespace {

// The sources whose texts have their English form: the six model pages'
// reading, calculations, reports and messages, and the page table.
const char* const kCoveredSources[] = {
    "core/grey_core.cpp",
    "core/least_squares.cpp",
    "models/catalog/page_catalog.cpp",
    "models/catalog/page_catalog.h",
    "models/common/incidence_degree.cpp",
    "models/common/model_messages.h",
    "models/common/page_logic.cpp",
    "models/common/page_run.cpp",
    "models/common/table_reading.cpp",
    "models/forecasting/forecast_report.cpp",
    "models/forecasting/gm11_model.cpp",
    "models/forecasting/gm11_model.h",
    "models/forecasting/gm1n_calc.cpp",
    "models/forecasting/gm1n_model.cpp",
    "models/forecasting/gm1n_model.h",
    "models/forecasting/gm1n_texts.h",
    "models/forecasting/sequence_page.cpp",
    "models/forecasting/verhulst_model.cpp",
    "models/forecasting/verhulst_model.h",
    "models/relational/incidence_model.cpp",
    "models/relational/incidence_model.h",
    "models/relational/incidence_report.cpp",
    "models/relational/relational_common.cpp",
    "models/relational/relational_model.cpp",
    "models/relational/relational_model.h",
    "models/relational/relational_report.cpp",
    "models/relational/superiority_degrees.cpp",
    "models/relational/superiority_model.cpp",
    "models/relational/superiority_model.h",
    "models/relational/superiority_report.cpp",
};

// Chinese script and the full-width and CJK punctuation a Chinese text uses
// (∵ and ∴ among them); the Greek letters and math symbols of the reports are not.
bool IsChinese(wchar_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3220 && c <= 0x324F) || c == 0x2234 || c == 0x2235;
}
// ASCII letters, digits and white space (no locale).
bool IsWordChar(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_'; }
bool IsSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

bool HasChinese(const std::wstring& text) {
    for (wchar_t c : text)
        if (IsChinese(c)) return true;
    return false;
}

// The wide string literals of a C++ source outside comments, each run of
// adjacent literals joined as the compiler joins them, escapes decoded.
std::vector<std::wstring> WideLiterals(const std::wstring& src) {
    std::vector<std::wstring> found;
    std::size_t i = 0;
    bool joining = false;  // only white space since the last literal
    const auto skipQuoted = [&](wchar_t quote, std::wstring* text) {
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
        if (src.compare(i, 2, L"//") == 0) {
            i = src.find(L'\n', i);
            if (i == std::wstring::npos) break;
        } else if (src.compare(i, 2, L"/*") == 0) {
            i = src.find(L"*/", i);
            if (i == std::wstring::npos) break;
            i += 2;
            joining = false;
        } else if (src.compare(i, 2, L"L\"") == 0 && (i == 0 || !IsWordChar(src[i - 1]))) {
            ++i;
            std::wstring text;
            skipQuoted(L'"', &text);
            if (joining && !found.empty()) found.back() += text;
            else found.push_back(text);
            joining = true;
            continue;
        } else if (src[i] == L'"' || src[i] == L'\'') {
            skipQuoted(src[i], nullptr);
        } else {
            if (!IsSpace(src[i])) joining = false;
            ++i;
            continue;
        }
        joining = joining && i < src.size() && IsSpace(src[i]);
    }
    return found;
}

// The kinds of a printf format's conversions in order: d (integers), c, f, s.
std::string Conversions(const std::wstring& format) {
    std::string kinds;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%') continue;
        if (i + 1 < format.size() && format[i + 1] == L'%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < format.size() && std::wstring(L"-+ #0123456789.*hlLqjzt").find(format[j]) != std::wstring::npos) ++j;
        const wchar_t c = j < format.size() ? format[j] : L'?';
        kinds += c == L'd' || c == L'i' || c == L'u' || c == L'x' ? 'd'
                 : c == L'f' || c == L'e' || c == L'g'            ? 'f'
                 : c == L'c' || c == L's'                         ? static_cast<char>(c)
                                                                  : '?';
        i = j;
    }
    return kinds;
}

std::wstring ReadSource(const std::string& relative) {
    std::ifstream file(NativePath(std::string(QV_SOURCE_DIR) + "/" + relative), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return CString::FromUtf8(text.str()).str();
}

TEST(EnglishCatalogue, EveryChineseTextOfTheCoveredSourcesHasAnEntry) {
    std::set<std::wstring> keys;
    for (const CatalogueEntry& entry : EnglishCatalogue()) keys.insert(entry.zh);
    int texts = 0;
    for (const char* source : kCoveredSources) {
        const std::wstring src = ReadSource(source);
        ASSERT_FALSE(src.empty()) << source;
        for (const std::wstring& text : WideLiterals(src)) {
            if (!HasChinese(text)) continue;
            ++texts;
            EXPECT_TRUE(keys.count(text)) << source << ": no English for \"" << CString(text).ToUtf8() << "\"";
        }
    }
    EXPECT_GT(texts, 100);
}

TEST(EnglishCatalogue, EntriesKeepTheirConversionsAndLeaveNoChinese) {
    std::set<std::wstring> seen;
    for (const CatalogueEntry& entry : EnglishCatalogue()) {
        const std::wstring zh = entry.zh, en = entry.en;
        SCOPED_TRACE(CString(zh).ToUtf8());
        EXPECT_TRUE(seen.insert(zh).second) << "given twice";
        EXPECT_TRUE(HasChinese(zh));
        EXPECT_FALSE(HasChinese(en)) << CString(en).ToUtf8();
        EXPECT_EQ(Conversions(en), Conversions(zh));
        // The line breaks that frame a piece of a report frame its English too.
        EXPECT_EQ(zh.rfind(L"\r\n", 0) == 0, en.rfind(L"\r\n", 0) == 0);
        EXPECT_EQ(zh.size() >= 2 && zh.ends_with(L"\r\n"), en.size() >= 2 && en.ends_with(L"\r\n"));
    }
}

TEST(EnglishCatalogue, ConversionKindsAreReadAsTheFormatterReadsThem) {
    EXPECT_EQ(Conversions(L"第%d行,第%-13lf列 %s %c 100%%"), "dfsc");
    EXPECT_NE(Conversions(L"%d %lf"), Conversions(L"%lf %d"));
}

TEST(EnglishCatalogue, LiteralsAreJoinedAsTheCompilerJoinsThem) {
    const std::wstring src = L"// \"注释\"\nf(L\"一\" /* 二 */ L\"三\\r\\n\"\n  L\"四\", 'x', \"五\", L\"六\");";
    EXPECT_EQ(WideLiterals(src), (std::vector<std::wstring>{L"一", L"三\r\n四", L"六"}));
}

TEST(EnglishCatalogue, TrFollowsTheLanguageOfTheThread) {
    const wchar_t* zh = L"错误提示";
    EXPECT_EQ(Tr(zh), zh);  // Chinese: the text itself, byte for byte
    {
        const ScopedLanguage english(Language::English);
        EXPECT_STREQ(Tr(zh), L"Error");
        EXPECT_STREQ(Tr(L"不在目录中的文字"), L"不在目录中的文字");
        const TrText constant = zh;
        EXPECT_EQ(CString(constant), CString(L"Error"));
        // Another thread writes Chinese until it is told otherwise.
        const wchar_t* other = nullptr;
        std::thread([&] { other = Tr(zh); }).join();
        EXPECT_EQ(other, zh);
    }
    EXPECT_EQ(CurrentLanguage(), Language::Chinese);
    Language parsed = Language::Chinese;
    EXPECT_TRUE(ParseLanguage("en", &parsed));
    EXPECT_EQ(parsed, Language::English);
    EXPECT_FALSE(ParseLanguage("EN", &parsed));
    EXPECT_FALSE(ParseLanguage("", &parsed));
}

}  // namespace
