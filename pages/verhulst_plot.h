// The Verhulst page's simple line plot of the typed series, drawn in fixed
// page pixel coordinates above the grid.
#pragma once

class QPainter;

// Draws the filled frame (50,20)-(650,270) and, for 4 to 15 values that are
// all numbers >= 0, the category labels, ticks, value scale, grid lines and
// the red polyline through values[0 ... n-1].
void DrawVerhulstPlot(QPainter& painter, int n, const double* values);
