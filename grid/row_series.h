// One series in a table, for the grids that hold one row: the column (or
// row) whose cells are the numbers, the header cells above or before them
// skipped, and a first column of consecutive integers (years, or 1, 2, 3 …)
// set aside as the index. A table of several series is none.
#pragma once

#include <QString>
#include <QStringList>

struct TableSeries {
    QStringList cells;      // from the first number to the last, gaps kept empty; empty: no one series
    bool inColumn = false;  // read down a column, else along a row
    int line = 0;           // its column or row, from 1
    QString header;         // the text above or before its first number (may be empty)
    int indexLine = 0;      // the index column, from 1; 0: none
    QString indexHeader;
    // The numbers among the cells (gaps and stray text left out).
    int Values() const;
};

// The series of `text` (cells by TAB, rows by LF, CR LF or CR).
TableSeries FindTableSeries(const QString& text);

// `text` with rows and columns swapped.
QString TransposeTable(const QString& text);

// What the notice says about a series read into a row of `kept` cells:
// "读入第2列 产量 的 5 个数值" with the index and what did not fit.
QString DescribeSeries(const TableSeries& series, int kept);
