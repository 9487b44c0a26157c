// The series of the comparison window as text: the series box read exactly
// as it shows (every value in reading order, a gap or a bad word named and
// marked), tables pasted into it read by the models' own series reading, and
// table files read into a series.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The magnitudes the models compute with: every value within [smallest, largest].
inline constexpr double kSmallestMagnitude = 1e-60;
inline constexpr double kLargestMagnitude = 1e60;

// The row's text as the tab-separated table the series reading takes: TAB,
// comma and semicolon separate cells (two of them with nothing between leave
// an empty cell), runs of spaces count as one separator.
QString SeriesTable(const QString& text);

// Where the series box's text is at fault: characters [from, from + length).
struct SeriesSpot {
    int from = 0, length = 0;
};
// The series the box holds, read as it shows: every cell in reading order
// across lines (a leading text cell is a header and skipped), 4 to 10,000
// positive finite values of magnitudes the models compute with. False with
// `error` and, when one part of the text is at fault, its `spot`.
bool ReadBoxSeries(const QString& text, std::vector<double>& values, QString& error, SeriesSpot* spot = nullptr);
// The first value of `values` out of the magnitudes the models compute with
// (its 0-based index), or -1.
int OutOfRange(const std::vector<double>& values);
// The message for the value at 0-based `index`.
QString OutOfRangeMessage(const std::vector<double>& values, int index);

// The series of `text` (its first row, or first column when that row holds
// one cell; a header is skipped): 4 to 10,000 positive finite values. False
// with `error` naming the bad cell or the count otherwise.
bool ReadSeries(const QString& text, std::vector<double>& values, QString& error);

// The series of the table file at `path`; false with `error` naming the file
// and the reason, or the bad cell, when it cannot be used.
bool ReadSeriesFile(const QString& path, std::vector<double>& values, QString& error);

// Values as the series row shows them: shortest exact form, single spaces.
QString SeriesText(const std::vector<double>& values);
// Cell texts as the series row shows them.
QString SeriesText(const QStringList& cells);
