// The result tables in English: every registry row's tables, compare's and
// the result document, made on a thread writing English, come out of every
// renderer with no Chinese but the user's data; a table keeps the language
// it was made in wherever it is rendered; titles name the model as an English
// paper does; and the table readers' messages read in English.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "buffer_operators.h"
#include "cluster_table.h"
#include "compare_tables.h"
#include "cstring.h"
#include "model_compare.h"
#include "model_list.h"
#include "paste_text.h"
#include "result_document.h"
#include "series_run.h"
#include "source_texts.h"
#include "table_render.h"

namespace {

const std::vector<double> kSeries = {2.874, 3.278, 3.337, 3.390, 3.679, 3.85, 4.0};

// The Chinese characters of `text` that `allowed` does not hold.
std::wstring ChineseLeft(const std::string& text, const std::wstring& allowed = L"") {
    std::wstring left;
    const CString wide = CString::FromUtf8(text);
    for (wchar_t c : wide.str())
        if (IsChineseChar(c) && allowed.find(c) == std::wstring::npos) left += c;
    return left;
}

// Every way the tables leave the program as text.
std::vector<std::string> Renderings(const ResultTables& tables) {
    std::vector<std::string> out;
    for (TableExport format : {TableExport::Html, TableExport::Latex, TableExport::Markdown, TableExport::Tsv})
        out.push_back(RenderTables(format, tables));
    out.push_back(TablesHtmlDocument(tables, tables.front().Caption()));
    return out;
}

// One result of each kind the rows make tables from; a row gives none for a kind not its own.
struct SampleResults {
    ForecastResult forecast;
    RelationalResult relational{.rho = 0.5, .degrees = {0.66, 0.9}, .ranking = {2, 1}};
    IncidenceResult incidence{
        .rho = 0.5, .absolute = {0.9, 0.8}, .relative = {0.7, 0.95}, .synthetic = {0.8, 0.875}, .ranking = {2, 1}};
    SuperiorityResult superiority;
    SampleResults() {
        const SeriesRun run = RunSeriesModel(*FindModel("gm11")->series, kSeries, SeriesOptions());
        forecast.actual = run.actual;
        forecast.fitted = run.fitted;
        superiority.rho = 0.5;
        superiority.absolute = {.matrix = {{0.5, 0.25}, {0.125, 1.0}}, .rowRanking = {2, 1}, .columnRanking = {2, 1}};
        superiority.relative = superiority.synthetic = superiority.absolute;
    }
    std::vector<ResultView> Views() const { return {&forecast, &relational, &incidence, &superiority}; }
};

TEST(TablesInEnglish, EveryRowAndEveryRendererLeaveNoChineseButTheUsersData) {
    const ScopedLanguage english(Language::English);
    const SampleResults samples;
    for (const ModelEntry* row : AllModels()) {
        if (row->analysis) continue;  // a whole-table analysis makes its tables in its own run
        SCOPED_TRACE(row->cliName);
        ResultTables tables;
        for (const ResultView& view : samples.Views())
            for (ResultTable& t : TablesOf(*row, view)) tables.push_back(std::move(t));
        ASSERT_FALSE(tables.empty());
        EXPECT_EQ(tables.front().Caption().rfind("Table 1 ", 0), 0u) << tables.front().Caption();
        for (const std::string& text : Renderings(tables)) EXPECT_EQ(ChineseLeft(text), L"") << text;
    }

    // compare, with a model that fails (its reason in the last column), rolling and a buffer.
    SeriesOptions options;
    options.holdout = 2;
    options.rolling = 4;
    options.models = {"gm11", "dgm11", "fgm11", "verhulst-ago"};
    options.buffer.op = FindBufferOperator("awbo");
    const CompareResult r = CompareModels(kSeries, options);
    ASSERT_TRUE(r.Ok()) << r.message;
    const ResultTables compared = CompareTables(r);
    EXPECT_EQ(compared.front().Caption(),
              "Table 1 Model comparison: ranked by the mean relative error of rolling one-step forecasts");
    EXPECT_EQ(compared.front().note,
              "Note: hold-out validation on the last 2 value(s); every model is fitted to values 1 to 5; "
              "every fit is buffered first");
    for (const std::string& text : Renderings(compared)) EXPECT_EQ(ChineseLeft(text), L"") << text;

    // The document: its headings English, a report and labels from the user's file kept as they are.
    ResultDocument document;
    document.title = "GM(1,1) results";
    document.report = "产量 2019-2025\r\n";
    document.tables = compared;
    document.images.push_back({std::string("\x89PNG", 4), "Figure 1 产量", 600, 300});
    const std::string html = ResultDocumentHtml(document);
    EXPECT_EQ(ChineseLeft(html, L"产量"), L"");
    for (const char* part : {"<html lang=\"en\">", ">Result tables</h2>", ">Charts</h2>", ">Calculation report</h2>",
                             ">产量 2019-2025</pre>"})
        EXPECT_NE(html.find(part), std::string::npos) << part;
}

TEST(TablesInEnglish, ATableKeepsTheLanguageItWasMadeIn) {
    const ModelEntry& gm11 = *FindModel("gm11");
    const SampleResults samples;
    const ResultTables chinese = TablesOf(gm11, &samples.forecast);
    ResultDocument chineseDocument;
    chineseDocument.tables = chinese;
    ResultTables english;
    ResultDocument englishDocument;
    {
        const ScopedLanguage scope(Language::English);
        english = TablesOf(gm11, &samples.forecast);
        englishDocument = ResultDocument{};
        englishDocument.tables = english;
    }
    // Each rendered on a thread of the other language.
    const std::string englishHtml = TablesHtmlDocument(english, "t");
    EXPECT_NE(englishHtml.find(">Table 1 Error check of the GM(1,1) model</p>"), std::string::npos);
    EXPECT_NE(englishHtml.find("<html lang=\"en\">"), std::string::npos);
    EXPECT_EQ(ChineseLeft(englishHtml + ResultDocumentHtml(englishDocument)), L"");
    EXPECT_EQ(english[1].Caption(), "Table 2 Accuracy checks of the GM(1,1) model");

    const ScopedLanguage scope(Language::English);
    const std::string chineseHtml = TablesHtmlDocument(chinese, "t");
    EXPECT_NE(chineseHtml.find(">表 1 GM(1,1) 模型误差检验</p>"), std::string::npos);
    EXPECT_NE(chineseHtml.find("<html lang=\"zh-CN\">"), std::string::npos);
    EXPECT_NE(chineseHtml.find("font-family:'Times New Roman',Times,'宋体',SimSun,"), std::string::npos);
    EXPECT_NE(ResultDocumentHtml(chineseDocument).find(">结果表格</h2>"), std::string::npos);
    EXPECT_EQ(chinese[0].headers, (std::vector<std::string>{"序号", "实际数据", "模拟数据", "残差", "相对误差/%"}));
}

TEST(TablesInEnglish, TitlesNameTheModelAsAnEnglishPaperDoes) {
    const ScopedLanguage english(Language::English);
    const std::pair<std::pair<const wchar_t*, const wchar_t*>, const char*> cases[] = {
        {{L"GM(1,1)模型", L"误差检验"}, "Error check of the GM(1,1) model"},
        {{L"GM(Verhulst)模型", L"精度检验"}, "Accuracy checks of the GM(Verhulst) model"},
        {{L"分数阶FGM(1,1)模型", L"精度检验"}, "Accuracy checks of the fractional-order FGM(1,1) model"},
        {{L"残差修正GM(1,1)模型", L"误差检验"}, "Error check of the residual-corrected GM(1,1) model"},
        {{L"灰色Verhulst模型（原始序列）", L"误差检验"}, "Error check of the grey Verhulst model (original series)"},
        {{L"NGM(1,1,k,c)模型", L""}, "NGM(1,1,k,c)"},
    };
    for (const auto& [parts, title] : cases) EXPECT_EQ(TableTitle(parts.first, parts.second), title);
}

TEST(TableReadersInEnglish, MessagesNameTheCellTheClassAndTheIndicator) {
    const ScopedLanguage english(Language::English);
    struct Case {
        const wchar_t* table;
        const wchar_t* functions;  // null: the analysis table alone
        const char* message;
    };
    const Case cases[] = {
        {L"1\t2\n3\tx\n", nullptr, "Row 2, column 2 of the table is not a number. Please re-enter."},
        {L"\t质量\t成本\n甲\t1\n", nullptr, "Row 2, column 3 of the table is empty. Complete the table."},
        {L"1\t2\n", L"",
         "The table of whitenization weight functions has no grey class. Enter at least one grey class."},
        {L"1\t2\n", L"优\t1,2,3,4\t1,2,3,4\t1,2,3,4\n",
         "Grey class 优 has whitenization weight functions for 3 indicators, but the table has 2 indicators; the two "
         "must agree. Please re-enter."},
        {L"1\t2\n", L"优\t1,2,3\t1,2,3,4\n",
         "Grey class 优, indicator 1: the turning points 1,2,3 are not four (write x1,x2,x3,x4, with - for a point "
         "not used). Please re-enter."},
        {L"\t质量\t成本\n甲\t1\t2\n", L"优\t1,2,3,4\t1,,3,4\n",
         "Grey class 优, indicator 成本: turning point 2, (empty), is not a number (write - for a point not used). "
         "Please re-enter."},
        {L"1\t2\n", L"优\t\t1,2,3,4\n",
         "Grey class 优, indicator 1: no turning points of the whitenization weight function. Complete them (write "
         "x1,x2,x3,x4, with - for a point not used)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.table).ToUtf8());
        const bool labels = c.table[0] == L'\t';
        cluster::Table table;
        std::wstring message;
        bool read = cluster::ParseTable(c.table, labels, table, message);
        if (read && c.functions) {
            cluster::Functions functions;
            read = cluster::ParseFunctions(c.functions, table, functions, message);
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(CString(message).ToUtf8(), c.message);
    }
    EXPECT_EQ(CString(PasteOverflowText({.kept = 15, .dropped = 5})).ToUtf8(),
              "Of the 20 values pasted, 5 lie outside the table and were left out; the calculation uses only the "
              "values in the table.");
}

}  // namespace
