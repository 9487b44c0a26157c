// Tests of the registry of models: every row is consistent with the page it
// names and with the single-series definition it points at, and the
// numbers-first series models give the page's numbers, messages and report
// for the same series.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "model_fixture.h"
#include "model_list.h"
#include "page_catalog.h"
#include "page_run.h"
#include "series_model.h"
#include "series_run.h"

namespace {

using namespace model_fixture;

TEST(Registry, RowsAreUniqueAndMatchTheirPages) {
    std::set<std::string> names;
    for (const ModelEntry* row : AllModels()) {
        SCOPED_TRACE(row->cliName);
        EXPECT_TRUE(names.insert(row->cliName).second) << "name used twice";
        EXPECT_EQ(FindModel(row->cliName), row);
        if (const PageEntry* page = PageOf(*row)) {
            EXPECT_STREQ(page->title, row->title);
            EXPECT_EQ(FindModelOfPage(page->index), row);
            ASSERT_NE(page->create, nullptr);
            EXPECT_EQ(page->create()->PageIndex(), page->index);
            EXPECT_EQ(row->Takes(kOptionRho), page->edit == ParamEdit::Rho);
            EXPECT_EQ(row->Takes(kOptionCount), page->edit == ParamEdit::Count);
        } else if (row->IsForecasting()) {
            // (gra, a relational analysis without a page, runs as its own command.)
            EXPECT_NE(row->series, nullptr) << "a forecasting model without a page needs its series definition";
        }
        // A batch runs one series a line through the numbers-first fit.
        EXPECT_TRUE(!row->batch || (row->create && row->texts));
        EXPECT_TRUE(!row->Takes(kOptionCheck) || row->IsForecasting());
    }
    EXPECT_EQ(FindModel("gm12"), nullptr);
    std::string list;
    for (const ModelEntry* row : AllModels()) list += (list.empty() ? "" : ", ") + std::string(row->cliName);
    EXPECT_EQ(ModelNameList(), list);
}

// The page table alone knows positions: each row sits at its own index, one
// row each is the results and the about page, and only model rows have logic.
TEST(Registry, PageTableRowsSitAtTheirIndexAndNameTheirRole) {
    int results = 0, about = 0, place = 0;
    for (const PageEntry& page : Pages()) {
        SCOPED_TRACE(page.index);
        EXPECT_EQ(page.index, place++);
        EXPECT_EQ(FindPage(page.index), &page);
        EXPECT_EQ(IsModelPage(page.index), page.model != nullptr);
        EXPECT_EQ(page.role == PageRole::Model, page.model != nullptr);
        EXPECT_EQ(page.create != nullptr, page.model != nullptr);
        EXPECT_EQ(CreatePageLogic(page.index) != nullptr, page.model != nullptr);
        if (page.model) {
            EXPECT_EQ(PageOf(page.model), &page);
        }
        results += page.role == PageRole::Results;
        about += page.role == PageRole::About;
    }
    EXPECT_EQ(results, 1);
    EXPECT_EQ(about, 1);
    EXPECT_EQ(FindPage(ResultsPage())->role, PageRole::Results);
    EXPECT_EQ(FindPage(AboutPage())->role, PageRole::About);
    // An index outside the table finds nothing and composes nothing.
    for (int outside : {-1, static_cast<int>(Pages().size()), ResultsPage(), AboutPage()}) {
        EXPECT_FALSE(IsModelPage(outside)) << outside;
        EXPECT_EQ(CreatePageLogic(outside), nullptr) << outside;
        EXPECT_TRUE(ComposeResult(outside, CString(L"x")).IsEmpty()) << outside;
    }
}

// A row run as one series points at its definition; a definition agrees
// with its row on name, title and checks, and is complete with its shape
// parameter; the lookups of the definitions read the rows.
TEST(Registry, SeriesRowsPointAtDefinitionsThatAgreeWithThem) {
    std::vector<const SeriesModelDef*> defined;
    for (const ModelEntry* row : AllModels()) {
        SCOPED_TRACE(row->cliName);
        EXPECT_EQ(row->cliRun == CliRun::WholeTable, row->analysis != nullptr);
        if (row->cliRun == CliRun::PageGrids) {
            EXPECT_NE(PageOf(*row), nullptr);
        }
        if (row->cliRun == CliRun::OneSeries) {
            EXPECT_EQ(PageOf(*row), nullptr);
            EXPECT_EQ(row->options, 0u) << "a row run as one series takes its options from its definition";
            EXPECT_NE(row->series, nullptr) << "a row run as one series needs its definition";
        }
        EXPECT_EQ(FindSeriesModel(row->cliName), row->series);
        const SeriesModelDef* def = row->series;
        if (!def) {
            EXPECT_NE(row->cliRun, CliRun::OneSeries);
            continue;
        }
        // Only a page model's own fit (run by --series) stays out of compare.
        if (row->compared) defined.push_back(def);
        else EXPECT_NE(PageOf(*row), nullptr);
        EXPECT_EQ(FindComparedModel(row->cliName), row->compared ? def : nullptr);
        EXPECT_TRUE(row->IsForecasting());
        EXPECT_STREQ(def->name, row->cliName);
        EXPECT_STREQ(def->title, row->title);
        EXPECT_EQ(def->classRatio, row->classRatio);
        EXPECT_FALSE(def->parameterNames.empty());
        for (const char* name : def->parameterNames) EXPECT_NE(name, nullptr);
        EXPECT_NE(def->fit, nullptr);
        EXPECT_NE(def->appendEquation, nullptr);
        ASSERT_NE(def->accumulation, nullptr);
        EXPECT_NE(def->accumulation->step, nullptr);
        EXPECT_NE(def->accumulation->series, nullptr);
        EXPECT_NE(def->accumulation->responseStep, nullptr);
        // A shape parameter names its option, its range holds its initial value,
        // and every value of its grid is one the model takes.
        if (const ShapeParameter* shape = def->shape) {
            ASSERT_TRUE(shape->option && shape->placeholder && shape->valid);
            EXPECT_EQ(std::string(shape->option).rfind("--", 0), 0u);
            EXPECT_TRUE(shape->low <= shape->initial && shape->initial <= shape->high);
            EXPECT_TRUE(shape->valid(shape->initial));
            for (int i = 0; shape->searched && i < shape->Steps(); ++i) EXPECT_TRUE(shape->valid(shape->Value(i))) << i;
            EXPECT_TRUE(!shape->searched || shape->Steps() > 1);
            EXPECT_TRUE(shape->badValue && shape->noFits && shape->caption && shape->symbol);
            // The parameter is the definition's last one (the report and the fits print it there).
            EXPECT_GE(def->parameterNames.size(), 3u);
        }
    }
    EXPECT_EQ(SeriesModelDefs(), defined);
    ASSERT_FALSE(defined.empty());
    EXPECT_STREQ(defined.front()->name, "gm11");  // the yardstick compare lists first
}

// The page run and the series model on the same cells: the same messages,
// the same numbers, and the page's report ending with the series model's.
TEST(Registry, SeriesModelsGiveThePageNumbersMessagesAndReport) {
    struct Case {
        const char* model;
        const wchar_t* cells;
        const char* count;
    };
    const Case cases[] = {
        {.model = "gm11", .cells = L"2.874\t3.278\t3.337\t3.390\t3.679", .count = "3"},
        {.model = "gm11",
         .cells = L"2.874\t3.278\t3.337\t3.390\t3.679",
         .count = "16"},                                          // the count refused after the fit
        {.model = "gm11", .cells = L"5\t5\t5\t5", .count = "1"},  // a = 0
        {.model = "verhulst", .cells = L"1.2\t2.1\t3.6\t5.4\t6.9\t7.8\t8.3", .count = "4"},
        {.model = "verhulst", .cells = L"1\t2\t3\t4\t5", .count = "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " count " + c.count);
        const ModelEntry& row = *FindModel(c.model);
        const PageEntry& page = *PageOf(row);
        MemoryTable grid(1, page.cols);
        grid.Paste(CString(c.cells));
        MemoryEdit edit(CString::FromUtf8(c.count));
        AnsweringBoxes pageBoxes(false);
        PageIo io;
        io.grid = &grid;
        io.edit = &edit;
        std::unique_ptr<PageLogic> logic = page.create();
        const bool pageOk = PressAsUser(*logic, IDC_COMPUTE, io, pageBoxes) == PageOutcome::HandOver;

        double values[15];
        int n = 0;
        CString echo;
        AnsweringBoxes seriesBoxes(false);
        ASSERT_TRUE(ReadSequence(grid, seriesBoxes, echo, values, n, *row.texts));
        ModelOptions options;
        options.count = c.count;
        ForecastResult fit;
        const std::unique_ptr<SeriesModel> series = row.create();
        EXPECT_EQ(series->Fit(values, n, options, seriesBoxes, fit), pageOk);
        ASSERT_EQ(seriesBoxes.Shown().size(), pageBoxes.Shown().size());
        for (std::size_t i = 0; i < seriesBoxes.Shown().size(); ++i)
            EXPECT_EQ(seriesBoxes.Shown()[i].text, pageBoxes.Shown()[i].text);
        if (!pageOk) continue;
        const ForecastResult& shown = *AsForecast(logic->Result());
        EXPECT_EQ(fit.a, shown.a);
        EXPECT_EQ(fit.b, shown.b);
        EXPECT_EQ(fit.fitted, shown.fitted);
        EXPECT_EQ(fit.forecast, shown.forecast);
        const std::wstring report(series->Report(fit, options).GetString());
        const std::wstring pageReport(logic->Report().GetString());
        ASSERT_GT(report.size(), 500u);
        ASSERT_GE(pageReport.size(), report.size());
        EXPECT_EQ(pageReport.substr(pageReport.size() - report.size()), report);
    }
}

// A page row's fit on plain numbers (what --series runs) is the page's
// model: on a series the grid holds it gives the page's parameters, fitted
// values and forecasts (the least squares by QR instead of the normal
// equations: equal to 1e-12 relative). Every page row with a one-series
// page and a series fit is checked.
TEST(Registry, PageRowsFitOnPlainNumbersAsTheirPagesDo) {
    const std::vector<double> x = {1.2, 2.1, 3.6, 5.4, 6.9, 7.8, 8.3, 8.9, 9.2, 9.4};
    int checked = 0;
    for (const ModelEntry* row : AllModels()) {
        const PageEntry* page = PageOf(*row);
        if (!page || !row->series || page->rows != 1) continue;
        SCOPED_TRACE(row->cliName);
        ++checked;
        MemoryTable grid(1, page->cols);
        grid.Paste(CString(L"1.2\t2.1\t3.6\t5.4\t6.9\t7.8\t8.3\t8.9\t9.2\t9.4"));
        MemoryEdit edit(CString(L"3"));
        AnsweringBoxes boxes(false);
        PageIo io;
        io.grid = &grid;
        io.edit = &edit;
        std::unique_ptr<PageLogic> logic = page->create();
        ASSERT_EQ(PressAsUser(*logic, IDC_COMPUTE, io, boxes), PageOutcome::HandOver);
        const ForecastResult& shown = *AsForecast(logic->Result());
        SeriesOptions options;
        options.count = 3;
        const SeriesRun run = RunSeriesModel(*row->series, x, options);
        ASSERT_TRUE(run.Ok()) << CString(run.message).ToUtf8();
        auto near = [](double a, double b) {
            return std::fabs(a - b) <= 1e-12 * std::fmax(std::fabs(a), std::fabs(b));
        };
        EXPECT_PRED2(near, run.fit.params[0], shown.a);
        EXPECT_PRED2(near, run.fit.params[1], shown.b.at(0));
        ASSERT_EQ(run.fitted.size(), shown.fitted.size());
        for (std::size_t k = 0; k < run.fitted.size(); ++k) EXPECT_PRED2(near, run.fitted[k], shown.fitted[k]) << k;
        ASSERT_EQ(run.forecast.size(), shown.forecast.size());
        for (std::size_t k = 0; k < run.forecast.size(); ++k) EXPECT_PRED2(near, run.forecast[k], shown.forecast[k]);
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
