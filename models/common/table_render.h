// The result tables as the texts a paper takes: a three-line table (三线表)
// in HTML that Word and WPS paste as a real table, a LaTeX booktabs tabular,
// Markdown and tab-separated text. Every label and caption is escaped for its
// format, so a table's texts always stay text. Standard C++ only; UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "result_table.h"

enum class TableExport { Html, Latex, Markdown, Tsv };

// "html", "latex", "markdown", "tsv"; none for another word.
std::optional<TableExport> FindTableExport(std::string_view name);
// "html|latex|markdown|tsv", as a usage line lists them.
const char* TableExportNames();

// The tables one after another in `format`, numbers with `decimals` decimals
// (a cell with decimals of its own keeps them).
std::string RenderTables(TableExport format, std::span<const ResultTable> tables, int decimals = kDefaultDecimals);

// Three-line tables: the caption above each, 1.5 pt rules above the header and
// below the last row, a 0.75 pt rule under the header, no vertical rules,
// numbers right-aligned; 宋体 for Chinese and Times New Roman for Latin
// letters and digits. A fragment for the clipboard's text/html.
std::string TablesHtml(std::span<const ResultTable> tables, int decimals = kDefaultDecimals);
// The same as a whole HTML document (UTF-8) titled `title`, declaring the
// language the tables were made in.
std::string TablesHtmlDocument(std::span<const ResultTable> tables, const std::string& title,
                               int decimals = kDefaultDecimals);
// One table environment per table: \caption, a booktabs tabular (\toprule,
// \midrule, \bottomrule) and the note; Chinese stays UTF-8 for ctex.
std::string TablesLatex(std::span<const ResultTable> tables, int decimals = kDefaultDecimals);
// Caption in bold, a pipe table (numbers right-aligned), the note.
std::string TablesMarkdown(std::span<const ResultTable> tables, int decimals = kDefaultDecimals);
// Caption line, header line, rows, note line; a blank line between tables.
std::string TablesTsv(std::span<const ResultTable> tables, int decimals = kDefaultDecimals);

// The serif fonts of every table and document made in `language`, as a CSS
// declaration: Times New Roman first, so Latin letters and digits take it and
// Chinese falls through to 宋体 (named as Windows, macOS and Linux know it).
const std::string& SerifFonts(Language language);
// 宋体 by its Chinese name as a font list gives it before its English name
// SimSun: "'宋体'," in Chinese; nothing in English, where SimSun alone names it.
std::string SongFontName(Language language);
// The language an HTML file made in `language` declares: "zh-CN" or "en".
const char* HtmlLanguage(Language language);

// The escapes, each on its own.
std::string EscapeHtml(std::string_view text);
std::string EscapeLatex(std::string_view text);
std::string EscapeMarkdown(std::string_view text);
std::string EscapeTsv(std::string_view text);
