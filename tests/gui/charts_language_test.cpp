// The chart window in both languages: a change of language with the window
// open draws its title, buttons, charts (titles, axes, legends, bars), checks
// table and heat maps again in the new language, with no Chinese left in
// English and the Chinese window as it was after changing back; the numbers
// and checks it copies and the pictures it saves are in the language shown.
#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

#include "charts_cluster.h"
#include "charts_fixture.h"
#include "charts_gra.h"
#include "cluster_table.h"
#include "gra_table.h"
#include "main_menu.h"
#include "picture_size_answer.h"

namespace {

QStringList ChartTexts(QChart* chart) {
    QStringList texts{chart->title()};
    for (QAbstractAxis* axis : chart->axes()) {
        texts << axis->titleText();
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis)) texts << categories->categories();
    }
    for (QAbstractSeries* series : chart->series()) {
        texts << series->name();
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            for (QBarSet* set : bars->barSets()) texts << set->label();
    }
    return texts;
}

QStringList TableTexts(const QTableWidget* table) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c)
        if (table->horizontalHeaderItem(c)) texts << table->horizontalHeaderItem(c)->text();
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->verticalHeaderItem(r)) texts << table->verticalHeaderItem(r)->text();
        for (int c = 0; c < table->columnCount(); ++c)
            if (table->item(r, c)) texts << table->item(r, c)->text();
    }
    return texts;
}

// Every text the window shows: its title, its buttons with the export
// menu, its charts, its checks table and the picture area's labels and tables.
QStringList ShownTexts(ChartsWindow* window) {
    QStringList texts{window->windowTitle()};
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        texts << button->text();
        if (button->menu())
            for (QAction* action : button->menu()->actions())
                if (!action->isSeparator()) texts << action->text();
    }
    for (QChart* chart : window->Charts()) texts << ChartTexts(chart);
    if (window->ChecksTable()) texts << TableTexts(window->ChecksTable());
    if (QWidget* picture = window->PictureArea()) {
        for (QLabel* label : picture->findChildren<QLabel*>()) texts << label->text();
        for (QTableWidget* table : picture->findChildren<QTableWidget*>()) texts << TableTexts(table);
    }
    return texts;
}

QStringList AxisTitles(QChart* chart) {
    QStringList titles;
    for (QAbstractAxis* axis : chart->axes()) titles << axis->titleText();
    return titles;
}

class ChartsLanguageTest : public BackInChinese<ChartsTest> {
protected:
    // Runs the first of the row's reference runs that hands a report over.
    bool RunRowsReference(const ModelEntry& row) {
        for (const ReferenceRun& run : ReferenceRuns()) {
            if (run.name.rfind("shared/", 0) == 0 || ReadReferenceArgs(run.dir).model != row.cliName) continue;
            if (RunReference(QString::fromStdString(run.name))) return true;
        }
        return false;
    }
};

TEST_F(ChartsLanguageTest, EveryPageRowsWindowChangesLanguageAtOnceAndBack) {
    for (const ModelEntry* row : AllModels()) {
        if (!PageOf(*row)) continue;
        SCOPED_TRACE(row->cliName);
        ASSERT_TRUE(RunRowsReference(*row)) << "no reference run of the model hands a report over";
        ChartsWindow* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        const QStringList chinese = ShownTexts(window);
        const QString chineseData = window->DataText(), chineseChecks = window->ChecksText();
        EXPECT_TRUE(HasChinese(chinese.join(QString())));

        MainMenu::ChooseLanguage(Language::English);
        const QStringList english = ShownTexts(window);
        EXPECT_EQ(english.size(), chinese.size());
        for (const QString& text : english) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
        EXPECT_FALSE(HasChinese(window->DataText())) << window->DataText().toStdString();
        EXPECT_FALSE(HasChinese(window->ChecksText())) << window->ChecksText().toStdString();
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Charts and Checks - ")));

        MainMenu::ChooseLanguage(Language::Chinese);
        EXPECT_EQ(ShownTexts(window), chinese);
        EXPECT_EQ(window->DataText(), chineseData);
        EXPECT_EQ(window->ChecksText(), chineseChecks);
        window->close();
    }
}

