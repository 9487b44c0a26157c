// The comparison window: its ways in, a run's table, chart and reports taken
// from the comparison engine, and a long run that leaves the window working
// and stops when cancelled.
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <cmath>

#include "charts_window.h"
#include "compare_entry.h"
#include "compare_fixture.h"
#include "compare_view.h"
#include "main_menu.h"
#include "ngbm11.h"
#include "report_saving.h"

namespace {

std::vector<double> Values(const QString& text) {
    std::vector<double> values;
    for (const QString& cell : text.split(QLatin1Char(' '))) values.push_back(cell.toDouble());
    return values;
}

// The window after a comparison of the textbook series, and Chinese again after each test.
class CompareLanguageTest : public BackInChinese<CompareTest> {
protected:
    CompareWindow* Compared() {
        CompareWindow* window = Open(kSeries);
        window->Holdout()->setValue(2);
        window->ButtonByText(QStringLiteral("比较"))->click();
        EXPECT_TRUE(WaitForRun(window));
        return window;
    }
};

// A change of the language while the window is open shows its buttons, boxes
// and the shown table's captions in the new language, and back.
TEST_F(CompareLanguageTest, ItsTextsFollowTheLanguage) {
    CompareWindow* window = Compared();
    auto texts = [window] {
        QStringList all{window->windowTitle(), window->Table()->horizontalHeaderItem(0)->text()};
        for (QPushButton* button : window->findChildren<QPushButton*>()) all << button->text();
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) all << box->title();
        for (QCheckBox* box : window->findChildren<QCheckBox*>()) all << box->text();
        for (QLabel* label : window->findChildren<QLabel*>()) all << label->text();
        return all;
    };
    const QStringList chinese = texts();
    MainMenu::ChooseLanguage(Language::English);
    for (const QString& text : texts()) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Model Comparison"));
    EXPECT_EQ(window->Table()->horizontalHeaderItem(0)->text(), QStringLiteral("Rank"));
    for (const char* en :
         {"Compare", "Cancel", "Show All", "Copy Table", "Save CSV…", "Copy Picture", "Save Report…", "Export Tables"})
        EXPECT_NE(window->ButtonByText(QString::fromUtf8(en)), nullptr) << en;
    EXPECT_TRUE(window->ButtonByText(QStringLiteral("Copy Report"))->isEnabled());
    MainMenu::ChooseLanguage(Language::Chinese);
    // The comparison runs again in Chinese; its status line is the first run's once it has.
    ASSERT_TRUE(WaitForRun(window));
    EXPECT_EQ(texts(), chinese);
}

// The reports are written in the language of the run: a change of the
// language runs the shown comparison again from its inputs, keeping the
// model shown, and a refusal is worded in the window's language.
TEST_F(CompareLanguageTest, AChangeOfLanguageComputesTheReportsAgain) {
    CompareWindow* window = Compared();
    window->Table()->selectRow(1);
    const std::string shown = window->SelectedModel();
    const QString chinese = window->ReportView()->toPlainText();
    ASSERT_TRUE(HasChinese(chinese));
    // The box no longer holds what was compared: the stored inputs are used.
    window->SeriesEdit()->setPlainText(QStringLiteral("1 2"));
    MainMenu::ChooseLanguage(Language::English);
    ASSERT_TRUE(WaitForRun(window));
    EXPECT_EQ(window->SelectedModel(), shown);
    const QString english = window->ReportView()->toPlainText();
    EXPECT_FALSE(english.isEmpty());
    EXPECT_FALSE(HasChinese(english)) << english.left(400).toStdString();
    EXPECT_FALSE(HasChinese(window->Status()->text())) << window->Status()->text().toStdString();
    MainMenu::ChooseLanguage(Language::Chinese);
    ASSERT_TRUE(WaitForRun(window));
    EXPECT_EQ(window->ReportView()->toPlainText(), chinese);

    MainMenu::ChooseLanguage(Language::English);
    ASSERT_TRUE(WaitForRun(window));
    QString refusal;
    SetMessageBoxHook([&refusal](const CString& text, const CString&, unsigned) {
        refusal = QString::fromStdWString(text.str());
        return IDOK;
    });
    // A hold-out that leaves too few values to fit.
    window->SeriesEdit()->setPlainText(QStringLiteral("1 2 3 4 5"));
    window->Holdout()->setValue(2);
    window->ButtonByText(QStringLiteral("Compare"))->click();
    SetMessageBoxHook(nullptr);
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_FALSE(HasChinese(refusal)) << refusal.toStdString();
}

}  // namespace

