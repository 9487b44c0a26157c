// Pictures and texts that leave the chart window and the Verhulst plot: PNG,
// PDF and (where Qt SVG is built) SVG files, the clipboard, and a save that
// fails.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#if QV_HAVE_SVG
#include <QSvgRenderer>
#endif

#include "charts_fixture.h"
#include "picture_output.h"
#include "plot_picture.h"

namespace {

// Pixels close to `color` (the inside of an antialiased line keeps it).
int PixelsNear(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            count += std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
                         std::abs(p.blue() - color.blue()) <
                     24;
        }
    return count;
}

// Pure or antialiased red, as the plot's curve is drawn.
int ReddishPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            count += p.red() > 200 && p.green() < 190 && p.red() - p.green() > 60 && p.red() - p.blue() > 60;
        }
    return count;
}

#if QV_HAVE_SVG
QImage RenderSvg(const QString& path, const QSize& size) {
    QSvgRenderer renderer(path);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
const QString kPictureTypes = QStringLiteral("PNG 图片 (*.png);;SVG 图片 (*.svg);;PDF 文档 (*.pdf)");
#else
const QString kPictureTypes = QStringLiteral("PNG 图片 (*.png);;PDF 文档 (*.pdf)");
#endif

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QColor kActualBlue(31, 119, 180);

class ChartsOutputTest : public ChartsTest {
protected:
    // Answers the next save dialogs with `path`, recording the captions.
    void AnswerSave(const QString& path) {
        SetSaveDialogHook([this, path](const QString& caption, const QString& proposed, const QString& filter) {
            m_asked.push_back(caption + QLatin1Char('|') + QFileInfo(proposed).fileName() + QLatin1Char('|') + filter);
            return path;
        });
    }
    QTemporaryDir m_dir;
    std::vector<QString> m_asked;
};

TEST_F(ChartsOutputTest, SavingWritesATwiceSizedPngOrAnSvgByTheFileType) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    const QSize area = window->PictureArea()->size();
    ASSERT_GT(area.width(), 300);

    AnswerSave(m_dir.filePath(QStringLiteral("chart.png")));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0], QStringLiteral("保存图片|GM(1,1)模型 图表.png|") + kPictureTypes);
    QImage png(m_dir.filePath(QStringLiteral("chart.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), area * 2);
    EXPECT_GT(PixelsNear(png, kActualBlue), 200);  // the actual series
    EXPECT_LT(PixelsNear(png, Qt::white), png.width() * png.height() * 49 / 50);

#if QV_HAVE_SVG
    AnswerSave(m_dir.filePath(QStringLiteral("chart.SVG")));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    const QString svgPath = m_dir.filePath(QStringLiteral("chart.SVG"));
    QSvgRenderer renderer(svgPath);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize(), area);
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml")));
    for (const char* label : {"实际数据", "模拟数据", "预测数据", "残差"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
    EXPECT_GT(PixelsNear(RenderSvg(svgPath, area), kActualBlue), 100);
    // The labels at the size the chart was laid out with: points at 96 an inch.
    static const QRegularExpression fontSize(QStringLiteral("font-size=\"([0-9.]+)\""));
    std::map<double, int> sizes;
    for (const QRegularExpressionMatch& m : fontSize.globalMatch(text)) ++sizes[m.captured(1).toDouble()];
    ASSERT_FALSE(sizes.empty());
    const auto common =
        std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_NEAR(common->first, QApplication::font().pointSizeF() * 96.0 / 72.0, 0.01);
#else
    AnswerSave(m_dir.filePath(QStringLiteral("chart.pdf")));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
#endif

    // A name without a picture type gets ".png".
    AnswerSave(m_dir.filePath(QStringLiteral("plain")));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    EXPECT_FALSE(QImage(m_dir.filePath(QStringLiteral("plain.png"))).isNull());
    // Cancelling writes nothing.
    AnswerSave(QString());
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 3);
    EXPECT_TRUE(m_boxes.empty());
}

// A PDF, for documents that take vector pictures: one page, the picture's
// size as shown (1/96 inch a pixel).
TEST_F(ChartsOutputTest, APdfIsOnePageOfThePictureAtItsShownSize) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    const QSize area = window->PictureArea()->size();
    AnswerSave(m_dir.filePath(QStringLiteral("图表.PDF")));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    EXPECT_TRUE(m_boxes.empty());
    const QByteArray pdf = ReadAll(m_dir.filePath(QStringLiteral("图表.PDF")));
    ASSERT_TRUE(pdf.startsWith("%PDF-1.")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(pdf.contains("/Count 1"));
#ifndef _WIN32
    // The labels stay text, in an embedded font; where Qt's Windows font
    // engine gives no font tables (as under wine) they are drawn as outlines.
    EXPECT_TRUE(pdf.contains("/FontFile"));
#endif
    // The chart's lines and labels, not a blank page of that size.
    const QByteArray blank = PicturePdf(PictureSource{.size = area, .paint = {}, .title = QString(), .paintAt = {}});
    EXPECT_GT(pdf.size(), blank.size() + 2000) << blank.size();
    const QSizeF page = PdfPageSize(pdf);
    EXPECT_NEAR(page.width(), area.width() * 0.75, 0.5);
    EXPECT_NEAR(page.height(), area.height() * 0.75, 0.5);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("图表.PDF")});
}