// The English words themselves, where a wrong entry would still be English:
// the forecasting charts and checks, and the two kinds of degree bars, whose
// axes name Deng's grade and Liu's degree of incidence apart.
TEST_F(ChartsLanguageTest, ChartsAndChecksUseTheFieldsEnglishTerms) {
    MainMenu::ChooseLanguage(Language::English);
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Charts and Checks - GM(1,1)"));
    for (const char* button :
         {"Copy Picture", "Save Picture…", "Copy Data", "Copy Checks", "Export Tables", "Compare Models…"})
        EXPECT_NE(window->ButtonByText(QString::fromUtf8(button)), nullptr) << button;
    const QList<QChart*> charts = window->Charts();
    ASSERT_EQ(charts.size(), 2);
    EXPECT_EQ(charts[0]->title(), QStringLiteral("Actual, simulated and forecast values"));
    QStringList lines;
    for (QAbstractSeries* series : charts[0]->series()) lines << series->name();
    EXPECT_EQ(lines, (QStringList{"Actual data", "Simulated data", "Forecast data"}));
    EXPECT_EQ(charts[1]->title(), QStringLiteral("Residuals ε(k)"));
    const QTableWidget* checks = window->ChecksTable();
    ASSERT_NE(checks, nullptr);
    const QStringList checkTexts = TableTexts(checks);
    for (const char* text : {"Check", "Value", "Accuracy grade", "Class ratio test", "Posterior error ratio C",
                             "Small error probability P", "Overall accuracy grade"})
        EXPECT_TRUE(checkTexts.contains(QString::fromUtf8(text))) << text;
    // The level names come from the models, in the window's language.
    EXPECT_TRUE(checkTexts.filter(QStringLiteral("Level ")).size() >= 2) << checkTexts.join('|').toStdString();
    EXPECT_TRUE(window->DataText().startsWith(QStringLiteral("k\tActual\tSimulated\tResidual\tRelative error (%)")));
    EXPECT_TRUE(window->ChecksText().startsWith(QStringLiteral("****Accuracy checks****")));

    const struct {
        const char* run;
        QString title, axis;
    } bars[] = {
        {"relational-three-rows", QStringLiteral("Ranking of grey relational grades"),
         QStringLiteral("Grey relational grade")},
        {"incidence-textbook", QStringLiteral("Degrees of grey incidence, ranked by θ"),
         QStringLiteral("Degree of grey incidence")},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.run);
        if (!RunReference(QString::fromUtf8(b.run))) FAIL() << "reference run missing";
        ASSERT_EQ(window->Charts().size(), 1);
        QChart* chart = window->Charts().front();
        EXPECT_TRUE(chart->title().startsWith(b.title + QStringLiteral("<br>"))) << chart->title().toStdString();
        EXPECT_TRUE(AxisTitles(chart).contains(b.axis)) << AxisTitles(chart).join('|').toStdString();
    }
}

TEST_F(ChartsLanguageTest, PicturesAndCopiesAreInTheLanguageShown) {
    if (!RunReference(QStringLiteral("gm11-textbook"))) FAIL() << "reference run missing";
    ChartsWindow* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    MainMenu::ChooseLanguage(Language::English);
    QTemporaryDir dir;
    std::vector<QString> asked;
    const QString path = dir.filePath(QStringLiteral("chart.svg"));
    SetSaveDialogHook([&](const QString& caption, const QString& proposed, const QString& filter) {
        asked.push_back(caption + QLatin1Char('|') + QFileInfo(proposed).fileName() + QLatin1Char('|') + filter);
        return path;
    });
    const PictureSizeAnswer size(PictureSize{});
    window->ButtonByText(QStringLiteral("Save Picture…"))->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Save Picture|GM(1,1) Charts.png|PNG image (*.png);;")))
        << asked[0].toStdString();
    EXPECT_FALSE(HasChinese(asked[0])) << asked[0].toStdString();
#if QV_HAVE_SVG
    QFile svg(path);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(svg.readAll());
    // A text drawn in two fonts (ε falls back to another) is split at the change.
    for (const char* label : {"<title>GM(1,1) Charts</title>", "Actual data", "Simulated data", ">Residuals "})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
    for (const char* label : {"实际数据", "模拟数据", "残差"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(label))) << label;
#endif
    window->ButtonByText(QStringLiteral("Copy Data"))->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("k\tActual\t")));
    window->ButtonByText(QStringLiteral("Copy Checks"))->click();
    EXPECT_FALSE(HasChinese(QApplication::clipboard()->text()));
    EXPECT_EQ(window->Document().title, QStringLiteral("GM(1,1) Results"));
    EXPECT_FALSE(HasChinese(window->Document().report));
}