TEST_F(CompareTest, GridMenusOfTheGm11AndVerhulstPagesOfferTheWindowSeededWithTheGridRow) {
    for (int page : ModelPageIndexes()) {
        QMenu* menu = Page(page)->Grid().PrepareContextMenu(0, 0, CUGCtrl::AreaCells);
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        for (QAction* action : menu->actions()) texts << action->text();
        EXPECT_EQ(texts.contains(CompareEntryText()), page == PageIndexOf("gm11") || page == PageIndexOf("verhulst"))
            << page;
    }
    const int verhulst = PageIndexOf("verhulst");
    ShowTab(verhulst);
    PasteTable(Page(verhulst)->Grid(), QStringLiteral("1.5\t2.25\t 3 \t4.5e1"));
    EXPECT_EQ(GridSeries(Page(verhulst)), QStringList({"1.5", "2.25", "3", "4.5e1"}));
    CompareWindow* window = OpenCompareWindow(Page(verhulst), GridSeries(Page(verhulst)));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->SeriesEdit()->toPlainText(), QStringLiteral("1.5 2.25 3 4.5e1"));
    // One window for the main window, whichever page opens it.
    EXPECT_EQ(OpenCompareWindow(Page("gm11"), {}), window);
    EXPECT_EQ(window->SeriesEdit()->toPlainText(), QStringLiteral("1.5 2.25 3 4.5e1"));
}

TEST_F(CompareTest, ResultsMenuAndChartWindowOpenItWithTheReportedSeries) {
    SelectModelPage("gm11");
    PasteTable(Page("gm11")->Grid(), QString(kSeries).replace(QLatin1Char(' '), QLatin1Char('\t')));
    Click("gm11", IDC_COMPUTE);
    ASSERT_FALSE(ResultText().isEmpty());
    std::unique_ptr<QMenu> menu(Results()->CreateResultsMenu());
    QAction* entry = menu->actions().back();
    ASSERT_EQ(entry->text(), CompareEntryText());
    entry->trigger();
    CompareWindow* window = FindCompareWindow(Results());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SeriesEdit()->toPlainText(), QString(kSeries).replace(QStringLiteral("3.390"), "3.39"));

    window->SeriesEdit()->clear();
    ChartsWindow* charts = Results()->OpenChartsWindow();
    ASSERT_NE(charts, nullptr);
    QPushButton* button = charts->ButtonByText(CompareEntryText());
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(FindCompareWindow(Results()), window);
    EXPECT_EQ(window->SeriesEdit()->toPlainText(), QString(kSeries).replace(QStringLiteral("3.390"), "3.39"));
}

