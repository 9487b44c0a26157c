// The table exports of the windows: 复制为三线表 puts the three-line HTML and
// tab-separated text on the clipboard together, 复制为 LaTeX the booktabs
// text; the decimals are one remembered choice; 保存表格… writes each format
// by the file's type (the workbook read back by the project's reader) and a
// failed write shows one message; 保存结果文档… holds the report, the tables
// and the charts as PNG; a label from the user's table stays text.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <chrono>

#include "charts_window.h"
#include "cluster_window.h"
#include "compare_window.h"
#include "gra_window.h"
#include "save_dialog.h"
#include "table_export.h"
#include "table_render.h"
#include "table_workbook.h"
#include "window_driver.h"
#include "workbook_reader.h"

namespace {

const QString kHostile = QStringLiteral("<img src=x onerror=alert(1)>");

class TableExportTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        QSettings().remove(QStringLiteral("tables"));
    }
    void TearDown() override {
        SetSaveDialogHook(nullptr);
        QSettings().remove(QStringLiteral("tables"));
        WindowDriver::TearDown();
    }

    // A GM(1,1) report handed over and its chart window open.
    ChartsWindow* Gm11Window() {
        SelectModelPage("gm11");
        PasteTable(Page("gm11")->Grid(), QStringLiteral("2.874\t3.278\t3.337\t3.390\t3.679"));
        Click("gm11", IDC_COMPUTE);
        ChartsWindow* window = Results()->OpenChartsWindow();
        QApplication::processEvents();
        return window;
    }

    // The entry `text` of a window's 导出表格 menu (or its 小数位数 menu).
    static QAction* Entry(QWidget* window, const QString& text) {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("tableExport"));
        if (!button || !button->menu()) return nullptr;
        for (QAction* action : button->menu()->actions()) {
            if (action->text() == text) return action;
            if (action->menu())
                for (QAction* inner : action->menu()->actions())
                    if (inner->text() == text) return inner;
        }
        return nullptr;
    }
    static void Choose(QWidget* window, const QString& text) {
        QAction* action = Entry(window, text);
        ASSERT_NE(action, nullptr) << text.toStdString();
        action->trigger();
    }

    // Answers the next save dialog with `path`.
    static void AnswerSave(const QString& path) {
        SetSaveDialogHook([path](const QString&, const QString&, const QString&) { return path; });
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

template <class Window>
void ComputeAndWait(Window* w) {
    bool done = false;
    w->m_onFinished = [&done] { done = true; };
    w->Compute();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!done && std::chrono::steady_clock::now() < until) QApplication::processEvents(QEventLoop::AllEvents, 20);
    w->m_onFinished = nullptr;
    ASSERT_TRUE(done) << "the computation did not finish";
}

TEST_F(TableExportTest, ThreeLineCopyHoldsHtmlAndTabSeparatedTextLatexTheBooktabs) {
    ChartsWindow* window = Gm11Window();
    ASSERT_NE(window, nullptr);
    const ResultTables tables = window->Tables();
    ASSERT_FALSE(tables.empty());
    EXPECT_EQ(tables.front().number, 1);

    Choose(window, QStringLiteral("复制为三线表"));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasHtml() && data->hasText());
    const QString html = data->html();
    EXPECT_TRUE(html.contains(QStringLiteral("表 1 GM(1,1) 模型")));
    EXPECT_TRUE(html.contains(QStringLiteral("border-top:1.5pt solid")));
    EXPECT_TRUE(html.contains(QStringLiteral("border-bottom:0.75pt solid")));
    EXPECT_TRUE(html.contains(QStringLiteral("border-bottom:1.5pt solid")));
    EXPECT_FALSE(html.contains(QStringLiteral("border-left")));
    // The numbers sit right, with the default four decimals.
    static const QRegularExpression rightNumber(QStringLiteral("text-align:right;[^>]*>-?[0-9]+\\.[0-9]{4}</td>"));
    EXPECT_TRUE(rightNumber.match(html).hasMatch());
    EXPECT_EQ(data->text().toStdString(), TablesTsv(tables, kDefaultDecimals));

    Choose(window, QStringLiteral("复制为 LaTeX"));
    const QString latex = QApplication::clipboard()->text();
    EXPECT_EQ(latex.toStdString(), TablesLatex(tables, kDefaultDecimals));
    EXPECT_TRUE(latex.contains(QStringLiteral("\\toprule")) && latex.contains(QStringLiteral("\\bottomrule")));

    // The results page's menu offers the same tables.
    QMenu* menu = Results()->CreateResultsMenu();
    QAction* exports = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("导出表格")) exports = action;
    ASSERT_TRUE(exports && exports->menu());
    QApplication::clipboard()->clear();
    exports->menu()->actions().front()->trigger();
    EXPECT_EQ(QApplication::clipboard()->mimeData()->html(), html);
    delete menu;
}

TEST_F(TableExportTest, TheDecimalsChosenAreRememberedForTheNextWindow) {
    ChartsWindow* window = Gm11Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Entry(window, QStringLiteral("4"))->isChecked());
    Choose(window, QStringLiteral("2"));
    EXPECT_EQ(TableDecimals(), 2);
    ChartsWindow other;
    other.ShowReport(*Results()->LastSnapshot());
    EXPECT_TRUE(Entry(&other, QStringLiteral("2"))->isChecked());
    EXPECT_FALSE(Entry(&other, QStringLiteral("4"))->isChecked());
    Choose(&other, QStringLiteral("复制为三线表"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), TablesTsv(other.Tables(), 2));
}

