// The chart window: its entry on the results page, the series and tables of
// each kind of report against the reference runs, following new reports.
#include <algorithm>

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QValueAxis>
#include <QXYSeries>

#include "chart_labels.h"
#include "charts_fixture.h"
#include "qt_model_page.h"
#include "report_saving.h"

namespace {

QXYSeries* LineNamed(const QList<QChart*>& charts, const QString& name) {
    for (QChart* chart : charts)
        for (QAbstractSeries* s : chart->series())
            if (s->name() == name) return qobject_cast<QXYSeries*>(s);
    return nullptr;
}

// The value labels drawn on the bars.
QStringList BarLabels(QChart* chart) {
    QStringList texts;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
    return texts;
}

QValueAxis* ValueAxisOf(QChart* chart) {
    for (QAbstractAxis* axis : chart->axes())
        if (auto* value = qobject_cast<QValueAxis*>(axis)) return value;
    return nullptr;
}

QAbstractBarSeries* BarsOf(QChart* chart) {
    return chart->series().isEmpty() ? nullptr : qobject_cast<QAbstractBarSeries*>(chart->series().front());
}

std::vector<double> Values(const QBarSet* set) {
    std::vector<double> v;
    for (int i = 0; i < set->count(); ++i) v.push_back(set->at(i));
    return v;
}

QStringList Categories(QChart* chart) {
    for (QAbstractAxis* axis : chart->axes())
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) return categories->categories();
    return {};
}

QAction* ChartsAction(QMenu* menu) {
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("图表与检验…")) return a;
    return nullptr;
}

using ChartsWindowTest = ChartsTest;