TEST_F(CompareTest, TableChartAndReportsShowTheEngineResult) {
    CompareWindow* window = Open(kSeries);
    window->Holdout()->setValue(2);
    window->Count()->setValue(3);
    window->ButtonByText(QStringLiteral("比较"))->click();
    ASSERT_TRUE(WaitForRun(window));
    const CompareResult expected = CompareModels(Values(kSeries), window->Options());
    ASSERT_TRUE(expected.Ok());
    ASSERT_EQ(window->Result().rows.size(), expected.rows.size());

    // The table: ranked rows first, each with the engine's figures.
    const std::vector<const CompareRow*> order = TableOrder(expected);
    QTableWidget* table = window->Table();
    ASSERT_EQ(table->rowCount(), static_cast<int>(order.size()));
    for (int r = 0; r < table->rowCount(); ++r) {
        const CompareRow& row = *order[static_cast<std::size_t>(r)];
        EXPECT_EQ(table->item(r, 0)->data(Qt::UserRole).toString().toStdString(), row.model);
        EXPECT_EQ(table->item(r, 0)->text(), row.rank > 0 ? QString::number(row.rank) : QStringLiteral("—"));
        if (!row.ok) continue;
        EXPECT_EQ(table->item(r, 3)->text(), QString::asprintf("%.4f %%", row.holdoutMeanRelativeError * 100));
        EXPECT_EQ(table->item(r, 5)->text(), QString::asprintf("%f", row.holdoutRmse));
    }
    EXPECT_EQ(table->item(0, 0)->data(Qt::UserRole).toString().toStdString(), expected.best);
    EXPECT_TRUE(window->Status()->text().contains(ModelTitle(expected.best)));

    // The chart: every model's fitted line at its times, the hold-out line
    // from the last fitted point over the K held-out times, the forecasts after.
    for (const CompareRow& row : expected.rows) {
        const QList<QLineSeries*> lines = ModelLines(window, row.model);
        if (!row.ok) {
            EXPECT_TRUE(lines.isEmpty()) << row.model;
            continue;
        }
        ASSERT_EQ(lines.size(), 3) << row.model;
        ASSERT_EQ(lines[0]->count(), static_cast<int>(row.fitted.size()));
        for (int i = 0; i < lines[0]->count(); ++i) {
            EXPECT_EQ(lines[0]->at(i).x(), row.fitStart + i);
            EXPECT_EQ(lines[0]->at(i).y(), row.fitted[static_cast<std::size_t>(i)]);
        }
        ASSERT_EQ(lines[1]->count(), 3);
        EXPECT_EQ(lines[1]->at(2), QPointF(12, row.holdoutForecast[1]));
        ASSERT_EQ(lines[2]->count(), 4);
        EXPECT_EQ(lines[2]->at(3), QPointF(15, row.forecast[2]));
    }
    QAreaSeries* band = nullptr;
    for (QAbstractSeries* s : window->Chart()->chart()->series())
        if (auto* area = qobject_cast<QAreaSeries*>(s)) band = area;
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->upperSeries()->at(0).x(), 10.5);
    EXPECT_EQ(band->upperSeries()->at(1).x(), 12.5);

    // The report of the row chosen in the table, and its lines drawn wider.
    auto reportOf = [&](const std::string& model) {
        for (const CompareRow& row : expected.rows)
            if (row.model == model) return row.ok ? WithLfBreaks(ToQString(row.report)) : QString();
        return QString();
    };
    EXPECT_EQ(window->ReportView()->toPlainText(), reportOf(expected.best));
    table->selectRow(2);
    const std::string third = order[2]->model;
    EXPECT_EQ(window->SelectedModel(), third);
    EXPECT_EQ(window->ReportView()->toPlainText(), reportOf(third));
    EXPECT_GT(ModelLines(window, third)[0]->pen().widthF(), ModelLines(window, expected.best)[0]->pen().widthF());
}

TEST_F(CompareTest, OptionsReachTheEngine) {
    CompareWindow* window = Open(kSeries);
    for (const auto& [name, title] : ComparableModels()) window->ModelBox(name)->setChecked(name == "ngbm11");
    // The shape boxes are the definitions': NGBM(1,1)'s is fixed by its check box.
    const char* power = kNgbm11Series.shape->option;
    ASSERT_TRUE(window->ShapeFixed(power) && window->ShapeValue(power));
    EXPECT_FALSE(window->ShapeValue(power)->isEnabled());
    window->ShapeFixed(power)->setChecked(true);
    window->ShapeValue(power)->setValue(0.25);
    window->WindowOn()->setChecked(true);
    window->WindowValue()->setValue(6);
    const SeriesOptions options = window->Options();
    EXPECT_EQ(options.models, std::vector<std::string>{"ngbm11"});
    EXPECT_EQ(options.Given(power), 0.25);
    // The other searched parameters are left to their search.
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        if (m->shape && m->shape->searched && m != &kNgbm11Series) {
            EXPECT_FALSE(options.Given(m->shape->option)) << m->name;
        }
    }
    EXPECT_EQ(options.window, 6);
    ASSERT_TRUE(window->Compare());
    ASSERT_TRUE(WaitForRun(window));
    ASSERT_EQ(window->Result().rows.size(), 1u);
    const CompareRow& row = window->Result().rows[0];
    ASSERT_TRUE(row.ok) << row.message;
    EXPECT_EQ(window->Table()->rowCount(), 1);
    EXPECT_EQ(row.parameters.back(), (std::pair<std::string, double>{"power", 0.25}));
}

