// The comparison window shows what it computes: its series box is read as it
// shows (a refused paste leaves it as it was, a gap, a word or a magnitude
// out of range is named and marked), and its chart of a long series zooms,
// pans and writes long numbers in scientific notation.
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>

#include "chart_zoom.h"
#include "compare_fixture.h"
#include "compare_series.h"
#include "series_messages.h"

namespace {

QValueAxis* Axis(QChartView* view, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = view->chart()->axes(orientation);
    return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.front());
}

QString Series(int n, double first, double growth) {
    QStringList cells;
    for (int k = 0; k < n; ++k)
        cells << QString::number(first * std::pow(growth, k) * (1 + 0.01 * std::sin(k)), 'g', 8);
    return cells.join(QLatin1Char(' '));
}

}  // namespace

TEST(CompareBox, ReadsEveryValueAsShownAndNamesWhatItCannotUse) {
    struct Case {
        QString text;
        std::vector<double> values = {};  // empty: refused
        QString message = {};             // the refusal's start
        QString marked = {};              // the text the refusal marks
    };
    const QString gap = QStringLiteral("序列的第2个数据是空的");
    const QString range = QStringLiteral("数据的数量级超出可计算的范围");
    const std::vector<Case> cases = {
        {.text = QStringLiteral("1 2 3 4"), .values = {1, 2, 3, 4}},
        {.text = QStringLiteral("年份 2001 2002 2003 2004"), .values = {2001, 2002, 2003, 2004}},
        {.text = QStringLiteral("产量\n1\n2\n3\n4\n"), .values = {1, 2, 3, 4}},
        // Rows after the first are values too, in reading order.
        {.text = QStringLiteral("1 2\n3 4\n5"), .values = {1, 2, 3, 4, 5}},
        {.text = QStringLiteral("1, 2, 3, 4,"), .values = {1, 2, 3, 4}},
        {.text = QStringLiteral("1,\n2,\n3,\n4"), .values = {1, 2, 3, 4}},
        {.text = QStringLiteral("1e-60 1 2 1e60"), .values = {1e-60, 1, 2, 1e60}},
        {.text = QStringLiteral("1, ,2,3,4"), .message = gap, .marked = QStringLiteral(", ,")},
        {.text = QStringLiteral("1,,2,3,4"), .message = gap, .marked = QStringLiteral(",,")},
        {.text = QStringLiteral("1\t\t2\t3\t4"), .message = gap, .marked = QStringLiteral("\t\t")},
        {.text = QStringLiteral("1；；2；3；4"), .message = gap, .marked = QStringLiteral("；；")},
        {.text = QStringLiteral("1 2 abc 4 5"),
         .message = QStringLiteral("第3个数据“abc”不是正数"),
         .marked = QStringLiteral("abc")},
        {.text = QStringLiteral("1 2 3 4\n5 6 x 8"),
         .message = QStringLiteral("第7个数据“x”不是正数"),
         .marked = QStringLiteral("x")},
        {.text = QStringLiteral("1e300 2e300 3e300 4e300"), .message = range, .marked = QStringLiteral("1e300")},
        {.text = QStringLiteral("1 2 3 1e-70"), .message = range, .marked = QStringLiteral("1e-70")},
        {.text = QStringLiteral("1 2 3"), .message = QString::fromWCharArray(kTooFewValues)},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        QString error;
        SeriesSpot spot;
        const bool ok = ReadBoxSeries(c.text, values, error, &spot);
        EXPECT_EQ(ok, !c.values.empty()) << c.text.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(values, c.values) << c.text.toStdString();
        if (ok) continue;
        EXPECT_TRUE(error.startsWith(c.message)) << c.text.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(c.text.mid(spot.from, spot.length), c.marked) << c.text.toStdString();
    }
    // Cells copied from a spreadsheet keep their empty cells too.
    std::vector<double> values;
    QString error;
    EXPECT_FALSE(ReadSeries(QStringLiteral("1\t\t2\t3\t4\n"), values, error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("表格第1行,第2列没有数据"))) << error.toStdString();
    EXPECT_TRUE(ReadSeries(QStringLiteral("\t1\t2\t3\t4\t\n"), values, error)) << error.toStdString();
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(CompareTest, TheBoxHoldsWhatCompareUsesAndMarksWhatItRefuses) {
    CompareWindow* window = Open(QStringLiteral("1 2 3 4 5"));
    QPlainTextEdit* edit = window->SeriesEdit();
    // Prose pasted into the box: refused with one message, the box unchanged.
    edit->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral("The quick brown fox"));
    edit->paste();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("1 2 3 4 5"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(ToQString(m_boxes[0].text).contains(QStringLiteral("“The”")))
        << ToQString(m_boxes[0].text).toStdString();
    // Prose over several lines is a table with no series: refused the same way.
    m_boxes.clear();
    QApplication::clipboard()->setText(QStringLiteral("The first line\nand the second"));
    edit->paste();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("1 2 3 4 5"));
    EXPECT_EQ(m_boxes.size(), 1u);
    // Numbers still go in where the cursor is.
    m_boxes.clear();
    QApplication::clipboard()->setText(QStringLiteral(" 6 7"));
    edit->paste();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("1 2 3 4 5 6 7"));
    EXPECT_TRUE(m_boxes.empty());

    // What 比较 refuses is what the box shows, and the box marks it.
    struct Case {
        QString text, message, marked;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("1 2 abc 4 5"), QStringLiteral("第3个数据“abc”"), QStringLiteral("abc")},
        {QStringLiteral("1, ,2, 3, 4"), QStringLiteral("序列的第2个数据是空的"), QStringLiteral(", ,")},
        {QStringLiteral("1e300 2e300 3e300 4e300 5e300"), QStringLiteral("数据的数量级超出可计算的范围"),
         QStringLiteral("1e300")},
    };
    for (const Case& c : cases) {
        edit->setPlainText(c.text);
        m_boxes.clear();
        EXPECT_FALSE(window->Compare()) << c.text.toStdString();
        EXPECT_FALSE(window->IsRunning());
        ASSERT_EQ(m_boxes.size(), 1u) << c.text.toStdString();
        EXPECT_TRUE(ToQString(m_boxes[0].text).startsWith(c.message)) << ToQString(m_boxes[0].text).toStdString();
        EXPECT_EQ(edit->textCursor().selectedText(), c.marked) << c.text.toStdString();
    }
    EXPECT_TRUE(window->Result().rows.empty());
}