TEST_F(ChartsWindowTest, EntryIsDisabledUntilAReportAndOpensTheWindow) {
    std::unique_ptr<QMenu> menu(Results()->CreateResultsMenu());
    QAction* entry = ChartsAction(menu.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_FALSE(entry->isEnabled());
    // The edit's own entries come first, then a separator, 保存报告…, the
    // entry and 模型比较….
    const QList<QAction*> actions = menu->actions();
    ASSERT_GE(actions.size(), 5);
    EXPECT_EQ(actions[actions.size() - 2], entry);
    EXPECT_EQ(actions[actions.size() - 3]->text(), QStringLiteral("保存报告…"));
    EXPECT_TRUE(actions[actions.size() - 4]->isSeparator());
    EXPECT_EQ(Results()->OpenChartsWindow(), nullptr);
    Results()->ResultEdit()->setFocus();
    QTest::keyClick(Results()->ResultEdit(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Results()->FindChartsWindow(), nullptr);

    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(Results()->FindChartsWindow(), nullptr);  // opens only when asked
    ASSERT_EQ(QApplication::focusWidget(), Results()->ResultEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    ChartsWindow* window = Results()->FindChartsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图表与检验 - GM(1,1)模型"));

    // Closed, it still follows the reports; the menu entry shows it again.
    window->close();
    ASSERT_TRUE(RunReference(QStringLiteral("relational-three-rows")));
    EXPECT_FALSE(window->isVisible());
    std::unique_ptr<QMenu> again(Results()->CreateResultsMenu());
    ChartsAction(again.get())->trigger();
    EXPECT_EQ(Results()->FindChartsWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图表与检验 - 灰关联定理1"));
}

TEST_F(ChartsWindowTest, ForecastChartsHoldTheRunsNumbers) {
    struct Case {
        const char* name;
        int page;
        bool classRatio;
    };
    bool forecastBeyondSeries = false;  // so that the axis check above means something
    for (const Case& c : {Case{.name = "gm11-textbook", .page = PageIndexOf("gm11"), .classRatio = true},
                          {.name = "gm1n-three-rows", .page = PageIndexOf("gm1n"), .classRatio = true},
                          {.name = "verhulst-s-curve", .page = PageIndexOf("verhulst"), .classRatio = false}}) {
        SCOPED_TRACE(c.name);
        if (!RunReference(QString::fromLatin1(c.name))) FAIL() << "reference run missing";
        const ForecastResult& model = *AsForecast(Page(c.page)->Model()->Result());
        ChartsWindow* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        const QList<QChart*> charts = window->Charts();
        ASSERT_EQ(charts.size(), 2);
        QXYSeries* actual = LineNamed(charts, QStringLiteral("实际数据"));
        QXYSeries* fitted = LineNamed(charts, QStringLiteral("模拟数据"));
        QXYSeries* forecast = LineNamed(charts, QStringLiteral("预测数据"));
        ASSERT_TRUE(actual && fitted && forecast);
        const int n = static_cast<int>(model.actual.size());
        ASSERT_EQ(actual->count(), n);
        ASSERT_EQ(fitted->count(), n);
        ASSERT_EQ(forecast->count(), static_cast<int>(model.forecast.size()) + 1);
        for (int k = 1; k <= n; ++k) {
            EXPECT_EQ(actual->at(k - 1), QPointF(k, model.actual[static_cast<std::size_t>(k - 1)]));
            EXPECT_EQ(fitted->at(k - 1), QPointF(k, model.fitted[static_cast<std::size_t>(k - 1)]));
        }
        // The dashed forecasts continue from the last fitted point.
        EXPECT_EQ(forecast->at(0), fitted->at(n - 1));
        for (std::size_t j = 0; j < model.forecast.size(); ++j)
            EXPECT_EQ(forecast->at(static_cast<int>(j) + 1),
                      QPointF(n + 1 + static_cast<double>(j), model.forecast[j]));

        // The vertical axis covers every point drawn, the forecasts too.
        QValueAxis* y = nullptr;
        for (QAbstractAxis* axis : charts[0]->axes(Qt::Vertical)) y = qobject_cast<QValueAxis*>(axis);
        ASSERT_NE(y, nullptr);
        for (QXYSeries* line : {actual, fitted, forecast})
            for (const QPointF& p : line->points()) {
                EXPECT_LE(y->min(), p.y());
                EXPECT_GE(y->max(), p.y());
            }
        const auto outside = [&](double v) {
            const auto [lo, hi] = std::minmax_element(model.actual.begin(), model.actual.end());
            const auto [flo, fhi] = std::minmax_element(model.fitted.begin(), model.fitted.end());
            return v < std::min(*lo, *flo) || v > std::max(*hi, *fhi);
        };
        forecastBeyondSeries =
            forecastBeyondSeries || std::any_of(model.forecast.begin(), model.forecast.end(), outside);

        // Against the report as printed: actual, fitted and residual of k = 2 ... n.
        const std::vector<ErrorRow> table = ExpectedErrorTable();
        ASSERT_EQ(static_cast<int>(table.size()), n - 1);
        const std::vector<double> residuals = Values(BarsOf(charts[1])->barSets().front());
        ASSERT_EQ(residuals.size(), table.size());
        EXPECT_EQ(Categories(charts[1]).front(), QStringLiteral("2"));
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i].Value(0), static_cast<double>(i + 2));
            EXPECT_NEAR(actual->at(static_cast<int>(i) + 1).y(), table[i].Value(1), 5e-7);
            EXPECT_NEAR(fitted->at(static_cast<int>(i) + 1).y(), table[i].Value(2), 5e-7);
            EXPECT_NEAR(residuals[i], table[i].Value(3), 5e-7);
        }

        // The checks table and text are those of this run.
        const AccuracyChecks checks = ComputeAccuracyChecks(model.actual, model.fitted, c.classRatio);
        QString text = ToQString(FormatAccuracyChecks(checks));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(window->ChecksText(), text);
        EXPECT_EQ(window->ChecksText().contains(QStringLiteral("级比检验")), c.classRatio);
        QTableWidget* checksTable = window->ChecksTable();
        ASSERT_NE(checksTable, nullptr);
        const int last = checksTable->rowCount() - 1;
        EXPECT_EQ(checksTable->item(last, 0)->text(), QStringLiteral("总精度等级"));
        ASSERT_TRUE(checks.level.has_value());
        EXPECT_EQ(checksTable->item(last, 2)->text(), ToQString(CString(CheckLevelName(*checks.level))));
        EXPECT_TRUE(window->ButtonByText(QStringLiteral("复制检验"))->isEnabled());
    }
    EXPECT_TRUE(forecastBeyondSeries);
}

TEST_F(ChartsWindowTest, RelationalBarsFollowTheRankingWithRhoInTheTitle) {
    if (!RunReference(QStringLiteral("relational-three-rows"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Charts().size(), 1);
    QChart* chart = window->Charts().front();
    EXPECT_TRUE(chart->title().contains(QStringLiteral("ρ = 0.5")));
    QAbstractBarSeries* bars = BarsOf(chart);
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->type(), QAbstractSeries::SeriesTypeHorizontalBar);
    // The values as the report prints them, on an axis from 0 to 1 in steps of 0.2.
    EXPECT_EQ(BarLabels(chart), (QStringList{QStringLiteral("0.611111"), QStringLiteral("0.666667")}));
    ASSERT_NE(ValueAxisOf(chart), nullptr);
    EXPECT_EQ(ValueAxisOf(chart)->max(), 1.0);
    EXPECT_EQ(ValueAxisOf(chart)->tickCount(), 6);
    // R(1) = 0.666667 > R(2) = 0.611111: the first of the ranking at the top.
    EXPECT_EQ(Categories(chart), (QStringList{QStringLiteral("X(2)"), QStringLiteral("X(1)")}));
    const std::vector<double> degrees = Values(bars->barSets().front());
    ASSERT_EQ(degrees.size(), 2u);
    EXPECT_NEAR(degrees[0], 0.611111, 5e-7);
    EXPECT_NEAR(degrees[1], 0.666667, 5e-7);
    EXPECT_EQ(window->ChecksTable(), nullptr);
    EXPECT_FALSE(window->ButtonByText(QStringLiteral("复制检验"))->isEnabled());
    EXPECT_EQ(window->DataText(), QStringLiteral("排序\t序列\t关联度\n1\tX(1)\t0.666667\n2\tX(2)\t0.611111\n"));

    ASSERT_TRUE(RunReference(QStringLiteral("incidence-textbook")));
    chart = window->Charts().front();
    EXPECT_TRUE(chart->title().contains(QStringLiteral("ρ = 0.25")));
    bars = BarsOf(chart);
    ASSERT_EQ(bars->type(), QAbstractSeries::SeriesTypeBar);
    ASSERT_EQ(bars->barSets().size(), 3);
    const double expected[3] = {0.927332, 0.952719, 0.946372};  // ε, r, θ of X(1)
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(bars->barSets()[i]->count(), 1);
        EXPECT_NEAR(bars->barSets()[i]->at(0), expected[i], 5e-7);
    }
    EXPECT_EQ(Categories(chart), QStringList{QStringLiteral("X(1)")});
    EXPECT_EQ(BarLabels(chart),
              (QStringList{QStringLiteral("0.927332"), QStringLiteral("0.952719"), QStringLiteral("0.946372")}));
    EXPECT_EQ(ValueAxisOf(chart)->max(), 1.0);
}

// The model row of the reporting page decides the chart: forecast lines and
// residual bars with the checks, bars of the degrees, or heat-map tables.
TEST_F(ChartsWindowTest, EveryPageRowDrawsTheChartItsRowNames) {
    int pageRows = 0;
    for (const ModelEntry* row : AllModels()) {
        const PageEntry* page = PageOf(*row);
        if (!page) continue;
        SCOPED_TRACE(row->cliName);
        ++pageRows;
        // The first of the row's own reference runs that hands a report over.
        bool handedOver = false;
        for (const ReferenceRun& run : ReferenceRuns()) {
            if (run.name.rfind("shared/", 0) == 0 || ReadReferenceArgs(run.dir).model != row->cliName) continue;
            if ((handedOver = RunReference(QString::fromStdString(run.name)))) break;
        }
        ASSERT_TRUE(handedOver) << "no reference run of the model hands a report over";
        ChartsWindow* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->Snapshot().pageIndex, page->index);
        ASSERT_NE(window->PictureArea(), nullptr);
        const QList<QChart*> charts = window->Charts();
        const auto tables = window->PictureArea()->findChildren<QTableWidget*>();
        switch (row->chart) {
        case ChartKind::Forecast:
            ASSERT_EQ(charts.size(), 2);
            EXPECT_NE(LineNamed(charts, QStringLiteral("实际数据")), nullptr);
            EXPECT_NE(BarsOf(charts[1]), nullptr);
            EXPECT_NE(window->ChecksTable(), nullptr);
            break;
        case ChartKind::DegreeBars:
            ASSERT_EQ(charts.size(), 1);
            EXPECT_NE(BarsOf(charts[0]), nullptr);
            EXPECT_EQ(window->ChecksTable(), nullptr);
            break;
        case ChartKind::HeatMaps:
            EXPECT_TRUE(charts.isEmpty());
            EXPECT_EQ(tables.size(), 3);
            EXPECT_EQ(window->ChecksTable(), nullptr);
            break;
        case ChartKind::ClassBars: ADD_FAILURE() << "a page row with an analysis's chart"; break;
        }
        EXPECT_FALSE(window->DataText().isEmpty());
        EXPECT_TRUE(window->ButtonByText(QStringLiteral("保存图片…"))->isEnabled());
    }
    EXPECT_EQ(pageRows, static_cast<int>(ModelPageIndexes().size()));
}