TEST_F(ChartsOutputTest, AFailedSaveShowsAMessageAndLeavesNothing) {
    if (!RunReference(QStringLiteral("relational-three-rows"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // A folder that is a file, and a folder that does not exist (root may
    // write into any folder whatever its permissions).
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const QString& path :
         {m_dir.filePath(QStringLiteral("blocker/chart.png")), m_dir.filePath(QStringLiteral("missing/chart.svg"))}) {
        SCOPED_TRACE(path.toStdString());
        m_boxes.clear();
        AnswerSave(path);
        window->ButtonByText(QStringLiteral("保存图片…"))->click();
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].caption, CString(L"错误提示"));
        EXPECT_EQ(m_boxes[0].flags, MB_OK | MB_ICONWARNING);
        EXPECT_TRUE(ToQString(m_boxes[0].text).startsWith(QStringLiteral("无法保存图片“")));
        EXPECT_TRUE(ToQString(m_boxes[0].text).contains(QStringLiteral("chart.")));
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{QStringLiteral("blocker")});
    }
}

TEST_F(ChartsOutputTest, CopyButtonsPutThePictureTheNumbersAndTheChecksOnTheClipboard) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    QClipboard* clipboard = QApplication::clipboard();

    clipboard->clear();
    window->ButtonByText(QStringLiteral("复制图片"))->click();
    const QImage image = clipboard->image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->PictureArea()->size() * window->PictureArea()->devicePixelRatio());
    EXPECT_GT(PixelsNear(image, kActualBlue), 50);

    // The numbers: the report's error table for k = 2 ... n, then the forecasts.
    window->ButtonByText(QStringLiteral("复制数据"))->click();
    const QStringList rows = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const std::vector<ErrorRow> table = ExpectedErrorTable();
    ASSERT_EQ(rows.size(), 1 + 5 + 3);
    EXPECT_EQ(rows[0], QStringLiteral("k\t实际数据\t模拟数据\t残差\t相对误差(%)\t预测数据"));
    EXPECT_EQ(rows[1], QStringLiteral("1\t2.874000\t2.874000\t\t\t"));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(rows[static_cast<int>(i) + 2], table[i].fields.join(QLatin1Char('\t')) + QLatin1Char('\t'));
    EXPECT_EQ(rows.mid(6), (QStringList{QStringLiteral("6\t\t\t\t\t3.750656"), QStringLiteral("7\t\t\t\t\t3.892825"),
                                        QStringLiteral("8\t\t\t\t\t4.040383")}));

    window->ButtonByText(QStringLiteral("复制检验"))->click();
    EXPECT_EQ(clipboard->text(), window->ChecksText());
    EXPECT_TRUE(clipboard->text().startsWith(QStringLiteral("****精度检验****\n")));
    EXPECT_FALSE(clipboard->text().contains(QLatin1Char('\r')));
}

TEST_F(ChartsOutputTest, VerhulstPlotMenuGivesThePictureThePageShows) {
    QtModelPage* page = Page("verhulst");
    SelectModelPage("verhulst");
    PasteTable(page->Grid(), QStringLiteral("4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81\t8.35"));
    Click("verhulst", 1007);
    ASSERT_TRUE(m_boxes.empty());
    const QRect area = VerhulstPlotArea();
    ASSERT_TRUE(page->rect().contains(area)) << page->width() << "x" << page->height();
    const QImage shown = page->grab(area).toImage().convertToFormat(QImage::Format_RGB32);

    // Right click inside the plot area opens the menu; outside it does not.
    QContextMenuEvent outside(QContextMenuEvent::Mouse, QPoint(area.center().x(), area.bottom() + 40),
                              page->mapToGlobal(QPoint(area.center().x(), area.bottom() + 40)));
    QApplication::sendEvent(page, &outside);
    EXPECT_EQ(page->findChild<QMenu*>(), nullptr);
    QContextMenuEvent inside(QContextMenuEvent::Mouse, QPoint(300, 150), page->mapToGlobal(QPoint(300, 150)));
    QApplication::sendEvent(page, &inside);
    auto* menu = page->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("复制图片"), QStringLiteral("保存图片…")}));

    menu->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);

    AnswerSave(m_dir.filePath(QStringLiteral("plot.png")));
    menu->actions()[1]->trigger();
    // Saved at twice the screen's pixels, as the chart window saves.
    const QImage saved(m_dir.filePath(QStringLiteral("plot.png")));
    EXPECT_EQ(saved.size(), shown.size() * 2);
    EXPECT_EQ(saved.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                  .convertToFormat(QImage::Format_RGB32)
                  .size(),
              shown.size());
#if QV_HAVE_SVG
    AnswerSave(m_dir.filePath(QStringLiteral("plot.svg")));
    menu->actions()[1]->trigger();
    QSvgRenderer svg(m_dir.filePath(QStringLiteral("plot.svg")));
    EXPECT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), area.size());
    EXPECT_GT(ReddishPixels(RenderSvg(m_dir.filePath(QStringLiteral("plot.svg")), area.size())), 200);
#endif
    AnswerSave(m_dir.filePath(QStringLiteral("plot.pdf")));
    menu->actions()[1]->trigger();
    const QSizeF pdfPage = PdfPageSize(ReadAll(m_dir.filePath(QStringLiteral("plot.pdf"))));
    EXPECT_NEAR(pdfPage.width(), area.width() * 0.75, 0.5);
    EXPECT_NEAR(pdfPage.height(), area.height() * 0.75, 0.5);
    menu->close();
}

}  // namespace