TEST_F(CompareTest, ALongSeriesChartOpensOnItsEndAndZoomsPansAndResets) {
    const int n = 400;
    CompareWindow* window = Open(Series(n, 100.0, 1.002));
    for (const auto& [name, title] : ComparableModels()) window->ModelBox(name)->setChecked(name == "gm11");
    window->Holdout()->setValue(5);
    window->Count()->setValue(10);
    ASSERT_TRUE(window->Compare());
    ASSERT_TRUE(WaitForRun(window));
    window->resize(1200, 820);
    window->show();
    QApplication::processEvents();
    auto* view = qobject_cast<ZoomChartView*>(window->Chart());
    ASSERT_NE(view, nullptr);
    QValueAxis* x = Axis(view, Qt::Horizontal);
    QValueAxis* y = Axis(view, Qt::Vertical);
    ASSERT_TRUE(x && y);
    // The last 50 values and the forecast, the y range fitted to them.
    EXPECT_DOUBLE_EQ(x->min(), n - 50 + 0.5);
    EXPECT_DOUBLE_EQ(x->max(), n + 10 + 0.5);
    const double lastValues = 100.0 * std::pow(1.002, n - 50);
    EXPECT_GT(y->min(), 100.0 * 1.1) << "the y range covers the whole series";
    EXPECT_LT(y->max() - y->min(), lastValues);

    // The wheel zooms about the pointer, a drag pans, a double click shows all.
    const QPoint centre = view->chart()->plotArea().center().toPoint();
    QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_GT(x->max() - x->min(), 60.0 * 1.2);
    EXPECT_LE(x->max(), n + 10 + 0.5);
    const double before = x->min();
    QMouseEvent press(QEvent::MouseButtonPress, centre, view->viewport()->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    const QPoint right = centre + QPoint(100, 0);
    QMouseEvent move(QEvent::MouseMove, right, view->viewport()->mapToGlobal(right), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, right, view->viewport()->mapToGlobal(right), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &release);
    EXPECT_LT(x->min(), before) << "dragging to the right shows earlier values";
    // However the view moves, in a small window too, every axis label stays whole.
    for (const QSize size : {QSize(1200, 820), QSize(700, 480)}) {
        window->resize(size);
        QApplication::processEvents();
        for (double shift : {0.0, -37.0, 11.0}) {
            view->ShowRange(x->min() + shift, x->max() + shift);
            QApplication::processEvents();
            // Each label has at least its own height between it and the next.
            const double spacing = view->chart()->plotArea().height() / std::max(1, y->tickCount() - 1);
            EXPECT_GE(spacing, QFontMetricsF(y->labelsFont()).height() + 6) << size.height();
            for (QGraphicsItem* item : view->scene()->items()) {
                auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                if (!text || !text->isVisible()) continue;
                EXPECT_FALSE(text->toPlainText().endsWith(QStringLiteral("...")))
                    << size.width() << " " << text->toPlainText().toStdString();
            }
        }
    }
    window->ButtonByText(QStringLiteral("显示全图"))->click();
    EXPECT_DOUBLE_EQ(x->min(), 0.5);
    EXPECT_DOUBLE_EQ(x->max(), n + 10 + 0.5);
    EXPECT_LT(y->min(), 100.0 * 1.05);
    for (int i = 0; i < 3; ++i) view->ZoomAbout(n / 2.0, 0.01);
    EXPECT_DOUBLE_EQ(x->max() - x->min(), 4.0) << "zooming stops at four values";
    QMouseEvent twice(QEvent::MouseButtonDblClick, centre, view->viewport()->mapToGlobal(centre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &twice);
    EXPECT_DOUBLE_EQ(x->min(), 0.5);
}

TEST_F(CompareTest, ChartLabelsOfHugeOrTinyValuesAreScientific) {
    struct Case {
        double first;
        bool scientific;
    };
    for (const Case c : {Case{1e20, true}, Case{1e-7, true}, Case{100.0, false}, Case{1e12, true}}) {
        CompareWindow* window = Open(Series(12, c.first, 1.05));
        for (const auto& [name, title] : ComparableModels()) window->ModelBox(name)->setChecked(name == "gm11");
        ASSERT_TRUE(window->Compare());
        ASSERT_TRUE(WaitForRun(window));
        QValueAxis* y = Axis(window->Chart(), Qt::Vertical);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->labelFormat().endsWith(QLatin1Char('g')), c.scientific) << c.first;
        // Neighbouring ticks read differently.
        const QByteArray format = y->labelFormat().toLatin1();
        const double step = (y->max() - y->min()) / (y->tickCount() - 1);
        if (c.scientific) {
            EXPECT_NE(QString::asprintf(format.constData(), y->min()),
                      QString::asprintf(format.constData(), y->min() + step))
                << c.first;
        }
        EXPECT_EQ(Axis(window->Chart(), Qt::Horizontal)->min(), 0.5) << "a short series opens whole";
    }
}
