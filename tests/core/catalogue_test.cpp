// The English catalogue: every Chinese text the covered sources write has an
// entry, each entry keeps its Chinese text's printf conversions and has no
// Chinese left in it, and the lookup follows the thread's language.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "cstring.h"
#include "source_texts.h"

namespace {

// The sources whose texts have their English form: the six model pages'
// reading, calculations, reports and messages, the page table, the accuracy
// checks, the single-series models with the buffer operators, compare, the
// whole-table analyses and the buffer command, the result tables with their
// documents and the table readers, and the analysis windows' own messages.
const char* const kCoveredSources[] = {
    "cli/analysis_command.cpp",
    "cli/buffer_command.cpp",
    "cli/cli_run.cpp",
    "cli/series_output.cpp",
    "core/grey_core.cpp",
    "core/least_squares.cpp",
    "evaluation/cluster_job.cpp",
    "evaluation/gra_job.cpp",
    "models/catalog/page_catalog.cpp",
    "models/catalog/page_catalog.h",
    "models/common/incidence_degree.cpp",
    "models/common/model_messages.h",
    "models/common/page_logic.cpp",
    "models/common/page_run.cpp",
    "models/common/result_document.cpp",
    "models/common/result_document.h",
    "models/common/result_table.cpp",
    "models/common/result_table.h",
    "models/common/table_html.cpp",
    "models/common/table_reading.cpp",
    "models/common/table_render.h",
    "models/forecasting/buffer_operators.cpp",
    "models/forecasting/checks_text.cpp",
    "models/forecasting/compare_tables.cpp",
    "models/forecasting/dgm11.cpp",
    "models/forecasting/dgm21.cpp",
    "models/forecasting/fgm11.cpp",
    "models/forecasting/forecast_report.cpp",
    "models/forecasting/forecast_tables.cpp",
    "models/forecasting/gm11_model.cpp",
    "models/forecasting/gm11_model.h",
    "models/forecasting/gm11_series.cpp",
    "models/forecasting/gm1n_calc.cpp",
    "models/forecasting/gm1n_model.cpp",
    "models/forecasting/gm1n_model.h",
    "models/forecasting/gm1n_texts.h",
    "models/forecasting/gm21.cpp",
    "models/forecasting/ndgm11.cpp",
    "models/forecasting/ngbm11.cpp",
    "models/forecasting/ngm11k.cpp",
    "models/forecasting/ngm11kc.cpp",
    "models/forecasting/rgm11.cpp",
    "models/forecasting/sequence_page.cpp",
    "models/forecasting/series_messages.h",
    "models/forecasting/series_model.h",
    "models/forecasting/series_report.cpp",
    "models/forecasting/series_run.h",
    "models/forecasting/verhulst_ago.cpp",
    "models/forecasting/verhulst_model.cpp",
    "models/forecasting/verhulst_model.h",
    "models/forecasting/verhulst_series.cpp",
    "models/forecasting/work_limit.h",
    "models/relational/cluster_analysis.cpp",
    "models/relational/cluster_analysis.h",
    "models/relational/cluster_report.cpp",
    "models/relational/cluster_run.cpp",
    "models/relational/gra_analysis.cpp",
    "models/relational/gra_report.cpp",
    "models/relational/gra_run.cpp",
    "models/relational/cluster_table.cpp",
    "models/relational/gra_table.cpp",
    "models/relational/incidence_model.cpp",
    "models/relational/incidence_model.h",
    "models/relational/incidence_report.cpp",
    "models/relational/relational_common.cpp",
    "models/relational/relational_model.cpp",
    "models/relational/relational_model.h",
    "models/relational/relational_registry.cpp",
    "models/relational/relational_report.cpp",
    "models/relational/relational_tables.cpp",
    "models/relational/superiority_degrees.cpp",
    "models/relational/superiority_model.cpp",
    "models/relational/superiority_model.h",
    "models/relational/superiority_report.cpp",
    "platform/base/paste_text.cpp",
    "platform/base/paste_text.h",
    "tablefile/table_workbook.cpp",
    "tablefile/table_workbook.h",
    "tablefile/table_workbook_unavailable.cpp",
};

// Texts that stay as they are in every language: a font's own name, and the
// full-width dash a table of whitenization weight functions may write for an
// absent point.
const wchar_t* const kUntranslated[] = {L"宋体", L"－"};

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

TEST(EnglishCatalogue, EveryChineseTextOfTheCoveredSourcesHasAnEntry) {
    std::set<std::wstring> keys;
    for (const CatalogueEntry& entry : EnglishCatalogue()) keys.insert(entry.zh);
    int texts = 0;
    for (const char* source : kCoveredSources) {
        const std::wstring src = ReadSourceFile(source);
        ASSERT_FALSE(src.empty()) << source;
        for (const std::wstring& text : TextsToTranslate(src, kUntranslated)) {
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
        // So do the tabs that lay out columns (a report's, or a table's headings looked up together).
        EXPECT_EQ(std::count(en.begin(), en.end(), L'\t'), std::count(zh.begin(), zh.end(), L'\t'));
    }
}

TEST(EnglishCatalogue, ConversionKindsAreReadAsTheFormatterReadsThem) {
    EXPECT_EQ(Conversions(L"第%d行,第%-13lf列 %s %c 100%%"), "dfsc");
    EXPECT_NE(Conversions(L"%d %lf"), Conversions(L"%lf %d"));
}

TEST(EnglishCatalogue, LiteralsAreJoinedAsTheCompilerJoinsThem) {
    const std::wstring src = L"// \"注释\"\nf(L\"一\" /* 二 */ L\"三\\r\\n\"\n  L\"四\", 'x', \"五\", L\"六\");";
    EXPECT_EQ(SourceLiterals(src), (std::vector<std::wstring>{L"一", L"三\r\n四", L"五", L"六"}));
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
