// The Verhulst page's simple line plot. Coordinates follow the page's pixel
// layout: the frame spans (50,20)-(650,270) with the right and bottom edges
// exclusive, so a 1-pixel outline covers columns 50..649 and rows 20..269;
// lines end one pixel before their end point.
#include "verhulst_plot.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QStringList>

#include <cmath>

#include "cstring.h"
#include "qt_string.h"
#include "table_reading.h"

namespace {

constexpr int kLeft = 50, kTop = 20, kRight = 650, kBottom = 270;
constexpr int kWidth = kRight - kLeft;   // 600
constexpr int kHeight = kBottom - kTop;  // 250

QFont PlotFont() {
    QFont font;
    // The CJK serif face first, then common CJK fallbacks for other systems.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Droid Sans Fallback")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(8);
    return font;
}

// Text with its top-left corner at (x, y).
void TextAt(QPainter& painter, int x, int y, const CString& text) {
    painter.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, ToQString(text));
}

// A line from (x1, y1) towards (x2, y2), the end point itself not drawn.
void LineTo(QPainter& painter, int x1, int y1, int x2, int y2) {
    const int dx = x2 > x1 ? -1 : (x2 < x1 ? 1 : 0);
    const int dy = y2 > y1 ? -1 : (y2 < y1 ? 1 : 0);
    if (x1 == x2 && y1 == y2) return;
    // Axis-parallel lines stop exactly one pixel short; other segments are
    // followed by the next one, which starts at that end point anyway.
    if (dx == 0 || dy == 0) painter.drawLine(x1, y1, x2 + dx, y2 + dy);
    else painter.drawLine(x1, y1, x2, y2);
}

}  // namespace

void DrawVerhulstPlot(QPainter& painter, int n, const double* values) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(PlotFont());

    QPen framePen(QColor(0, 0, 0));
    framePen.setWidth(1);
    framePen.setCosmetic(true);
    painter.setPen(framePen);
    painter.setBrush(QColor(220, 230, 255));
    painter.drawRect(QRect(kLeft, kTop, kWidth - 1, kHeight - 1));

    // A plot needs at least four values, all of them numbers >= 0: a stopped
    // reading can leave empty markers (or nothing sensible) inside the count.
    bool drawable = values && n > 3 && n <= kSequenceLength;
    double lo = 0.0, hi = 0.0;
    if (drawable) {
        double minimum = values[0], maximum = values[0];
        for (int j = 0; j < n; ++j) {
            const double v = values[j];
            if (!(v >= 0) || !std::isfinite(v)) {
                drawable = false;
                break;
            }
            if (v < minimum) minimum = v;
            if (v > maximum) maximum = v;
        }
        lo = std::trunc(minimum);
        hi = std::trunc(maximum + 1.0);
    }
    const double span = hi - lo;
    int pointY[kSequenceLength] = {};
    if (drawable) {
        for (int j = 0; j < n; ++j) {
            const double offset = std::trunc((values[j] - lo) * kHeight / span);
            if (!std::isfinite(offset) || offset < 0 || offset > kHeight) {
                drawable = false;
                break;
            }
            pointY[j] = kBottom - static_cast<int>(offset);
        }
    }
    if (!drawable) {
        painter.restore();
        return;
    }

    // Category axis: labels, ticks and the horizontal place of each point.
    const int step = kWidth / n;
    int pointX[kSequenceLength] = {};
    CString label;
    for (int i = 1; i <= n; ++i) {
        const int x = kLeft + (i - 1) * step;
        label.Format(L"x1(%d)", i);
        TextAt(painter, x + 15, 280, label);
        LineTo(painter, x + 25, 267, x + 25, 270);
        pointX[i - 1] = x + 25;
    }

    // Value axis: eleven levels with labels on both sides and grid lines.
    for (int f = 0; f <= 10; ++f) {
        const int y = kBottom - 25 * f;
        label.Format(L"%.1lf", lo + f * span / 10);
        TextAt(painter, 0, y - 7, label);
        TextAt(painter, 660, y - 7, label);
        LineTo(painter, kLeft, y, kRight, y);
    }

    // The series as one red polyline.
    QPen curvePen(QColor(255, 0, 0));
    curvePen.setWidth(1);
    curvePen.setCosmetic(true);
    painter.setPen(curvePen);
    for (int j = 1; j < n; ++j) LineTo(painter, pointX[j - 1], pointY[j - 1], pointX[j], pointY[j]);

    painter.restore();
}
