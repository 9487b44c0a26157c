// Finding the one series of a table (see row_series.h).
#include "row_series.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <vector>

#include "ui_text.h"

namespace {

using Table = std::vector<QStringList>;

Table SplitTable(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    Table rows;
    for (const QString& line : text.split(lineBreak)) rows.push_back(line.split(QLatin1Char('\t')));
    while (!rows.empty() && rows.back().join(QString()).trimmed().isEmpty()) rows.pop_back();
    return rows;
}

bool Number(const QString& cell, double* value = nullptr) {
    bool ok = false;
    const double v = cell.trimmed().toDouble(&ok);
    if (value) *value = v;
    return ok && std::isfinite(v);
}

// A table seen along its columns or, turned, along its rows: line i,
// position j is cell (row j, column i), or (row i, column j).
struct Lines {
    const Table& rows;
    bool columns;
    int count = 0;      // lines
    int positions = 0;  // cells along a line
    QString At(int line, int pos) const {
        const int r = columns ? pos : line, c = columns ? line : pos;
        if (r >= static_cast<int>(rows.size())) return {};
        return rows[static_cast<std::size_t>(r)].value(c).trimmed();
    }
    // The lines holding a number.
    std::vector<int> WithNumbers() const {
        std::vector<int> found;
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < positions; ++j)
                if (Number(At(i, j))) {
                    found.push_back(i);
                    break;
                }
        return found;
    }
    // Whether line i's numbers are consecutive integers in adjacent cells, at least two.
    bool Consecutive(int line) const {
        int first = -1, n = 0;
        double previous = 0;
        for (int j = 0; j < positions; ++j) {
            double v = 0;
            if (!Number(At(line, j), &v)) continue;
            if (v != std::floor(v) || (first >= 0 && (j != first + n || v != previous + 1))) return false;
            if (first < 0) first = j;
            previous = v;
            ++n;
        }
        return n >= 2;
    }
    QString HeaderBefore(int line, int pos) const {
        for (int j = pos - 1; j >= 0; --j)
            if (!At(line, j).isEmpty()) return At(line, j);
        return {};
    }
    TableSeries Take(int line, int index) const {
        TableSeries series;
        series.inColumn = columns;
        series.line = line + 1;
        int first = -1, last = -1;
        for (int j = 0; j < positions; ++j)
            if (Number(At(line, j))) {
                if (first < 0) first = j;
                last = j;
            }
        for (int j = first; j <= last; ++j) series.cells << At(line, j);
        series.header = HeaderBefore(line, first);
        if (index >= 0) {
            series.indexLine = index + 1;
            for (int j = 0; j < positions; ++j)
                if (Number(At(index, j))) {
                    series.indexHeader = HeaderBefore(index, j);
                    break;
                }
        }
        return series;
    }
};

}  // namespace

int TableSeries::Values() const {
    int n = 0;
    for (const QString& cell : cells) n += Number(cell) ? 1 : 0;
    return n;
}

TableSeries FindTableSeries(const QString& text) {
    const Table rows = SplitTable(text);
    int cols = 0;
    for (const QStringList& row : rows) cols = qMax(cols, static_cast<int>(row.size()));
    const int nRows = static_cast<int>(rows.size());
    const Lines down{rows, true, cols, nRows}, across{rows, false, nRows, cols};
    const std::vector<int> numberCols = down.WithNumbers(), numberRows = across.WithNumbers();
    if (numberRows.size() == 1) return across.Take(numberRows[0], -1);
    if (numberCols.size() == 1) return down.Take(numberCols[0], -1);
    if (numberCols.size() == 2 && down.Consecutive(numberCols[0])) return down.Take(numberCols[1], numberCols[0]);
    return {};
}

QString TransposeTable(const QString& text) {
    const Table rows = SplitTable(text);
    int cols = 0;
    for (const QStringList& row : rows) cols = qMax(cols, static_cast<int>(row.size()));
    QStringList lines;
    for (int c = 0; c < cols; ++c) {
        QStringList line;
        for (const QStringList& row : rows) line << row.value(c);
        while (!line.isEmpty() && line.last().trimmed().isEmpty()) line.removeLast();
        lines << line.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

QString DescribeSeries(const TableSeries& series, int kept) {
    const QString kind = series.inColumn ? UiText("列") : UiText("行");
    auto name = [&](int line, const QString& header) {
        return UiText("第%1%2").arg(line).arg(kind) +
               (header.isEmpty() ? QString() : QStringLiteral(" %1 ").arg(header));
    };
    const int values = series.Values();
    QString text = UiText("读入%1的 %2 个数值").arg(name(series.line, series.header)).arg(values);
    if (series.indexLine > 0) text += UiText("（%1作为序号）").arg(name(series.indexLine, series.indexHeader));
    if (series.cells.size() <= kept) return text + UiText("。");
    TableSeries inGrid = series;
    inGrid.cells = series.cells.mid(0, kept);
    const int in = inGrid.Values();
    return text + UiText("，表格放入前 %1 个，其余 %2 个未放入；计算只用表格中的数据。").arg(in).arg(values - in);
}
