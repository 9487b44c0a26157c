// Tests of the table renderers: the rules and alignment of the three-line
// HTML table, the booktabs LaTeX (compiled with xelatex or lualatex where a
// TeX system is installed), Markdown and TSV; and that hostile labels and
// captions stay text in every format.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "table_render.h"

namespace {

const char kHostile[] = "<img src=x onerror=alert(1)>";
const char kTexInput[] = "\\input{/etc/passwd}";

// A small table: a text column, two number columns (one negative), a caption and a note.
ResultTable Sample(const std::string& label = "X(1)", const std::string& title = "GM(1,1) 模型误差检验") {
    ResultTable t;
    t.number = 1;
    t.title = title;
    t.headers = {"序列", "实际数据", "残差"};
    t.rows = {{TableCell::Text(label), TableCell::Number(3.278), TableCell::Number(0.0459611)},
              {TableCell::Text(std::string("X(2)")), TableCell::Number(13.337), TableCell::Number(-0.01755)},
              {TableCell::Text(std::string("X(3)")), TableCell::Number(103.39), TableCell::Number(-0.091704)}};
    t.note = "注：残差 = 实际数据 − 模拟数据";
    return t;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The style attributes of every element `tag` ("th", "td"), in order.
std::vector<std::string> Styles(const std::string& html, const std::string& tag) {
    std::vector<std::string> styles;
    const std::regex re("<" + tag + " style=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it)
        styles.push_back((*it)[1]);
    return styles;
}

TEST(TableHtml, ThreeRulesCaptionAboveNumbersRightAlignedToOneDecimalCount) {
    const ResultTable t = Sample();
    const std::string html = TablesHtml({&t, 1});
    ASSERT_LT(html.find("表 1 GM(1,1) 模型误差检验"), html.find("<table"));
    EXPECT_GT(html.find(t.note), html.find("</table>"));
    // The top rule over and the thin rule under every header cell.
    for (const std::string& s : Styles(html, "th")) {
        EXPECT_NE(s.find("border-top:1.5pt solid #000"), std::string::npos) << s;
        EXPECT_NE(s.find("border-bottom:0.75pt solid #000"), std::string::npos) << s;
    }
    // The bottom rule under the last row only; no rule between body rows.
    const std::vector<std::string> cells = Styles(html, "td");
    ASSERT_EQ(cells.size(), 9u);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].find("border-top"), std::string::npos);
        EXPECT_EQ(cells[i].find("border-bottom:1.5pt") != std::string::npos, i >= 6) << i;
        EXPECT_NE(cells[i].find(i % 3 == 0 ? "text-align:left" : "text-align:right"), std::string::npos);
    }
    EXPECT_EQ(html.find("border-left"), std::string::npos);
    EXPECT_EQ(html.find("border-right"), std::string::npos);
    // Every number with the chosen decimals, so a column's decimal points line up.
    for (int decimals : {4, 2}) {
        const std::string text = TablesHtml({&t, 1}, decimals);
        std::smatch m;
        const std::regex number(">(-?[0-9]+(\\.[0-9]+)?)</td>");
        int numbers = 0;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
            const std::string value = (*it)[1];
            EXPECT_EQ(value.size() - value.find('.') - 1, static_cast<std::size_t>(decimals)) << value;
            ++numbers;
        }
        EXPECT_EQ(numbers, 6);
    }
    EXPECT_NE(html.find(">103.3900</td>"), std::string::npos);
    // Times New Roman for Latin letters and digits, 宋体 for Chinese, with fallbacks.
    const std::string fonts = "font-family:'Times New Roman',Times,'宋体',SimSun,";
    EXPECT_NE(html.find(fonts), std::string::npos);
    EXPECT_NE(html.find("serif;mso-fareast-font-family:'宋体'"), std::string::npos);

    const std::string document = TablesHtmlDocument({&t, 1}, "结果 <表>");
    EXPECT_EQ(document.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_NE(document.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(document.find("<title>结果 &lt;表&gt;</title>"), std::string::npos);
    EXPECT_NE(document.find(html), std::string::npos);
}

TEST(TableLatex, BooktabsTabularWithCaptionAndEscapes) {
    const ResultTable t = Sample("a_b & 50%");
    const std::string latex = TablesLatex({&t, 1});
    EXPECT_NE(latex.find("\\caption{GM(1,1) 模型误差检验}"), std::string::npos);  // LaTeX numbers it
    EXPECT_NE(latex.find("\\begin{tabular}{lrr}"), std::string::npos);
    EXPECT_LT(latex.find("\\toprule"), latex.find("\\midrule"));
    EXPECT_LT(latex.find("\\midrule"), latex.find("\\bottomrule"));
    EXPECT_NE(latex.find("a\\_b \\& 50\\% & 3.2780 & 0.0460 \\\\"), std::string::npos) << latex;
    EXPECT_NE(latex.find("X(3) & 103.3900 & $-$0.0917 \\\\"), std::string::npos) << latex;
    EXPECT_EQ(latex.find('|'), std::string::npos);  // no vertical rules
}

TEST(TableMarkdownAndTsv, PipeTableAndTabSeparatedLines) {
    const ResultTable t = Sample("a|b");
    const std::vector<std::string> md = Lines(TablesMarkdown({&t, 1}, 3));
    ASSERT_GE(md.size(), 7u);
    EXPECT_EQ(md[0], "**表 1 GM\\(1,1\\) 模型误差检验**");
    EXPECT_EQ(md[2], "| 序列 | 实际数据 | 残差 |");
    EXPECT_EQ(md[3], "| :--- | ---: | ---: |");
    EXPECT_EQ(md[4], "| a\\|b | 3.278 | 0.046 |");
    const std::vector<std::string> tsv = Lines(TablesTsv({&t, 1}, 3));
    EXPECT_EQ(tsv, (std::vector<std::string>{"表 1 GM(1,1) 模型误差检验", "序列\t实际数据\t残差", "a|b\t3.278\t0.046",
                                             "X(2)\t13.337\t-0.018", "X(3)\t103.390\t-0.092",
                                             "注：残差 = 实际数据 − 模拟数据"}));
}

// One hostile label and caption, in every format: each stays text.
TEST(TableEscaping, HostileLabelsAndCaptionsStayTextInEveryFormat) {
    const std::string label = std::string(kHostile) + "\t" + kTexInput + "\n**x**";
    const ResultTable t = Sample(label, std::string(kTexInput) + " " + kHostile);
    const std::span<const ResultTable> one(&t, 1);

    const std::string html = TablesHtml(one);
    EXPECT_EQ(html.find("<img"), std::string::npos);
    EXPECT_EQ(Count(html, "&lt;img src=x onerror=alert(1)&gt;"), 2);

    const std::string latex = TablesLatex(one);
    EXPECT_EQ(latex.find("\\input"), std::string::npos);
    EXPECT_EQ(Count(latex, "\\textbackslash{}input\\{/etc/passwd\\}"), 2);
    EXPECT_EQ(Count(latex, "\\textless{}img src=x onerror=alert(1)\\textgreater{}"), 2);
    for (const std::string& line : Lines(latex)) {
        // No & of a label splits a cell.
        if (line.find("\\\\") != std::string::npos) {
            EXPECT_EQ(Count(line, " & "), 2) << line;
        }
    }

    const std::string md = TablesMarkdown(one);
    for (std::size_t at = md.find('<'); at != std::string::npos; at = md.find('<', at + 1))
        EXPECT_EQ(md[at - 1], '\\') << md;
    EXPECT_NE(md.find("\\<img src=x onerror=alert\\(1\\)\\>"), std::string::npos);
    EXPECT_NE(md.find("\\\\input\\{/etc/passwd\\}"), std::string::npos);
    EXPECT_NE(md.find("\\*\\*x\\*\\*"), std::string::npos);
    for (const std::string& line : Lines(md)) {
        if (!line.empty() && line[0] == '|') {
            EXPECT_EQ(Count(line, " |"), 3) << line;
        }
    }

    const std::vector<std::string> tsv = Lines(TablesTsv(one));
    ASSERT_GE(tsv.size(), 3u);
    EXPECT_EQ(Count(tsv[2], "\t"), 2);  // the label's tab and line break became spaces
    EXPECT_EQ(tsv[2].rfind(std::string(kHostile) + " " + kTexInput + " **x**\t", 0), 0u);
    // A text a spreadsheet would take as a formula is kept as text.
    EXPECT_EQ(EscapeTsv("=HYPERLINK(\"x\")"), "'=HYPERLINK(\"x\")");
}

TEST(TableFormats, NamesAndDispatch) {
    const ResultTable t = Sample();
    for (const char* name : {"html", "latex", "markdown", "tsv"}) {
        const std::optional<TableExport> format = FindTableExport(name);
        ASSERT_TRUE(format) << name;
        EXPECT_FALSE(RenderTables(*format, {&t, 1}).empty());
        EXPECT_NE(std::string(TableExportNames()).find(name), std::string::npos);
    }
    EXPECT_FALSE(FindTableExport("HTML"));
    EXPECT_FALSE(FindTableExport("csv"));
}

// The first of xelatex and lualatex on PATH, or empty.
std::filesystem::path TexEngine() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        for (const char* engine : {"xelatex", "lualatex"}) {
            std::error_code ec;
            const std::filesystem::path p = std::filesystem::path(dir) / engine;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    return {};
}

TEST(TableLatex, CompilesWithCtexAndBooktabs) {
#ifdef _WIN32
    GTEST_SKIP() << "no TeX system in the Windows build's test run";
#else
    const std::filesystem::path engine = TexEngine();
    if (engine.empty()) GTEST_SKIP() << "no TeX system installed (neither xelatex nor lualatex on PATH)";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv-latex-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const ResultTable tables[] = {Sample(std::string(kHostile) + " " + kTexInput + " $&%#_^~{}|"),
                                  Sample("X(1)", "精度检验 Δ̄ ε σ")};
    std::ofstream(dir / "t.tex") << "\\documentclass{ctexart}\n\\usepackage{booktabs}\n\\begin{document}\n"
                                 << TablesLatex(tables) << "\\end{document}\n";
    const std::string command = "cd '" + dir.string() + "' && '" + engine.string() +
                                "' -interaction=nonstopmode -halt-on-error t.tex > build.txt 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(dir / "t.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "t.pdf"));
    EXPECT_EQ(log.find("Undefined control sequence"), std::string::npos);
    EXPECT_EQ(log.find("/etc/passwd)"), std::string::npos);  // nothing was read in
    std::filesystem::remove_all(dir);
#endif
}

}  // namespace
