// Shared pieces of the chart window's views: charts and tables in the
// interface font, number texts as the reports print them, sequence labels.
#pragma once

#include <QString>

#include <functional>

class QAbstractAxis;
class QChart;
class QChartView;
class QObject;
class QTableWidget;
class QWidget;

// A chart titled `title` (rich text: a second line can carry a subtitle),
// legend below, no animation, every text in the interface font.
QChart* NewChart(const QString& title);
// Calls `show` now and after every change of the window's language, for as
// long as `owner` lives: a chart's texts set again in the new language.
void FollowUiLanguage(QObject* owner, std::function<void()> show);
// A view of `chart` that owns it, drawn with antialiasing.
QChartView* NewChartView(QChart* chart, QWidget* parent = nullptr);
// Applies the interface font to an axis's labels and title.
void UseInterfaceFont(QAbstractAxis* axis);
// A read-only table without scroll bars, as tall and wide as its contents.
void FitTableToContents(QTableWidget* table);
// The width of the table's columns, row labels and frame.
int ContentWidth(const QTableWidget* table);

// "%f": six decimals, like the reports.
QString Number(double value);
// "X(3)" for the 1-based label 3 and the letter X.
QString SequenceLabel(QChar letter, int label);
