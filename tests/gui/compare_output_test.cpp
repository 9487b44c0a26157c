// What goes into and out of the comparison window: series typed, pasted or
// dropped in (with one message for a bad one), and the table, picture and
// report copied or saved.
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "compare_fixture.h"
#include "compare_series.h"
#include "ngbm11.h"
#include "picture_size_answer.h"
#include "save_dialog.h"
#include "series_messages.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(CompareTest, BadSeriesOrOptionsGiveOneMessageAndNoRun) {
    struct Case {
        QString series;
        int holdout = 1, window = 0;
        bool anyModel = true;
        const SeriesModelDef* fixed = nullptr;  // its shape option fixed at `value`
        double value = 0;
        QString message;
    };
    const std::vector<Case> cases = {
        {.series = QStringLiteral("1 2 x 4 5"), .message = QStringLiteral("第3个数据“x”不是正数")},
        {.series = QStringLiteral("1 2 0 4 5"), .message = QStringLiteral("第3个数据“0”不是正数")},
        {.series = QStringLiteral("1\n2\n-3\n4"), .message = QStringLiteral("第3个数据“-3”不是正数")},
        {.series = QStringLiteral("1 2 3"), .message = QString::fromWCharArray(kTooFewValues)},
        {.series = QString(), .message = QString::fromWCharArray(kTooFewValues)},
        {.series = QStringLiteral("1 2 3 4 5 6"), .holdout = 3, .message = QString::fromWCharArray(kBadHoldout)},
        {.series = QStringLiteral("1 2 3 4 5 6"), .window = 6, .message = QString::fromWCharArray(kBadWindow)},
        {.series = QStringLiteral("1 2 3 4 5 6"),
         .anyModel = false,
         .message = QStringLiteral("请至少选择一个参与比较的模型！")},
        // A fixed shape value the model does not take: its definition's message.
        {.series = QStringLiteral("1 2 3 4 5 6"),
         .fixed = &kNgbm11Series,
         .value = 1.0,
         .message = QString::fromWCharArray(kNgbm11Series.shape->badValue)},
    };
    CompareWindow* window = Open(kSeries);
    for (const Case& c : cases) {
        window->SeriesEdit()->setPlainText(c.series);
        window->Holdout()->setValue(c.holdout);
        window->WindowOn()->setChecked(c.window > 0);
        if (c.window > 0) window->WindowValue()->setValue(c.window);
        for (const auto& [name, title] : ComparableModels()) window->ModelBox(name)->setChecked(c.anyModel);
        for (const SeriesModelDef* m : SeriesModelDefs())
            if (QCheckBox* fix = m->shape ? window->ShapeFixed(m->shape->option) : nullptr)
                fix->setChecked(m == c.fixed);
        if (c.fixed) window->ShapeValue(c.fixed->shape->option)->setValue(c.value);
        m_boxes.clear();
        EXPECT_FALSE(window->Compare()) << c.series.toStdString();
        EXPECT_FALSE(window->IsRunning());
        ASSERT_EQ(m_boxes.size(), 1u) << c.series.toStdString();
        EXPECT_TRUE(ToQString(m_boxes[0].text).startsWith(c.message)) << ToQString(m_boxes[0].text).toStdString();
    }
    EXPECT_TRUE(window->Result().rows.empty());
}

TEST_F(CompareTest, PastedTablesAndDroppedFilesPutTheirSeriesInTheRow) {
    CompareWindow* window = Open(QStringLiteral("9"));
    QPlainTextEdit* edit = window->SeriesEdit();
    // A column under a header, copied from a spreadsheet.
    edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("产量\n2.874\n3.278\n3.337\n3.390\n"));
    edit->paste();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("2.874 3.278 3.337 3.39"));
    // Plain text without a table goes in where the cursor is.
    edit->moveCursor(QTextCursor::End);
    QApplication::clipboard()->setText(QStringLiteral(" 3.5"));
    edit->paste();
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("2.874 3.278 3.337 3.39 3.5"));

    auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit->viewport(), &event);
    };
    const QString csv = m_dir.filePath(QStringLiteral("series.csv"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("year,2001,2002,2003,2004,2005\nvalue,10,12.5,13,15,18\n");
    file.close();
    drop(csv);
    // A header row of text would be skipped; here the row starts with a
    // header cell and holds the years.
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("2001 2002 2003 2004 2005"));
    EXPECT_TRUE(m_boxes.empty());

    // A file that is not there, or a folder: a message, and the text stays.
    drop(m_dir.filePath(QStringLiteral("missing.csv")));
    drop(m_dir.path());
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("2001 2002 2003 2004 2005"));
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(ToQString(m_boxes[0].text), QStringLiteral("无法读取文件“missing.csv”：文件不存在。"));
    m_boxes.clear();
    const QString bad = m_dir.filePath(QStringLiteral("bad.txt"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("1\t2\tabc\t4\n");
    badFile.close();
    drop(bad);
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("2001 2002 2003 2004 2005"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(ToQString(m_boxes[0].text).startsWith(QStringLiteral("文件“bad.txt”：表格第1行,第3列")))
        << ToQString(m_boxes[0].text).toStdString();
}

TEST_F(CompareTest, TablePictureAndReportAreCopiedAndSaved) {
    CompareWindow* window = Open(kSeries);
    for (const QString& text : {QStringLiteral("复制表格"), QStringLiteral("保存图片…"), QStringLiteral("复制报告")})
        EXPECT_FALSE(window->ButtonByText(text)->isEnabled()) << text.toStdString();
    ASSERT_TRUE(window->Compare());
    ASSERT_TRUE(WaitForRun(window));
    const int rows = static_cast<int>(window->Result().rows.size());

    // The table as CSV with a byte-order mark and CR LF, one line per model.
    const QString csvPath = AnswerSave(QStringLiteral("table.csv"));
    window->ButtonByText(QStringLiteral("保存 CSV…"))->click();
    const QByteArray csv = ReadAll(csvPath);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), rows + 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("排名,模型,代号,拟合平均相对误差(%),检验平均相对误差(%)")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",") + QString::fromStdString(window->Result().best) + ","));
    // Parameters hold commas: the field is quoted.
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",\"")));

    window->ButtonByText(QStringLiteral("复制表格"))->click();
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), rows + 1);
    EXPECT_EQ(copied[0].count(QLatin1Char('\t')), 8);

    // The picture: PNG at twice the chart's size, or SVG or PDF by the name.
    const QString png = AnswerSave(QStringLiteral("chart.png"));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), window->Chart()->size() * 2);
