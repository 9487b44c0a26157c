// Tests of the grey Verhulst page model: the report branches, the reading
// failures and the plot calls around them, the b and denominator refusals,
// the forecast count, the plot button and clearing.
#include <gtest/gtest.h>

#include <string>

#include "model_fixture.h"
#include "verhulst_model.h"

namespace {

using namespace model_fixture;

struct VerhulstPage : PageFixture<VerhulstModel> {
    int plots = 0;
    VerhulstPage() : PageFixture(1, 15, L"1") {
        io.drawPlot = [this] { ++plots; };
    }
    PageOutcome Press(int id, const std::wstring& row) {
        grid.SetRow(0, row);
        return model.Press(id, io);
    }
    std::wstring OnlyMessage() const {
        EXPECT_EQ(boxes.m_shown.size(), 1u);
        return boxes.m_shown.empty() ? std::wstring() : boxes.m_shown[0].text.str();
    }
};

const wchar_t kZeroElement[] = L"GM(Verhulst)模型求解不能有 0 元素，否则无法计算相对误差！";

TEST(VerhulstModel, SCurveReportsEveryStepAndPlotsTwice) {
    VerhulstPage page;
    page.edit.m_text = L"2";
    ASSERT_EQ(
        page.Press(1001, L"4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81\t8.35\t9.39\t10.59\t10.94\t10.44"),
        PageOutcome::HandOver);
    EXPECT_TRUE(page.boxes.m_shown.empty());
    EXPECT_EQ(page.plots, 2);
    EXPECT_EQ(page.model.PlotValues().n, 14);
    EXPECT_EQ(page.model.ForecastCount(), 2);
    const std::wstring& r = page.Report();
    // The echo of the reading is replaced by the first step's heading.
    EXPECT_EQ(r.rfind(L"\r\n第一步：作图（已作）\r\n\r\n第二步：对原始数据进行处理\r\nX(1)\t= [  \tx(1)(1) ,\t", 0),
              0u);
    EXPECT_TRUE(Contains(r, L"x(0)(14)  \t]  \r\n\t= (  \t4.930000 ,\t0.400000 ,\t"));
    EXPECT_TRUE(Contains(r, L"z(1)(13)  \t]  \r\n"));
    EXPECT_FALSE(Contains(r, L"z(1)(14)"));
    EXPECT_TRUE(Contains(r, L"\tb = -0.008944\r\n\r\n注意：所计算出来的系数a必须要小于零才行！\r\n"));
    // The first simulated value is u itself; the table has rows 2 ... n.
    EXPECT_TRUE(Contains(r, L"k = 0 时，X^(1)(1) = -0.631234 / -0.128039 = 4.930000  \r\n"));
    EXPECT_TRUE(Contains(r, L"-\r\n2     \t5.330000     \t5.351687     \t-0.021687    \t0.4069        %  \r\n"));
    EXPECT_TRUE(Contains(r, L"\r\n14    \t10.440000    \t"));
    EXPECT_TRUE(Contains(r, L"k = 14 时，X^(1)(15) = "));
    EXPECT_TRUE(Contains(r, L"k = 15 时，X^(1)(16) = -0.631234 / -0.056392 = 11.193645  \r\n"));
    EXPECT_FALSE(Contains(r, L"k = 16 时"));
}

TEST(VerhulstModel, SignsOfAAndOfADifferencePickTheLines) {
    struct Case {
        const wchar_t* row;
        const wchar_t* equation;  // prefix of the equation line
        const wchar_t* response;  // the sign inside the time response
    };
    const Case cases[] = {
        {L"4.93\t5.33\t5.87\t6.35\t6.63\t7.15", L"dx(1)/dt  -  ", L" - "},  // a < 0, a - b*u < 0
        {L"10\t8\t7\t6.5\t6.2", L"dx(1)/dt  -  ", L" + "},                  // a < 0, a - b*u > 0
        {L"1\t0.81\t0.65\t0.51\t0.39\t0.3", L"dx(1)/dt  +  ", L" + "},      // a > 0, a - b*u > 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.row).ToUtf8());
        VerhulstPage page;
        ASSERT_EQ(page.Press(1001, c.row), PageOutcome::HandOver);
        const std::wstring& r = page.Report();
        EXPECT_TRUE(Contains(r, std::wstring(L"灰微分方程是：\r\n") + c.equation));
        const std::size_t at = r.find(L"X^(1)(k+1) = ");
        ASSERT_NE(at, std::wstring::npos);
        const std::wstring line = r.substr(at, r.find(L"\r\n", at) - at);
        // The operator between b*u and |a - b*u| inside "( ... e(a k) )".
        const std::size_t open = line.find(L"( ") + 2;
        const std::wstring denominator = line.substr(open, line.find(L" e(") - open);
        EXPECT_TRUE(Contains(denominator, c.response)) << CString(line).ToUtf8();
        EXPECT_FALSE(Contains(denominator, L"- -"));
    }
}

TEST(VerhulstModel, ReadingFailuresDrawTheStoredValuesAndStop) {
    {
        // A zero inside the series.
        VerhulstPage page;
        EXPECT_EQ(page.Press(1001, L"1\t2\t0\t4\t5"), PageOutcome::Nothing);
        EXPECT_EQ(page.OnlyMessage(), kZeroElement);
        EXPECT_EQ(page.plots, 1);
        EXPECT_EQ(page.model.PlotValues().n, 5);
    }
    {
        // Too few values.
        VerhulstPage page;
        EXPECT_EQ(page.Press(1001, L"1\t2\t3"), PageOutcome::Nothing);
        EXPECT_TRUE(Contains(page.OnlyMessage(), L"GM(Verhulst)模型计算至少需要 四列 数据"));
        EXPECT_EQ(page.plots, 1);
    }
    {
        // A gap filled on Yes: no report, and the next press meets the zero.
        VerhulstPage page;
        page.boxes.Answer(IDYES);
        EXPECT_EQ(page.Press(1001, L"3\t\t5\t7\t9"), PageOutcome::Nothing);
        ASSERT_EQ(page.boxes.m_shown.size(), 1u);
        EXPECT_EQ(page.boxes.m_shown[0].caption, L"信息提示");
        EXPECT_EQ(page.grid.GetCellText(0, 1), L"0");
        EXPECT_EQ(page.model.OnCommand(1001, page.io), PageOutcome::Nothing);
        ASSERT_EQ(page.boxes.m_shown.size(), 2u);
        EXPECT_EQ(page.boxes.m_shown[1].text, kZeroElement);
        EXPECT_EQ(page.plots, 2);
    }
    {
        // A negative last value is outside the series: four values remain.
        VerhulstPage page;
        EXPECT_EQ(page.Press(1001, L"1\t2\t3.5\t6\t-4"), PageOutcome::HandOver);
        EXPECT_EQ(page.model.PlotValues().n, 4);
        EXPECT_TRUE(Contains(page.Report(), L"x(1)(4)  \t]"));
        EXPECT_FALSE(Contains(page.Report(), L"x(1)(5)"));
    }
}

TEST(VerhulstModel, GeometricSeriesFitsBZeroAndIsRefused) {
    // x(0) is proportional to z for a geometric series, so b = 0.
    VerhulstPage page;
    EXPECT_EQ(page.Press(1001, L"1\t2\t4\t8\t16"), PageOutcome::Nothing);
    EXPECT_EQ(page.OnlyMessage(), L"矩阵求解过程中 b 值为0,无法计算时间响应式，请在表中输入合理的数据，再计算！");
    EXPECT_EQ(page.boxes.m_shown[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_FALSE(Contains(page.Report(), L"注意："));
    EXPECT_EQ(page.plots, 1);
}

TEST(VerhulstModel, VanishingDenominatorStopsTheSimulation) {
    // An exact logistic series with a = 0: every denominator b*u + (a - b*u) e^(ak) is a.
    VerhulstPage page;
    EXPECT_EQ(page.Press(1001,
                         L"1.000000000000\t1.052668077979\t1.111196977720\t1.176623510022\t1.250244621627"
                         L"\t1.333704537328"),
              PageOutcome::Nothing);
    EXPECT_EQ(page.OnlyMessage(), L"计算模拟值时分母为0,计算终止！请在表中输入合理的数据");
    EXPECT_TRUE(Contains(page.Report(), L"第五步：求X(1)的模拟值X^(1)并检验残差：\r\n"));
    EXPECT_FALSE(Contains(page.Report(), L"k = 0 时"));
}

TEST(VerhulstModel, ForecastCountIsReadAfterTheErrorTable) {
    VerhulstPage page;
    page.edit.m_text = L"0";
    EXPECT_EQ(page.Press(1001, L"1\t2\t3.5\t6\t10"), PageOutcome::Nothing);
    EXPECT_EQ(page.OnlyMessage(), L"要预测的数据个数只能为在 (0,15] 区间内！");
    EXPECT_EQ(page.model.ForecastCount(), 0);  // a refused count is not kept
    const std::wstring& r = page.Report();
    EXPECT_TRUE(r.ends_with(L"十进制小数)\r\n"));
    EXPECT_TRUE(Contains(r, L"第六步：检验误差"));
    EXPECT_FALSE(Contains(r, L"k = 5 时"));
    EXPECT_EQ(page.plots, 1);

    page.edit.m_text = L"15";
    EXPECT_EQ(page.Press(1001, L"1\t2\t3.5\t6\t10\t15\t20\t24\t27\t29\t30\t30.5\t30.8\t31\t31.1"),
              PageOutcome::HandOver);
    EXPECT_EQ(page.model.PlotValues().n, 15);
    EXPECT_EQ(page.model.ForecastCount(), 15);
    EXPECT_EQ(CountOf(page.Report(), L" 时，X^(1)("), 30);
    EXPECT_TRUE(Contains(page.Report(), L"k = 29 时，X^(1)(30) = "));
}

TEST(VerhulstModel, PlotButtonReadsTheSeriesAndAsksForARepaint) {
    VerhulstPage page;
    EXPECT_EQ(page.Press(1007, L"12.3\t15.0\t20.5\t22.9"), PageOutcome::Repaint);
    EXPECT_EQ(page.model.PlotValues().n, 4);
    EXPECT_EQ(page.model.PlotValues().values[2], 20.5);
    EXPECT_EQ(page.Report(), L"12.3         \t15.0         \t20.5         \t22.9  \r\n\r\n");
    EXPECT_EQ(page.plots, 0);  // the page repaints; the model draws nothing itself

    EXPECT_EQ(page.Press(1007, L"12.3\t15.0\t20.5\t22.9\t1000000"), PageOutcome::Nothing);
    EXPECT_EQ(page.OnlyMessage(), L"表格第5列数据过大，请输入一个不大于999999的数！");
}

TEST(VerhulstModel, ClearEmptiesTheSeriesAndAsksForARepaint) {
    VerhulstPage page;
    page.edit.m_text = L"3";
    ASSERT_EQ(page.Press(1001, L"4.93\t5.33\t5.87\t6.35\t6.63"), PageOutcome::HandOver);
    const CString report = page.model.Report();
    EXPECT_EQ(page.model.OnCommand(1006, page.io), PageOutcome::Repaint);
    EXPECT_EQ(page.model.PlotValues().n, 0);
    EXPECT_EQ(page.model.ForecastCount(), 1);
    EXPECT_EQ(page.edit.m_text, L"1");
    EXPECT_EQ(page.model.Report(), report);
    for (int col = 0; col < 15; ++col) {
        EXPECT_TRUE(page.grid.GetCellText(0, col).IsEmpty());
        EXPECT_EQ(page.model.PlotValues().values[col], EMPTY_MARKER);
    }
}

}  // namespace