// The views the analysis windows take from the chart library set their own
// texts again: the table models' headers (with a signal for the views) and
// the charts' titles, axes and legends.
TEST_F(ChartsLanguageTest, TheAnalysesViewsFollowTheLanguageByThemselves) {
    std::wstring message;
    gra::Table graTable;
    auto gra = std::make_shared<gra::Result>();
    ASSERT_TRUE(gra::ParseTable(L"1\t2\t3\n1\t3\t2\n2\t2\t2\n", false, graTable, message) &&
                gra::Analyse(graTable, gra::Options{}, *gra, message));
    cluster::Table clusterTable;
    cluster::Functions functions;
    auto clusters = std::make_shared<cluster::Result>();
    ASSERT_TRUE(cluster::ParseTable(L"12\t8\t15\n3\t4\t5\n", false, clusterTable, message) &&
                cluster::ParseFunctions(L"good\t5,10,-,-\t6,10,-,-\t10,20,-,-\n"
                                        L"poor\t-,-,2,5\t-,-,3,6\t-,-,5,10\n",
                                        clusterTable, functions, message) &&
                cluster::Analyse(clusterTable, functions, {}, *clusters, message));

    std::unique_ptr<QAbstractTableModel> ranking(NewGraRankingModel(gra, nullptr));
    std::unique_ptr<QAbstractTableModel> coefficients(NewClusterCoefficientModel(clusters, nullptr));
    std::unique_ptr<QWidget> bars(BuildGraRankingChart(*gra, 0.5, 1));
    std::unique_ptr<QWidget> deltas(BuildClusterDeltaChart(*clusters, 1));
    std::vector<ClusterCurve> curves(2);
    curves[0] = {QStringLiteral("good"), true, true, functions.At(0, 0)};
    curves[1] = {QStringLiteral("poor"), false, true, {}};
    std::unique_ptr<QWidget> plot(BuildClusterFunctionPlot(curves, QStringLiteral("1")));
    auto headers = [](QAbstractTableModel* model) {
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c) texts << model->headerData(c, Qt::Horizontal).toString();
        return texts;
    };
    auto chartTexts = [&] {
        QStringList texts;
        for (QWidget* w : {bars.get(), deltas.get(), plot.get()})
            texts << ChartTexts(qobject_cast<QChartView*>(w)->chart());
        return texts;
    };
    const QStringList chineseCharts = chartTexts();
    EXPECT_EQ(headers(ranking.get()), (QStringList{"名次", "序列", "关联度"}));
    QSignalSpy rankingHeaders(ranking.get(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy coefficientHeaders(coefficients.get(), &QAbstractItemModel::headerDataChanged);

    MainMenu::ChooseLanguage(Language::English);
    EXPECT_EQ(headers(ranking.get()), (QStringList{"Rank", "Sequence", "Grey relational grade"}));
    EXPECT_EQ(headers(coefficients.get()).front(), QStringLiteral("Object"));
    EXPECT_EQ(headers(coefficients.get()).back(), QStringLiteral("Grey class"));
    EXPECT_EQ(rankingHeaders.count(), 1);
    EXPECT_EQ(coefficientHeaders.count(), 1);
    const QStringList english = chartTexts();
    for (const QString& text : english) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("poor (invalid)"))) << english.join('|').toStdString();
    EXPECT_TRUE(english.filter(QStringLiteral("top 1 of 2")).size() == 1) << english.join('|').toStdString();
    EXPECT_FALSE(HasChinese(GraRankingText(*gra) + ClusterCoefficientText(*clusters)));

    MainMenu::ChooseLanguage(Language::Chinese);
    EXPECT_EQ(chartTexts(), chineseCharts);
    EXPECT_EQ(headers(ranking.get()), (QStringList{"名次", "序列", "关联度"}));
}

}  // namespace
