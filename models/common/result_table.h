// The result tables of a run, as every export writes them (three-line HTML,
// LaTeX, Markdown, TSV, .xlsx): a caption with its number, column headers,
// rows of typed cells and a note line. Each model makes its tables from its
// typed result (its registry row's `tables`); nothing here parses report text.
// A table is written in the language of the thread that makes it. Standard
// C++ only; every text is UTF-8.
#pragma once

#include <string>
#include <vector>

#include "catalogue.h"

// A number cell shown with the number of decimals the export was asked for.
inline constexpr int kChosenDecimals = -1;
// The decimals an export uses when none are asked for.
inline constexpr int kDefaultDecimals = 4;
// The most decimals an export takes.
inline constexpr int kMaxDecimals = 15;

struct TableCell {
    enum class Kind { Text, Number };
    Kind kind = Kind::Text;
    std::string text;                // a text cell
    double value = 0.0;              // a number cell (finite)
    int decimals = kChosenDecimals;  // a number cell: its own decimals (0 for a count), or the chosen ones

    static TableCell Text(std::string text);
    static TableCell Text(const std::wstring& text);
    static TableCell Number(double value, int decimals = kChosenDecimals);
    static TableCell Count(long long value) { return Number(static_cast<double>(value), 0); }
    bool IsNumber() const { return kind == Kind::Number; }
};

struct ResultTable {
    int number = 0;     // "表 N"; 0 before the tables of a run are numbered
    std::string title;  // the caption without its number: "GM(1,1) 模型误差检验"
    std::vector<std::string> headers;
    std::vector<std::vector<TableCell>> rows;  // each as long as `headers`
    std::string note;                          // one line under the table, or empty
    // The language its texts were made in, which its caption's "表 N" and
    // the sheet name of a workbook follow.
    Language language = CurrentLanguage();

    // "表 1 GM(1,1) 模型误差检验", in English "Table 1 Error check of the
    // GM(1,1) model" (the title alone while unnumbered).
    std::string Caption() const;
};

using ResultTables = std::vector<ResultTable>;

// Numbers the tables first, first + 1, ... in order.
void NumberTables(ResultTables& tables, int first = 1);

// Whether column c is set as numbers (right-aligned): it holds a number and
// no more texts than numbers, empty cells aside.
bool IsNumberColumn(const ResultTable& table, std::size_t c);

// A cell as an export shows it: the text, or the number with its own
// decimals or else `decimals` (fixed notation, no "-0").
std::string CellText(const TableCell& cell, int decimals);

// The title of a table of a model: "GM(1,1)模型" and "误差检验" give
// "GM(1,1) 模型误差检验", a space wherever Latin letters or digits meet
// Chinese characters; in English "Error check of the GM(1,1) model".
std::string TableTitle(const std::wstring& model, const std::wstring& what);

// UTF-8 of a wide text.
std::string TableUtf8(const std::wstring& text);
// UTF-8 of a text in this thread's language (Tr): a caption, header or note.
std::string TableText(const wchar_t* zh);
