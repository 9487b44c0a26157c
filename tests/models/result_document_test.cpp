// The result document: base64 against the standard's vectors, and one
// document whose report, tables and image caption hold texts from a user's
// file that must stay text.
#include <gtest/gtest.h>

#include "result_document.h"
#include "table_render.h"

namespace {

TEST(ResultDocument, Base64GivesTheStandardsVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Base64(in), out) << in;
    EXPECT_EQ(Base64(std::string("\xff\x00\x80", 3)), "/wCA");
}

TEST(ResultDocument, HoldsTheReportTablesAndImagesWithEveryTextEscaped) {
    const std::string hostile = "<img src=x onerror=alert(1)>";
    ResultTable table;
    table.title = "关联度排序";
    table.headers = {"序列", "关联度"};
    table.rows = {{TableCell::Text(hostile), TableCell::Number(0.123456)}};
    ResultTables tables = {table};
    NumberTables(tables);

    ResultDocument document;
    document.title = "关联分析 计算结果";
    document.report = "第一行\r\n" + hostile + " & \"二\"\r\n\r\n";
    document.tables = tables;
    document.images.push_back({std::string("\x89PNG\r\n\x1a\n", 8), "图 1 " + hostile, 900, 450});
    const std::string html = ResultDocumentHtml(document, 3);

    EXPECT_NE(html.find("<title>关联分析 计算结果</title>"), std::string::npos);
    EXPECT_NE(html.find(TablesHtml(tables, 3)), std::string::npos);
    EXPECT_NE(html.find("0.123</td>"), std::string::npos);
    // The report keeps its lines, without CR and without its trailing blank lines.
    EXPECT_NE(html.find("第一行\n&lt;img src=x onerror=alert(1)&gt; &amp; &quot;二&quot;</pre>"), std::string::npos);
    // The image as data, shown at most a page's width with its aspect kept.
    EXPECT_NE(html.find("<img src=\"data:image/png;base64,iVBORw0KGgo=\" width=\"600\" height=\"300\""),
              std::string::npos);
    EXPECT_EQ(html.find("<img src=x"), std::string::npos);
    EXPECT_EQ(html.find(hostile), std::string::npos);

    // Nothing to show, nothing of its section.
    const std::string empty = ResultDocumentHtml(ResultDocument{"标题", "", {}, {}});
    EXPECT_EQ(empty.find("<h2"), std::string::npos);
    EXPECT_EQ(empty.find("<table"), std::string::npos);
}

}  // namespace