// Axis ranges widen to round steps of 1, 2, 2.5 or 5 times a power of ten.
TEST(ChartAxis, NiceRangesHaveRoundSteps) {
    const struct {
        double lo, hi, min, max;
        int ticks;
        const char* format;
    } cases[] = {
        {0, 0.95, 0, 1, 6, "%.1f"},
        {2.874, 5.2, 2.5, 5.5, 7, "%.1f"},
        {0, 1.5, 0, 1.6, 9, "%.1f"},
        {-3, 47, -10, 50, 7, "%.0f"},
        {0, 0.7, 0, 0.7, 8, "%.1f"},
        {1, 2.8, 1, 3, 9, "%.2f"},
        {-0.004, 0.011, -0.004, 0.012, 9, "%.3f"},
        {5, 5, 4, 6, 9, "%.2f"},
    };
    for (const auto& c : cases) {
        QValueAxis axis;
        SetNiceRange(&axis, c.lo, c.hi);
        EXPECT_NEAR(axis.min(), c.min, 1e-12) << c.lo << " " << c.hi;
        EXPECT_NEAR(axis.max(), c.max, 1e-12) << c.lo << " " << c.hi;
        EXPECT_EQ(axis.tickCount(), c.ticks) << c.lo << " " << c.hi;
        EXPECT_EQ(axis.labelFormat(), QString::fromLatin1(c.format)) << c.lo << " " << c.hi;
    }
}