#if QV_HAVE_SVG
    const QString svg = AnswerSave(QStringLiteral("chart.svg"));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    EXPECT_TRUE(ReadAll(svg).contains("<svg"));
#endif
    const QString pdf = AnswerSave(QStringLiteral("chart.pdf"));
    window->ButtonByText(QStringLiteral("保存图片…"))->click();
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF-"));
    {
        // A paper figure: the chart laid out at 15 cm, the window's chart as it was.
        const QSize shown = window->Chart()->size();
        PictureSizeAnswer paper(kPaperFigure);
        const QString figure = AnswerSave(QStringLiteral("paper.png"));
        window->ButtonByText(QStringLiteral("保存图片…"))->click();
        const QImage saved(figure);
        EXPECT_EQ(saved.size(), QSize(1772, static_cast<int>(std::lround(1772.0 * shown.height() / shown.width()))));
        EXPECT_EQ(window->Chart()->size(), shown);
        ASSERT_EQ(paper.shownSizes.size(), 1u);
        EXPECT_EQ(paper.shownSizes[0], shown);
    }
    window->ButtonByText(QStringLiteral("复制图片"))->click();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());

    // The report of the selected model.
    const QString report = window->ReportView()->toPlainText();
    ASSERT_FALSE(report.isEmpty());
    window->ButtonByText(QStringLiteral("复制报告"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), report);
    const QString txt = AnswerSave(QStringLiteral("report.txt"));
    window->ButtonByText(QStringLiteral("保存报告…"))->click();
    QString saved = QString::fromUtf8(ReadAll(txt).mid(3));
    EXPECT_EQ(saved.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), report);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(CompareTest, SavesStartInTheSharedFolderAndAFailureSaysWhyInChinese) {
    CompareWindow* window = Open(kSeries);
    ASSERT_TRUE(window->Compare());
    ASSERT_TRUE(WaitForRun(window));
    // The folder another window's save chose is where this dialog starts.
    RememberFolderOf(m_dir.filePath(QStringLiteral("earlier.txt")));
    QString proposed;
    // A path inside a plain file cannot be written: one message, in Chinese, and no file.
    QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString bad = m_dir.filePath(QStringLiteral("blocker/table.csv"));
    SetSaveDialogHook([&](const QString&, const QString& p, const QString&) {
        proposed = p;
        return bad;
    });
    m_boxes.clear();
    window->ButtonByText(QStringLiteral("保存 CSV…"))->click();
    EXPECT_EQ(proposed.toStdString(), m_dir.filePath(QStringLiteral("模型比较.csv")).toStdString());
    ASSERT_EQ(m_boxes.size(), 1u);
    const QString text = ToQString(m_boxes[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("无法保存文件"))) << text.toStdString();
    bool latinReason = false;
    for (const QChar c : text.mid(text.indexOf(QStringLiteral("：")) + 1))
        latinReason = latinReason || (c.isLetter() && c.unicode() < 128);
    EXPECT_FALSE(latinReason) << text.toStdString();
    EXPECT_FALSE(QFile::exists(bad));
}

TEST(CompareSeries, TypedSeparatorsAllSplitCellsAndValuesShowInTheirShortestForm) {
    struct Case {
        QString typed;
        std::vector<double> values;
    };
    const std::vector<Case> cases = {
        {.typed = QStringLiteral("1 2  3\t4"), .values = {1, 2, 3, 4}},
        {.typed = QStringLiteral("1,2;3，4；5"), .values = {1, 2, 3, 4, 5}},
        {.typed = QStringLiteral(" 1.5\u30002.5 , 3e2 ,4 "), .values = {1.5, 2.5, 300, 4}},
        {.typed = QStringLiteral("年份 2001 2002 2003 2004"), .values = {2001, 2002, 2003, 2004}},
        {.typed = QStringLiteral("\n\n0.1\n0.2\r\n0.3\r0.4\n"), .values = {0.1, 0.2, 0.3, 0.4}},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        QString error;
        EXPECT_TRUE(ReadSeries(c.typed, values, error)) << c.typed.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(values, c.values) << c.typed.toStdString();
    }
    EXPECT_EQ(SeriesText(std::vector<double>{0.1, 3.390, 100, 1e-7, 2.0 / 3}),
              QStringLiteral("0.1 3.39 100 1e-07 0.6666666666666666"));
    std::vector<double> values;
    QString error;
    QStringList many;
    for (int i = 0; i < 10001; ++i) many << QStringLiteral("1");
    EXPECT_FALSE(ReadSeries(many.join(QLatin1Char(' ')), values, error));
    EXPECT_EQ(error, QString::fromWCharArray(kTooManyValues));
    many.removeLast();
    EXPECT_TRUE(ReadSeries(many.join(QLatin1Char(' ')), values, error));
}
