// Tests of the Verhulst page's simple plot, rendered into an image and
// checked at the pixels its fixed geometry puts them.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <limits>
#include <vector>

#include "verhulst_plot.h"
#include "winconst.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kFill(220, 230, 255);
const QColor kRed(255, 0, 0);

QImage Render(const std::vector<double>& values) {
    QImage image(700, 320, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    DrawVerhulstPlot(painter, static_cast<int>(values.size()), values.empty() ? nullptr : values.data());
    painter.end();
    return image;
}

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// True when some pixel of the rectangle differs from white.
bool Inked(const QImage& image, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (At(image, x, y) != kWhite) return true;
    return false;
}

// Only the filled, outlined frame: nothing of the axes, scale or curve.
void ExpectOnlyFrame(const QImage& image) {
    EXPECT_EQ(At(image, 75, 268), kFill);          // no tick
    EXPECT_EQ(At(image, 100, 245), kFill);         // no grid line
    EXPECT_FALSE(Inked(image, 0, 0, 49, 320));     // no left value labels
    EXPECT_FALSE(Inked(image, 651, 0, 700, 320));  // no right value labels
    EXPECT_FALSE(Inked(image, 0, 271, 700, 320));  // no category labels
}

TEST(VerhulstPlot, FrameCoversItsRectangleWithTheRightAndBottomEdgesExclusive) {
    const QImage image = Render({});
    for (auto [x, y] : {std::pair{50, 20}, {649, 20}, {50, 269}, {649, 269}, {300, 20}, {50, 150}})
        EXPECT_EQ(At(image, x, y), kBlack) << x << "," << y;
    for (auto [x, y] : {std::pair{49, 20}, {650, 20}, {50, 270}, {650, 270}, {50, 19}})
        EXPECT_EQ(At(image, x, y), kWhite) << x << "," << y;
    EXPECT_EQ(At(image, 51, 21), kFill);
    EXPECT_EQ(At(image, 648, 268), kFill);
    ExpectOnlyFrame(image);
}

TEST(VerhulstPlot, FourValuesPlaceTicksPointsAndScale) {
    // lo = 12, hi = 23, span = 11; y = 270 - trunc((v - 12) * 250 / 11).
    const QImage image = Render({12.3, 15.0, 20.5, 22.9});
    // Ticks under points at x = 75, 225, 375, 525, three pixels high.
    for (int x : {75, 225, 375, 525}) {
        EXPECT_EQ(At(image, x, 267), kBlack) << x;
        EXPECT_EQ(At(image, x, 269), kBlack) << x;
        EXPECT_EQ(At(image, x + 1, 268), kFill) << x;
    }
    EXPECT_EQ(At(image, 75, 264), kRed);   // 12.3: trunc(0.3 * 250 / 11) = 6
    EXPECT_EQ(At(image, 225, 202), kRed);  // 15.0: trunc(68.18) = 68
    EXPECT_EQ(At(image, 375, 77), kRed);   // 20.5: trunc(193.18) = 193
    EXPECT_EQ(At(image, 75, 263), kFill);
    EXPECT_EQ(At(image, 75, 265), kFill);
    // Eleven grid lines 25 pixels apart, the inner ones over the fill.
    for (int y = 45; y <= 245; y += 25) EXPECT_EQ(At(image, 60, y), kBlack) << y;
    EXPECT_EQ(At(image, 60, 246), kFill);
    // Value labels on both sides and category labels under the frame.
    EXPECT_TRUE(Inked(image, 0, 263, 49, 280));
    EXPECT_TRUE(Inked(image, 660, 263, 700, 280));
    EXPECT_TRUE(Inked(image, 65, 280, 120, 300));
    EXPECT_TRUE(Inked(image, 515, 280, 570, 300));
    EXPECT_FALSE(Inked(image, 600, 280, 650, 300));
}

TEST(VerhulstPlot, FifteenValuesUseAStepOfForty) {
    std::vector<double> values;
    for (int v = 1; v <= 15; ++v) values.push_back(v);
    // lo = 1, hi = 16, span = 15.
    const QImage image = Render(values);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(At(image, 75 + 40 * i, 268), kBlack) << i;
    EXPECT_EQ(At(image, 636, 268), kFill);
    EXPECT_EQ(At(image, 75, 270), kRed);            // the minimum lies on the row below the frame
    EXPECT_EQ(At(image, 355, 154), kRed);           // value 8: trunc(7 * 250 / 15) = 116
    EXPECT_EQ(At(image, 595, 54), kRed);            // value 14: trunc(13 * 250 / 15) = 216
    EXPECT_TRUE(Inked(image, 625, 280, 650, 300));  // the label x1(15) starts at x = 625
}

TEST(VerhulstPlot, EqualValuesAndValuesBelowOneKeepASpanOfOne) {
    // All 5.5: span 1, every point at 270 - trunc(0.5 * 250) = 145.
    const QImage flat = Render({5.5, 5.5, 5.5, 5.5});
    for (int x : {75, 225, 375}) EXPECT_EQ(At(flat, x, 145), kRed) << x;
    // 0.2, 0.5, 0.7, 0.9: lo 0, hi 1; the second point at 270 - 125.
    const QImage small = Render({0.2, 0.5, 0.7, 0.9});
    EXPECT_EQ(At(small, 75, 220), kRed);
    EXPECT_EQ(At(small, 225, 145), kRed);
}

TEST(VerhulstPlot, TooFewOrUnusableValuesLeaveOnlyTheFrame) {
    ExpectOnlyFrame(Render({1, 2, 3}));
    // Stored values a stopped reading can leave: empty markers inside the count.
    ExpectOnlyFrame(Render({1, 2, EMPTY_MARKER, 4, 5}));
    ExpectOnlyFrame(Render({1, 2, 3, 4, 5, EMPTY_MARKER, EMPTY_MARKER}));
    ExpectOnlyFrame(Render({1, 2, 3, std::numeric_limits<double>::quiet_NaN()}));
    ExpectOnlyFrame(Render({1, 2, 3, std::numeric_limits<double>::infinity()}));
    ExpectOnlyFrame(Render({1, 2, 3, 1e308}));
}

}  // namespace
