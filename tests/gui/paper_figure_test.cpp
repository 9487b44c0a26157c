// Pictures at a chosen size for a paper: the size dialog's choices, a PNG,
// PDF and SVG of the chart window at 15 cm laid out again with its texts at
// the chosen points (the window as it was afterwards), the same figure
// whatever the window's size, and the choice remembered for the next window.
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QValueAxis>
#if QV_HAVE_SVG
#include <QSvgRenderer>
#endif

#include <cmath>

#include <tuple>

#include "charts_common.h"
#include "charts_fixture.h"
#include "picture_output.h"
#include "picture_size_answer.h"
#include "ui_text.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PaperFigureTest : public ChartsTest {
protected:
    void SaveAs(ChartsWindow* window, const QString& name) {
        SetSaveDialogHook(
            [this, name](const QString&, const QString&, const QString&) { return m_dir.filePath(name); });
        window->ButtonByText(QStringLiteral("保存图片…"))->click();
    }
    QTemporaryDir m_dir;
};

TEST_F(PaperFigureTest, APaperFigureIsLaidOutAtItsWidthWithItsPointSizes) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    const QSize area = window->PictureArea()->size();
    const double aspect = static_cast<double>(area.height()) / area.width();
    const QList<QChart*> charts = window->Charts();
    ASSERT_EQ(charts.size(), 2);
    const QFont shownFont = charts[0]->axes()[0]->labelsFont();
    // The fonts the chart is laid out with while the picture is drawn.
    std::vector<double> axisPoints, legendPoints, titlePoints;
    QObject::connect(charts[0], &QChart::plotAreaChanged, charts[0], [&] {
        axisPoints.push_back(charts[0]->axes()[0]->labelsFont().pointSizeF());
        legendPoints.push_back(charts[0]->legend()->font().pointSizeF());
        titlePoints.push_back(charts[0]->titleFont().pointSizeF());
    });

    PictureSizeAnswer answer(kPaperFigure);
    SaveAs(window, QStringLiteral("paper.png"));
    ASSERT_EQ(answer.proposals.size(), 1u);
    EXPECT_TRUE(answer.proposals[0].asShown);  // nothing chosen before
    EXPECT_EQ(answer.shownSizes[0], area);
    const QImage png(m_dir.filePath(QStringLiteral("paper.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), 1772);  // 15 / 2.54 * 300
    EXPECT_EQ(png.height(), std::lround(1772 * aspect));
    EXPECT_NEAR(png.dotsPerMeterX() * 0.0254, 300.0, 0.05);
    ASSERT_FALSE(axisPoints.empty());
    EXPECT_DOUBLE_EQ(axisPoints[0], 9.0);
    EXPECT_DOUBLE_EQ(legendPoints[0], 9.0);
    EXPECT_NEAR(titlePoints[0], 9.0 * 1.15, 1e-9);  // the title keeps its proportion
    // The window shows what it showed before.
    EXPECT_EQ(window->PictureArea()->size(), area);
    EXPECT_EQ(charts[0]->axes()[0]->labelsFont(), shownFont);
    EXPECT_EQ(charts[0]->size().toSize(), charts[0]->scene()->views()[0]->viewport()->size());

    SaveAs(window, QStringLiteral("paper.pdf"));
    EXPECT_TRUE(answer.proposals[1] == kPaperFigure);  // the last choice is proposed
    const QByteArray pdf = ReadAll(m_dir.filePath(QStringLiteral("paper.pdf")));
    ASSERT_TRUE(pdf.startsWith("%PDF-1."));
    const QSizeF page = PdfPageSize(pdf);
    EXPECT_NEAR(page.width(), 425.2, 0.05);  // 15 cm in points
    EXPECT_NEAR(page.height(), 425.197 * aspect, 0.05);
    EXPECT_TRUE(pdf.contains("/Count 1"));
#if QV_HAVE_SVG
    SaveAs(window, QStringLiteral("paper.svg"));
    const QString svg = QString::fromUtf8(ReadAll(m_dir.filePath(QStringLiteral("paper.svg"))));
    EXPECT_TRUE(svg.contains(QStringLiteral("width=\"150.00mm\""))) << svg.left(400).toStdString();
    QSvgRenderer renderer(m_dir.filePath(QStringLiteral("paper.svg")));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox().size(), LayoutSize(kPaperFigure, area));
    EXPECT_TRUE(svg.contains(QStringLiteral("实际数据")));
    EXPECT_TRUE(svg.contains(QStringLiteral("font-size=\"12\"")));  // 9 pt at 96 an inch
#endif
    EXPECT_TRUE(m_boxes.empty());
}

// The chart is drawn at the figure's size, not the window's picture scaled:
// shown small or large, it gives the same figure.
TEST(PaperFigure, TheFigureIsTheSameWhateverSizeTheChartWasShownAt) {
    QChart* chart = NewChart(QStringLiteral("实际数据"));
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("实际数据"));
    for (int k = 1; k <= 8; ++k) line->append(k, std::sqrt(k));
    chart->addSeries(line);
    chart->createDefaultAxes();
    for (QAbstractAxis* axis : chart->axes()) {
        UseInterfaceFont(axis);
        axis->setTitleText(QStringLiteral("k"));
    }
    QChartView* view = NewChartView(chart);
    const PictureSize size{.asShown = false, .widthCm = 8.0, .dpi = 150, .fontPoints = 8.0};
    QImage figures[2];
    const QSize shown[2] = {QSize(400, 300), QSize(1200, 900)};
    for (int i = 0; i < 2; ++i) {
        view->resize(shown[i]);
        figures[i] = RenderSizedPicture(WidgetPicture(view, QString()), size);
        EXPECT_EQ(view->size(), shown[i]);
    }
    EXPECT_EQ(figures[0].size(), QSize(472, 354));  // 8 / 2.54 * 150, three quarters of it
    EXPECT_EQ(figures[0], figures[1]);
    // A picture without a layout of its own (the Verhulst plot) is scaled to the width.
    const PictureSource painted{.size = QSize(100, 50),
                                .paint = [](QPainter& p) { p.fillRect(QRect(0, 0, 50, 50), Qt::black); },
                                .title = QString(),
                                .paintAt = {}};
    const QImage scaled = RenderSizedPicture(painted, size);
    EXPECT_EQ(scaled.size(), QSize(472, 236));
    EXPECT_EQ(scaled.pixelColor(200, 100), QColor(Qt::black));
    EXPECT_EQ(scaled.pixelColor(260, 100), QColor(Qt::white));
    delete view;
}