// A long run, a hold-out on 10,000 values and a metabolic one (every model
// refitted on windows of 600), leaves the window working with its busy bar
// and stops at 取消 with nothing kept.
TEST_F(CompareTest, LongRunKeepsTheWindowWorkingAndStopsWhenCancelled) {
    QStringList cells;
    for (int k = 0; k < 10000; ++k) cells << QString::number(100.0 * std::pow(1.0002, k) + std::sin(k), 'f', 4);
    // Starts a run that takes long and cancels it while the window shows it working.
    const auto expectStopsAtCancel = [](CompareWindow* window) {
        ASSERT_TRUE(window->Compare());
        // The run is on another thread: the click has returned, the event loop
        // turns (a timer fires) and the busy indicator comes up while it runs.
        ASSERT_TRUE(window->IsRunning());
        EXPECT_FALSE(window->ButtonByText(QStringLiteral("比较"))->isEnabled());
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(10);
        QElapsedTimer clock;
        clock.start();
        // Both the window's own delay and the test's timer have to come round; on
        // a loaded machine one turn of the loop may find both due at once.
        while (window->IsRunning() && (!window->Busy()->isVisible() || ticks == 0) && clock.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(window->IsRunning()) << "the run ended before it could be cancelled";
        EXPECT_TRUE(window->Busy()->isVisible());
        EXPECT_GT(ticks, 0);
        EXPECT_FALSE(window->Compare());  // one run at a time

        window->ButtonByText(QStringLiteral("取消"))->click();
        ASSERT_TRUE(WaitForRun(window, 60));
        EXPECT_EQ(window->Status()->text(), QStringLiteral("已取消。"));
        EXPECT_FALSE(window->Busy()->isVisible());
        EXPECT_TRUE(window->Result().rows.empty());
        EXPECT_EQ(window->Table()->rowCount(), 0);
        EXPECT_TRUE(window->ButtonByText(QStringLiteral("比较"))->isEnabled());
    };
    for (const int window : {0, 600}) {
        SCOPED_TRACE(window);
        CompareWindow* compare = OpenCompareWindow(Page("gm11"), cells);
        compare->Holdout()->setValue(5);
        compare->WindowOn()->setChecked(window > 0);
        if (window > 0) compare->WindowValue()->setValue(window);
        expectStopsAtCancel(compare);
        EXPECT_TRUE(m_boxes.empty());
        compare->close();
    }
}

// Every model's shape option has its box, built from the definition: a
// searched parameter's behind a check box that fixes it, another's always
// applying; the value set reaches the model's parameters.
TEST_F(CompareTest, ShapeBoxesComeFromTheDefinitions) {
    CompareWindow* window = Open(kSeries);
    for (const SeriesModelDef* model : SeriesModelDefs()) {
        const ShapeParameter* shape = model->shape;
        if (!shape) continue;
        SCOPED_TRACE(shape->option);
        QDoubleSpinBox* value = window->ShapeValue(shape->option);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->minimum(), shape->low);
        EXPECT_EQ(value->maximum(), shape->high);
        QCheckBox* fixed = window->ShapeFixed(shape->option);
        EXPECT_EQ(fixed != nullptr, shape->searched);
        EXPECT_EQ(value->isEnabled(), !shape->searched);
        if (fixed) fixed->setChecked(true);
        const double v = shape->Value(shape->Steps() / 2);
        value->setValue(v);
        for (const auto& [name, title] : ComparableModels()) window->ModelBox(name)->setChecked(name == model->name);
        ASSERT_TRUE(window->Compare());
        ASSERT_TRUE(WaitForRun(window));
        ASSERT_EQ(window->Result().rows.size(), 1u);
        const CompareRow& row = window->Result().rows[0];
        ASSERT_TRUE(row.ok) << row.message;
        EXPECT_EQ(row.parameters.back(), (std::pair<std::string, double>{model->parameterNames.back(), v}));
        if (fixed) fixed->setChecked(false);
    }
}
