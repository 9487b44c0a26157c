// Tests of the GM(1,1) page model: the fit and its report branches, the
// forecast count, the a = 0 refusal, clearing, and the reference runs of the
// two one-row forecasting pages (gm11-*, verhulst-*).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gm11_model.h"
#include "model_fixture.h"
#include "verhulst_model.h"

namespace {

using namespace model_fixture;

// One page with its stand-in widgets.
struct Gm11Page : PageFixture<Gm11Model> {
    Gm11Page() : PageFixture(1, 15, L"1") {}
    PageOutcome Compute(const std::wstring& row) {
        grid.SetRow(0, row);
        return model.Press(1001, io);
    }
};

TEST(Gm11Model, TextbookSeriesFitsAndPicksTheMinusBranches) {
    Gm11Page page;
    ASSERT_EQ(page.Compute(L"2.874\t3.278\t3.337\t3.390\t3.679"), PageOutcome::HandOver);
    EXPECT_TRUE(page.boxes.m_shown.empty());
    EXPECT_EQ(page.model.SequenceLength(), 5);
    EXPECT_EQ(page.model.ForecastCount(), 1);
    const std::wstring& r = page.Report();
    EXPECT_EQ(r.rfind(L"原始数据如下：\r\n2.874        \t3.278", 0), 0u);
    EXPECT_TRUE(Contains(r, L"\ta = -0.037204\r\n\tb = 3.065363\r\n\r\n\r\n第四步"));
    // a < 0: minus sign with |a|; u = b/a < 0: minus |u|.
    EXPECT_TRUE(Contains(r, L"dx(1)/dt  -  0.037204 x(1) = 3.065363\r\n\r\n"));
    EXPECT_TRUE(Contains(r, L"X^(1)(k+1) = 85.266534 e (0.037204k)  - 82.392534\r\n\r\n"));
    EXPECT_TRUE(Contains(r, L"当k=0时，x^(1)(1) = 85.266534 e (0.000000) - 82.392534 = 2.874000\r\n"));
    EXPECT_TRUE(Contains(r, L"X^(0) = (2.874000 ,  3.232039 ,  3.354550 ,  3.481704 ,  3.613679  )\r\n"));
    // The error table starts at serial number 2.
    EXPECT_TRUE(Contains(r, L"-\r\n2     \t3.278000     \t3.232039     \t0.045961     \t1.4021        %  \r\n"));
    EXPECT_TRUE(Contains(r, L"第七步：预测\r\nk=6时，x^(0)(6) = 20.306628 - (16.555972) = 3.750656  \r\n"));
    EXPECT_EQ(CountOf(r, L"x^(0)("), 1);
}

TEST(Gm11Model, DecreasingSeriesPicksThePlusBranches) {
    Gm11Page page;
    ASSERT_EQ(page.Compute(L"10\t9\t8.2\t7.5\t6.9"), PageOutcome::HandOver);
    const std::wstring& r = page.Report();
    EXPECT_TRUE(Contains(r, L"dx(1)/dt  +  "));
    EXPECT_FALSE(Contains(r, L"dx(1)/dt  -  "));
    // a > 0 and b > 0 make u > 0: the time response and every simulated line add u.
    EXPECT_TRUE(Contains(r, L"k)  + "));
    EXPECT_EQ(CountOf(r, L") + "), 5);
    // The exponent of the first line is -(0 * a) = -0 for a > 0.
    EXPECT_TRUE(Contains(r, L"当k=0时，x^(1)(1) = "));
    EXPECT_TRUE(Contains(r, L" e (-0.000000) + "));
}

TEST(Gm11Model, FourValuesAndFifteenWithFifteenForecasts) {
    {
        Gm11Page page;
        ASSERT_EQ(page.Compute(L"1\t2\t3\t4"), PageOutcome::HandOver);
        const std::wstring& r = page.Report();
        EXPECT_TRUE(Contains(r, L"\r\n2     \t"));
        EXPECT_TRUE(Contains(r, L"\r\n4     \t"));
        EXPECT_FALSE(Contains(r, L"\r\n5     \t"));
        EXPECT_TRUE(Contains(r, L"k=5时，x^(0)(5) = "));
    }
    {
        Gm11Page page;
        page.edit.m_text = L"15";
        ASSERT_EQ(page.Compute(L"5\t5.4\t5.7\t6.1\t6.6\t7\t7.4\t7.9\t8.5\t9\t9.6\t10.3\t11\t11.7\t12.5"),
                  PageOutcome::HandOver);
        EXPECT_EQ(page.model.SequenceLength(), 15);
        EXPECT_EQ(page.model.ForecastCount(), 15);
        const std::wstring& r = page.Report();
        EXPECT_EQ(CountOf(r, L"时，x^(0)("), 15);
        EXPECT_TRUE(Contains(r, L"k=16时，x^(0)(16) = "));
        EXPECT_TRUE(Contains(r, L"k=30时，x^(0)(30) = "));
        EXPECT_TRUE(Contains(r, L"\r\n15    \t12.500000    \t"));
    }
}

TEST(Gm11Model, ForecastLinesChainThePreviousSimulatedValue) {
    Gm11Page page;
    page.edit.m_text = L"3";
    ASSERT_EQ(page.Compute(L"2.874\t3.278\t3.337\t3.390\t3.679"), PageOutcome::HandOver);
    EXPECT_TRUE(Contains(page.Report(),
                         L"第七步：预测\r\n"
                         L"k=6时，x^(0)(6) = 20.306628 - (16.555972) = 3.750656  \r\n"
                         L"k=7时，x^(0)(7) = 24.199453 - (20.306628) = 3.892825  \r\n"
                         L"k=8时，x^(0)(8) = 28.239836 - (24.199453) = 4.040383  \r\n"));
}

TEST(Gm11Model, RefusedCountStopsAfterTheForecastHeadingAndAPressRecomputes) {
    struct Case {
        const wchar_t* count;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"16", L"要预测的数据个数只能为在 (0,15] 区间内！"},
        {L"", L"要预测的数据个数不能为空，请重新输入！"},
        {L"-1", L"要预测的数据个数只能为数字，请重新输入！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << CString(c.count).ToUtf8());
        Gm11Page page;
        page.edit.m_text = c.count;
        EXPECT_EQ(page.Compute(L"2.874\t3.278\t3.337\t3.390\t3.679"), PageOutcome::Nothing);
        ASSERT_EQ(page.boxes.m_shown.size(), 1u);
        EXPECT_EQ(page.boxes.m_shown[0].text, c.message);
        EXPECT_EQ(page.boxes.m_shown[0].caption, L"错误提示");
        EXPECT_EQ(page.boxes.m_shown[0].flags, MB_OK | MB_ICONWARNING);
        EXPECT_EQ(page.model.ForecastCount(), 0);
        EXPECT_GE(page.edit.m_focus, 1);
        const std::wstring& r = page.Report();
        EXPECT_TRUE(r.ends_with(L"-\r\n\r\n\r\n第七步：预测\r\n"));

        page.edit.m_text = L"2";
        EXPECT_EQ(page.model.OnCommand(1001, page.io), PageOutcome::HandOver);
        EXPECT_EQ(page.model.ForecastCount(), 2);
        EXPECT_EQ(CountOf(page.Report(), L"原始数据如下："), 1);
        EXPECT_EQ(CountOf(page.Report(), L"时，x^(0)("), 2);
    }
}

TEST(Gm11Model, SeriesThatFitAZeroAreRefusedBeforeDividingByIt) {
    // Four equal values fit a = 0 exactly; seven fit a within rounding of 0.
    for (const wchar_t* row : {L"10\t10\t10\t10", L"3\t3\t3\t3\t3\t3\t3"}) {
        SCOPED_TRACE(CString(row).ToUtf8());
        Gm11Page page;
        EXPECT_EQ(page.Compute(row), PageOutcome::Nothing);
        ASSERT_EQ(page.boxes.m_shown.size(), 1u);
        EXPECT_EQ(page.boxes.m_shown[0].text,
                  L"矩阵求解过程中 a 值为0,不能作为除数，无法计算模拟值，请保证表中的数据有实用价值！");
        EXPECT_EQ(page.boxes.m_shown[0].flags, MB_OK | MB_ICONWARNING);
        EXPECT_FALSE(Contains(page.Report(), L"第四步"));
        EXPECT_FALSE(Contains(page.Report(), L"inf"));
        EXPECT_FALSE(Contains(page.Report(), L"nan"));
    }
}

TEST(Gm11Model, ReadingFailuresStopBeforeTheCalculation) {
    Gm11Page page;
    EXPECT_EQ(page.Compute(L"1\t2\t3"), PageOutcome::Nothing);
    ASSERT_EQ(page.boxes.m_shown.size(), 1u);
    EXPECT_TRUE(Contains(page.boxes.m_shown[0].text.str(), L"GM(1,1)模型计算至少需要 四列 数据"));
    EXPECT_EQ(page.Report(), L"原始数据如下：\r\n");
}

TEST(Gm11Model, ClearEmptiesTheRowAndResetsTheCountOnly) {
    Gm11Page page;
    page.edit.m_text = L"4";
    ASSERT_EQ(page.Compute(L"2.874\t3.278\t3.337\t3.390\t3.679"), PageOutcome::HandOver);
    const CString report = page.model.Report();
    EXPECT_EQ(page.model.OnCommand(1006, page.io), PageOutcome::Nothing);
    EXPECT_EQ(page.edit.m_text, L"1");
    EXPECT_EQ(page.model.ForecastCount(), 1);
    EXPECT_EQ(page.model.SequenceLength(), 5);
    EXPECT_EQ(page.model.Report(), report);
    for (int col = 0; col < 15; ++col) {
        EXPECT_TRUE(page.grid.GetCellText(0, col).IsEmpty());
        EXPECT_EQ(page.model.Sequence()[col], EMPTY_MARKER);
    }
    EXPECT_GE(page.grid.Redraws(), 15);
}

// ---- Reference runs of the command-line tool, replayed on the models ----

// Plays one case: args are MODEL [--count TEXT] [--fill] FILE.
void PlayForecastCase(const std::filesystem::path& dir) {
    const ReferenceArgs args = ReadReferenceArgs(dir);
    ASSERT_EQ(args.files.size(), 1u);
    std::unique_ptr<PageLogic> page;
    if (args.model == "gm11") page = std::make_unique<Gm11Model>();
    else page = std::make_unique<VerhulstModel>();
    MemoryTable grid(1, 15);
    grid.Paste(CString::FromUtf8(ReadFile(dir / args.files[0])));
    MemoryEdit edit(CString::FromUtf8(args.count));
    ScriptedBoxes boxes(args.fill ? IDYES : IDNO);
    PageIo io;
    io.grid = &grid;
    io.edit = &edit;
    io.box = &boxes;
    const PageOutcome outcome = PressLikeTheTool(*page, io, boxes, 1001, args.fill);
    ExpectGoldenResult(dir, *page, outcome, boxes, args.fill);
}

TEST(ForecastGolden, ModelsReproduceTheReferenceRuns) {
    EXPECT_GT(ForEachGoldenCase({"gm11-", "verhulst-"}, PlayForecastCase), 0);
}

}  // namespace