TEST_F(PaperFigureTest, TheChoiceIsRememberedForTheNextWindowAndCancellingSavesNothing) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    const PictureSize custom{.asShown = false, .widthCm = 8.5, .dpi = 600, .fontPoints = 7.5};
    PictureSizeAnswer answer(custom);
    ChartsWindow* window = OpenWindow();
    SaveAs(window, QStringLiteral("small.png"));
    EXPECT_EQ(QImage(m_dir.filePath(QStringLiteral("small.png"))).width(), 2008);  // 8.5 / 2.54 * 600
    window->close();
    delete window;

    // Cancelled in a new window: the remembered choice was proposed, no file is asked for.
    answer.Answer(std::nullopt);
    bool asked = false;
    SetSaveDialogHook([&asked](const QString&, const QString&, const QString&) {
        asked = true;
        return QString();
    });
    window = OpenWindow();
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    ASSERT_EQ(answer.proposals.size(), 2u);
    EXPECT_TRUE(answer.proposals[1] == custom);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(RememberedPictureSize() == custom);  // a cancel keeps the last choice
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("small.png")});
}

TEST(PictureSizeDialog, PresetsValuesAndLimits) {
    PictureSizeDialog shownDialog(PictureSize{}, QSize(800, 500));
    EXPECT_EQ(shownDialog.Preset()->currentIndex(), 0);
    EXPECT_FALSE(shownDialog.Width()->isEnabled());
    EXPECT_TRUE(shownDialog.Choice().asShown);
    EXPECT_TRUE(shownDialog.Summary()->text().contains(QStringLiteral("两倍")));

    shownDialog.Preset()->setCurrentIndex(1);
    EXPECT_TRUE(shownDialog.Choice() == kPaperFigure);
    EXPECT_TRUE(shownDialog.Width()->isEnabled());
    EXPECT_TRUE(shownDialog.Summary()->text().contains(QStringLiteral("1772 × 1108")))
        << shownDialog.Summary()->text().toStdString();
    // Any other value is 自定义; back at the preset's values it is 论文插图 again.
    shownDialog.Font()->setValue(10.0);
    EXPECT_EQ(shownDialog.Preset()->currentIndex(), 2);
    shownDialog.Font()->setValue(9.0);
    EXPECT_EQ(shownDialog.Preset()->currentIndex(), 1);

    // A custom choice is proposed as 自定义 with its values.
    const PictureSize custom{.asShown = false, .widthCm = 12.0, .dpi = 600, .fontPoints = 8.0};
    PictureSizeDialog customDialog(custom, QSize(800, 500));
    EXPECT_EQ(customDialog.Preset()->currentIndex(), 2);
    EXPECT_TRUE(customDialog.Choice() == custom);
    // A PNG too large to make cannot be chosen.
    QPushButton* ok = customDialog.Buttons()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    customDialog.Width()->setValue(kMaxWidthCm);
    customDialog.Dpi()->setValue(kMaxDpi);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(customDialog.Summary()->text().contains(QStringLiteral("太大")));
    customDialog.Dpi()->setValue(300);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(customDialog.Width()->minimum(), kMinWidthCm);
    EXPECT_EQ(customDialog.Font()->minimum(), kMinFontPoints);
}

// The dialog is made when it is asked for, in the window's language of the moment.
TEST(PictureSizeDialog, ItsTextsAreInTheWindowsLanguage) {
    for (const auto& [language, title, ok, pixels] : {std::tuple{Language::English, "Picture Size", "OK", "pixels"},
                                                      std::tuple{Language::Chinese, "图片大小", "确定", "像素"}}) {
        ApplyUiLanguage(language);
        PictureSizeDialog dialog(PictureSize{}, QSize(800, 500));
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(title));
        EXPECT_EQ(dialog.Buttons()->button(QDialogButtonBox::Ok)->text(), QString::fromUtf8(ok));
        EXPECT_TRUE(dialog.Summary()->text().contains(QString::fromUtf8(pixels)))
            << dialog.Summary()->text().toStdString();
    }
}

}  // namespace
