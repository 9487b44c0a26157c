// Reading the comparison window's series (see compare_series.h).
#include "compare_series.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <optional>

#include "cstring.h"
#include "file_paste.h"
#include "series_messages.h"
#include "series_reading.h"
#include "table_file.h"
#include "ui_text.h"

namespace {

bool IsHardSeparator(QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char(',') || c == QLatin1Char(';') || c == QChar(0xFF0C) ||
           c == QChar(0xFF1B);
}
bool IsSeparator(QChar c) { return IsHardSeparator(c) || c.isSpace(); }

// One cell of the box: its text and where it stands; `gap` marks the place
// between two hard separators with nothing in it.
struct Cell {
    QString text;
    int from = 0, length = 0;
    bool gap = false;
};

// The cells of `text` in reading order; line breaks and spaces separate
// cells, and so do TAB, comma and semicolon, each of which ends a cell.
std::vector<Cell> BoxCells(const QString& text) {
    std::vector<Cell> cells;
    const int n = static_cast<int>(text.size());
    bool expecting = false;  // a hard separator has been met since the last cell
    int separatorAt = 0;
    for (int i = 0; i < n;) {
        if (!IsSeparator(text[i])) {
            int end = i;
            while (end < n && !IsSeparator(text[end])) ++end;
            cells.push_back({text.mid(i, end - i), i, end - i, false});
            expecting = false;
            i = end;
            continue;
        }
        if (IsHardSeparator(text[i])) {
            // A second hard separator with only spaces since the first: an empty cell.
            if (expecting && !cells.empty()) cells.push_back({QString(), separatorAt, i + 1 - separatorAt, true});
            expecting = true;
            separatorAt = i;
        } else if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
            expecting = false;  // a line ending in a separator ends there
        }
        ++i;
    }
    // Separators after the last value leave no gap in the series.
    while (!cells.empty() && cells.back().gap) cells.pop_back();
    return cells;
}

}  // namespace

QString SeriesTable(const QString& text) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression separator(
        QStringLiteral("[ \\x{3000}]*[\\t,;\\x{FF0C}\\x{FF1B}][ \\x{3000}]*|[ \\x{3000}]+"));
    static const QRegularExpression edges(
        QStringLiteral("^[\\s\\x{3000},;\\x{FF0C}\\x{FF1B}]+|[\\s\\x{3000},;\\x{FF0C}\\x{FF1B}]+$"));
    QStringList lines;
    for (QString line : text.split(lineBreak)) {
        // Separators before the first cell or after the last are no cells.
        line.remove(edges);
        if (!line.isEmpty()) lines << line.split(separator).join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

bool ReadBoxSeries(const QString& text, std::vector<double>& values, QString& error, SeriesSpot* spot) {
    values.clear();
    const std::vector<Cell> cells = BoxCells(text);
    auto fail = [&](const QString& message, const Cell* at) {
        values.clear();
        error = message;
        if (spot) *spot = at ? SeriesSpot{at->from, at->length} : SeriesSpot{};
        return false;
    };
    std::size_t first = 0;
    // A header: a first cell of text before the values.
    if (!cells.empty() && !cells[0].gap && !ParseSeriesNumber(cells[0].text.toStdWString())) first = 1;
    for (std::size_t i = first; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        const int place = static_cast<int>(i - first + 1);
        if (cell.gap)
            return fail(
                UiText("序列的第%1个数据是空的（两个分隔符之间没有数值），请填入数值或删去多余的分隔符！").arg(place),
                &cell);
        const std::optional<double> v = ParseSeriesNumber(cell.text.toStdWString());
        if (!v || !std::isfinite(*v) || !(*v > 0)) {
            CString message;
            message.Format(kBadField, place, cell.text.left(32).toStdWString());
            return fail(QString::fromStdWString(message.str()), &cell);
        }
        values.push_back(*v);
        if (values.size() > static_cast<std::size_t>(kMaxSeriesLength))
            return fail(QString::fromWCharArray(kTooManyValues), nullptr);
    }
    if (values.size() < 4) return fail(QString::fromWCharArray(kTooFewValues), nullptr);
    if (const int bad = OutOfRange(values); bad >= 0)
        return fail(OutOfRangeMessage(values, bad), &cells[first + static_cast<std::size_t>(bad)]);
    return true;
}

int OutOfRange(const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] > kLargestMagnitude || values[i] < kSmallestMagnitude) return static_cast<int>(i);
    return -1;
}

QString OutOfRangeMessage(const std::vector<double>& values, int index) {
    return UiText(
               "数据的数量级超出可计算的范围：第%1个数据 %2 不在 %3 到 %4 之间，"
               "请换一个单位（如万、亿）表示数据！")
        .arg(index + 1)
        .arg(SeriesText(std::vector<double>{values[static_cast<std::size_t>(index)]}))
        .arg(SeriesText(std::vector<double>{kSmallestMagnitude}), SeriesText(std::vector<double>{kLargestMagnitude}));
}

bool ReadSeries(const QString& text, std::vector<double>& values, QString& error) {
    std::wstring message;
    if (!ReadSeriesTable(SeriesTable(text).toStdWString(), values, message)) {
        error = QString::fromStdWString(message);
        return false;
    }
    if (values.size() < 4 || values.size() > static_cast<std::size_t>(kMaxSeriesLength)) {
        error = QString::fromWCharArray(values.size() < 4 ? kTooFewValues : kTooManyValues);
        values.clear();
        return false;
    }
    return true;
}

bool ReadSeriesFile(const QString& path, std::vector<double>& values, QString& error) {
    const TableFile file = LoadTableFile(path.toStdString());
    if (file.problem != TableFileProblem::None) {
        error = UiText("无法读取文件“%1”：%2").arg(QFileInfo(path).fileName(), TableFileReason(file));
        return false;
    }
    if (ReadSeries(QString::fromStdString(PasteTextOf(file)), values, error)) return true;
    error = UiText("文件“%1”：%2").arg(QFileInfo(path).fileName(), error);
    return false;
}

QString SeriesText(const std::vector<double>& values) {
    QStringList cells;
    char buffer[32];
    for (double v : values) {
        // The shortest text that reads back as the same value.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        cells << QString::fromLatin1(buffer, static_cast<int>(end - buffer));
    }
    return SeriesText(cells);
}

QString SeriesText(const QStringList& cells) { return cells.join(QLatin1Char(' ')); }
