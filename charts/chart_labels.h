// Axis ranges with round steps, and value labels on bars written as the
// reports write numbers ("%f"), placed so that neighbouring labels never
// overlap: along the bar, inside its end when it is long enough, else just
// beyond it.
#pragma once

class QAbstractBarSeries;
class QChart;
class QValueAxis;

// Sets the axis to [lo, hi] widened to multiples of a step of 1, 2, 2.5 or
// 5 times a power of ten, with about eight steps (at most `maxSteps` when
// fewer are asked for), and labels with as many decimals as the step needs.
void SetNiceRange(QValueAxis* axis, double lo, double hi, int maxSteps = 8);

// Labels of `axis` in scientific notation ("1.5e+12", with as many digits as
// its ticks need to differ) when its values are too long or too small to be
// written out in the space of a label; plain otherwise.
void UseFittingNumberLabels(QValueAxis* axis);

// Keeps the labels of the chart's nice-range axes whole: whenever the plot
// area changes size, each takes as many round steps as its labels have room
// for (Qt Charts cuts labels that stand closer than their own size to "...").
void FitNiceStepsToPlotArea(QChart* chart);

// Draws each bar's value on `series` (a QBarSeries or QHorizontalBarSeries
// attached to `chart`) and keeps the labels in place when the chart is resized.
void AddBarValueLabels(QChart* chart, QAbstractBarSeries* series);