TEST_F(ChartsWindowTest, SuperiorityMatricesAreHeatMapsWithSumsAndMarks) {
    if (!RunReference(QStringLiteral("superiority-detailed"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Charts().isEmpty());
    const QStringList lines = m_expected.split(QLatin1Char('\n'));
    struct Matrix {
        const char* title;
        const char* rowMark;
        const char* columnMark;
    };
    const Matrix matrices[] = {{"绝对关联矩阵 ε", "Y(3) ★", "X(2) ★"},
                               {"相对关联矩阵 r", "Y(2) ★", "X(6) ★"},
                               {"综合关联矩阵 Q", "Y(3) ★", "X(6) ★"}};
    int valuesLine = 0;
    for (const Matrix& m : matrices) {
        SCOPED_TRACE(m.title);
        auto* table = window->PictureArea()->findChild<QTableWidget*>(QString::fromUtf8(m.title));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 4);     // Y(1 ... 3) and the column sums
        ASSERT_EQ(table->columnCount(), 7);  // X(1 ... 6) and the row sums
        // The report's values: three lines after each "对应的值是:".
        valuesLine = static_cast<int>(lines.indexOf(QStringLiteral("对应的值是:"), valuesLine + 1));
        ASSERT_GT(valuesLine, 0);
        for (int i = 0; i < 3; ++i) {
            const QStringList printed = lines[valuesLine + 1 + i].split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            for (int j = 0; j < 6; ++j) EXPECT_EQ(table->item(i, j)->text(), printed[j].trimmed()) << i << "," << j;
        }
        int markedRows = 0, markedColumns = 0;
        for (int i = 0; i < 3; ++i) markedRows += table->verticalHeaderItem(i)->text() == QString::fromUtf8(m.rowMark);
        for (int j = 0; j < 6; ++j)
            markedColumns += table->horizontalHeaderItem(j)->text() == QString::fromUtf8(m.columnMark);
        EXPECT_EQ(markedRows, 1);
        EXPECT_EQ(markedColumns, 1);
        EXPECT_EQ(table->horizontalHeaderItem(6)->text(), QStringLiteral("行和"));
        EXPECT_EQ(table->verticalHeaderItem(3)->text(), QStringLiteral("列和"));
    }
    // The sums as the report prints them (ε: Σε(3j) = 5.378205, Σε(i2) = 2.867788).
    auto* eps = window->PictureArea()->findChild<QTableWidget*>(QStringLiteral("绝对关联矩阵 ε"));
    EXPECT_EQ(eps->item(2, 6)->text(), QStringLiteral("5.378205"));
    EXPECT_EQ(eps->item(3, 1)->text(), QStringLiteral("2.867788"));
    EXPECT_TRUE(eps->item(2, 6)->font().bold());
    EXPECT_NE(eps->item(0, 0)->background(), eps->item(0, 1)->background());  // 0.769231 vs 1.0
}

TEST_F(ChartsWindowTest, ANewReportReplacesTheContentsAndAFailedRunKeepsThem) {
    if (!RunReference(QStringLiteral("verhulst-s-curve"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图表与检验 - GM(Verhulst)模型"));
    ASSERT_TRUE(RunReference(QStringLiteral("gm11-textbook")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图表与检验 - GM(1,1)模型"));
    EXPECT_EQ(LineNamed(window->Charts(), QStringLiteral("实际数据"))->count(), 5);
    EXPECT_EQ(LineNamed(window->Charts(), QStringLiteral("预测数据"))->count(), 4);
    const QString data = window->DataText();

    // A run that stops with a message hands nothing over: the window keeps
    // its report, also when the page's model is cleared afterwards.
    SelectModelPage("gm11");
    PasteTable(Page("gm11")->Grid(), QStringLiteral("1\t2"));
    Click("gm11", IDC_COMPUTE);
    EXPECT_FALSE(m_boxes.empty());
    Click("gm11", 1006);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图表与检验 - GM(1,1)模型"));
    EXPECT_EQ(window->DataText(), data);

    ASSERT_TRUE(RunReference(QStringLiteral("superiority-key-steps")));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("图表与检验 - 优势分析"));
    EXPECT_TRUE(window->Charts().isEmpty());
    EXPECT_EQ(window->ChecksTable(), nullptr);
    EXPECT_EQ(window->DataText().section(QLatin1Char('\n'), 0, 3),
              QStringLiteral("绝对关联矩阵 ε\n\tX(1)\t行和\nY(1)\t0.555556\t0.555556\n列和\t0.555556\t"));
}

}  // namespace

// Qt Charts cuts an axis label to "..." when its ticks stand closer than a
// label's height; the axes choose fewer steps on a short chart instead.
TEST_F(ChartsWindowTest, NoAxisLabelIsCutShortAtTheWindowsSizes) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    for (const QSize size : {QSize(1040, 640), QSize(720, 480), QSize(1040, 1000)}) {
        window->resize(size);
        window->show();
        QApplication::processEvents();
        int labels = 0;
        for (QChart* chart : window->Charts())
            for (QGraphicsItem* item : chart->scene()->items())
                if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
                    ++labels;
                    const QString label = text->toPlainText();
                    EXPECT_FALSE(label.contains(QStringLiteral("...")) || label.contains(QChar(0x2026)))
                        << size.width() << "x" << size.height() << ": " << label.toStdString();
                    // A tick at zero reads 0, never -0.00.
                    EXPECT_FALSE(QRegularExpression(QStringLiteral("^-0(\\.0+)?$")).match(label).hasMatch())
                        << label.toStdString();
                }
        EXPECT_GT(labels, 10);
    }
}