TEST_F(TableExportTest, EachSavedFormatFollowsTheFilesType) {
    ChartsWindow* window = Gm11Window();
    ASSERT_NE(window, nullptr);
    const ResultTables tables = window->Tables();
    QTemporaryDir dir;
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"t.html", TablesHtmlDocument(tables, tables.front().Caption())},
        {"t.tex", TablesLatex(tables)},
        {"t.md", TablesMarkdown(tables)},
        {"t.tsv", TablesTsv(tables)},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        AnswerSave(path);
        Choose(window, QStringLiteral("保存表格…"));
        EXPECT_EQ(Read(path).toStdString(), c.expected) << c.name;
    }
    if (CanSaveTablesWorkbook()) {
        // A name without a type becomes the workbook, the first type offered.
        AnswerSave(dir.filePath(QStringLiteral("表格")));
        Choose(window, QStringLiteral("保存表格…"));
        const QByteArray bytes = Read(dir.filePath(QStringLiteral("表格.xlsx")));
        WorkbookCells cells;
        std::string detail;
        ASSERT_EQ(ReadWorkbook(bytes.toStdString(), {}, cells, detail), TableFileProblem::None) << detail;
        ASSERT_GE(cells.size(), 3u);
        EXPECT_EQ(cells[0][0], tables.front().Caption());
        EXPECT_EQ(cells[1], tables.front().headers);
    } else {
        GTEST_LOG_(INFO) << "this build writes no workbooks: the .xlsx choice is not offered";
        EXPECT_FALSE(TablesFilter().contains(QStringLiteral("xlsx")));
    }
    EXPECT_TRUE(m_boxes.empty());

    // A folder that does not exist: one message, no file.
    const QString bad = dir.filePath(QStringLiteral("没有/t.tex"));
    AnswerSave(bad);
    Choose(window, QStringLiteral("保存表格…"));
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(ToQString(m_boxes[0].text).startsWith(QStringLiteral("无法保存表格")));
    EXPECT_FALSE(QFile::exists(bad));
}

TEST_F(TableExportTest, TheResultDocumentHoldsTheReportTablesAndCharts) {
    ChartsWindow* window = Gm11Window();
    ASSERT_NE(window, nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("结果"));
    AnswerSave(path);
    Choose(window, QStringLiteral("保存结果文档…"));
    const QString html = QString::fromUtf8(Read(path + QStringLiteral(".html")));
    EXPECT_TRUE(html.startsWith(QStringLiteral("<!DOCTYPE html>")));
    // The report's lines as the results page shows them.
    const QStringList lines = ResultText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 5);
    EXPECT_TRUE(html.contains(lines[2].toHtmlEscaped())) << lines[2].toStdString();
    EXPECT_TRUE(html.contains(QString::fromStdString(TablesHtml(window->Tables(), kDefaultDecimals))));
    static const QRegularExpression image(QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    const QRegularExpressionMatch m = image.match(html);
    ASSERT_TRUE(m.hasMatch());
    EXPECT_TRUE(QByteArray::fromBase64(m.captured(1).toLatin1()).startsWith("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(TableExportTest, ALabelFromTheUsersTableStaysTextInTheClipboardAndTheDocument) {
    GraWindow* w = OpenGraWindow(
        Results(), QStringLiteral("名称\t产值\t利润\n甲\t1\t2\n") + kHostile + QStringLiteral("\t2\t3\n丙\t3\t1\n"));
    w->Labels()->setChecked(true);
    ComputeAndWait(w);
    ASSERT_NE(w->Result(), nullptr);
    Choose(w, QStringLiteral("复制为三线表"));
    const QString html = QApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(html.contains(kHostile.toHtmlEscaped()));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->text().contains(kHostile));
    // The ranking chart's axis draws rich text: there too the name is text.
    QStringList categories;
    for (QChartView* view : w->findChildren<QChartView*>())
        for (QAbstractAxis* axis : view->chart()->axes())
            if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis)) categories << bars->categories();
    EXPECT_TRUE(categories.contains(QStringLiteral("1. ") + kHostile.toHtmlEscaped()))
        << categories.join(u'|').toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("关联.html"));
    AnswerSave(path);
    Choose(w, QStringLiteral("保存结果文档…"));
    const QString document = QString::fromUtf8(Read(path));
    EXPECT_TRUE(document.contains(kHostile.toHtmlEscaped()));
    EXPECT_FALSE(document.contains(QStringLiteral("<img src=x")));
    // Both pictures, the ranking and the coefficients.
    EXPECT_EQ(document.count(QStringLiteral("<img src=\"data:image/png;base64,")), 2);
}

TEST_F(TableExportTest, EveryWindowWithResultTablesOffersTheExports) {
    CompareWindow* compare = OpenCompareWindow(
        Page("gm11"), QStringLiteral("2.874 3.278 3.337 3.390 3.679 3.7 3.8").split(QLatin1Char(' ')));
    auto* button = compare->findChild<QPushButton*>(QStringLiteral("tableExport"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    compare->Compare();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (compare->Result().rows.empty() && std::chrono::steady_clock::now() < until)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();
    EXPECT_TRUE(button->isEnabled());
    Choose(compare, QStringLiteral("复制为 LaTeX"));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), TablesLatex(compare->Tables(), kDefaultDecimals));

    ClusterWindow* cluster = OpenClusterWindow(Results(), QStringLiteral("3\t4\t8\n7\t5\t12\n1\t2\t3\n"));
    cluster->SetClassText(QStringLiteral("好\t5,10,-,-\t6,10,-,-\t10,20,-,-\n差\t-,-,2,5\t-,-,3,6\t-,-,5,10\n"));
    ComputeAndWait(cluster);
    ASSERT_FALSE(cluster->Tables().empty());
    Choose(cluster, QStringLiteral("复制为三线表"));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("表 1")));
}

}  // namespace
