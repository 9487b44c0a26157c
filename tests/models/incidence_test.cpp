// Tests of the absolute/relative/synthetic degree page model: the worked
// examples, sequences of length 2, the rho weight, the ranking with ties,
// the line breaks of long lists, every refusal in its order, and clearing.
// The reference runs of this page are checked with the relational page's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "incidence_model.h"
#include "model_fixture.h"

namespace {

using namespace model_fixture;

struct IncidencePage : PageFixture<IncidenceModel> {
    explicit IncidencePage(const wchar_t* table = L"", const wchar_t* rho = L"5") : PageFixture(20, 9, rho) {
        grid.Paste(CString(table));
    }
    PageOutcome Compute() { return model.OnCommand(IDC_COMPUTE, io); }
};

// Items numbered first ... last, with a break after 5, 10 and 15.
std::vector<int> ExpectedLines(int first, int last) {
    std::vector<int> counts;
    int current = 0;
    for (int j = first; j <= last; ++j) {
        ++current;
        if (j != 0 && j % 5 == 0) {
            counts.push_back(current);
            current = 0;
        }
    }
    counts.push_back(current);
    return counts;
}

TEST(IncidenceModel, WorkedExampleGivesAllThreeDegreesAndRanking) {
    IncidencePage page(L"2\t4\t5\n1\t3\t4\n3\t3\t6\n");
    ASSERT_EQ(page.Compute(), PageOutcome::HandOver);
    EXPECT_TRUE(page.boxes.m_shown.empty());
    const std::wstring& r = page.Report();
    EXPECT_EQ(r.rfind(L"\r\n****表格数据****\r\n2                     \t4", 0), 0u);
    EXPECT_TRUE(Contains(r, L"\r\nX(20)=(\t0.000000, \t0.000000, \t3.000000  \t) "));
    EXPECT_TRUE(Contains(r, L" |S(0)| =3.500000  \t |S(1)| =3.500000  \t |S(2)| =1.500000  \r\n"));
    EXPECT_TRUE(Contains(r, L" |S(1)-S(0)| =0.000000  \t |S(2)-S(0)| =2.000000  \r\n"));
    EXPECT_TRUE(Contains(r, L"ε(01) =1.000000  \tε(02) =0.750000  \r\n"));
    EXPECT_TRUE(Contains(r, L"\r\nX'(0)=(\t1.000000, \t2.000000, \t2.500000  \t) "));
    EXPECT_TRUE(Contains(r, L"\r\nX'(00)=(\t0.000000, \t1.000000, \t1.500000  \t) "));
    EXPECT_TRUE(Contains(r, L" |S'(0)| =1.750000  \t |S'(1)| =3.500000  \t |S'(2)| =0.500000  \r\n"));
    EXPECT_TRUE(Contains(r, L"r(01) =0.781250  \tr(02) =0.722222  \r\n"));
    EXPECT_TRUE(Contains(r,
                         L"\r\nρ=0.5\r\nθ(0i)=ρ*ε(0i) + (1-ρ)*r(0i)\r\n\r\n"
                         L"θ(01) = 0.5*1.000000+(1-0.5)*0.781250 = 0.890625\r\n"
                         L"θ(02) = 0.5*0.750000+(1-0.5)*0.722222 = 0.736111\r\n\r\n\r\n四、"));
    EXPECT_TRUE(r.ends_with(L"6位)\r\n∵θ(01)>θ(02)\r\n∴X(1)>X(2)\r\n"));
    // The page works on a copy: the cell table keeps the values read.
    EXPECT_EQ(page.model.m_table[2][2], 6.0);
}

TEST(IncidenceModel, OppositeTrendsUseTheSignedSums) {
    IncidencePage page(L"1\t2\t3\n3\t2\t1\n");
    ASSERT_EQ(page.Compute(), PageOutcome::HandOver);
    const std::wstring& r = page.Report();
    EXPECT_TRUE(Contains(r, L" |S(1)-S(0)| =4.000000  \r\n"));
    EXPECT_TRUE(Contains(r, L"ε(01) =0.555556  \r\n"));
    EXPECT_TRUE(Contains(r, L" |S'(1)-S'(0)| =2.666667  \r\n"));
    EXPECT_TRUE(Contains(r, L"r(01) =0.578947  \r\n"));
    EXPECT_TRUE(Contains(r, L"+(1-0.5)*0.578947 = 0.567251\r\n"));
}

TEST(IncidenceModel, LengthTwoSequencesSumHalfTheSecondValue) {
    IncidencePage page(L"2\t5\n4\t2\n");
    ASSERT_EQ(page.Compute(), PageOutcome::HandOver);
    EXPECT_TRUE(Contains(page.Report(), L" |S(0)| =1.500000  \t |S(1)| =1.000000  \r\n"));
    EXPECT_TRUE(Contains(page.Report(), L" |S'(0)| =0.750000  \t |S'(1)| =0.250000  \r\n"));
}

TEST(IncidenceModel, RhoWeightsTheAbsoluteDegree) {
    IncidencePage page(L"2\t4\t5\n1\t3\t4\n3\t3\t6\n", L"25");
    ASSERT_EQ(page.Compute(), PageOutcome::HandOver);
    EXPECT_DOUBLE_EQ(page.model.m_rho, 0.25);
    EXPECT_TRUE(Contains(page.Report(), L"\r\nρ=0.25\r\nθ(0i)"));
    EXPECT_TRUE(Contains(page.Report(), L"θ(02) = 0.25*0.750000+(1-0.25)*0.722222 = 0.729167\r\n"));
}

TEST(IncidenceModel, RankingKeepsTheExchangeSortOrderOfTies) {
    struct Case {
        const wchar_t* table;
        const wchar_t* ending;
    } cases[] = {
        // A copy of the reference scores 1 in every degree.
        {L"2\t4\t5\n2\t4\t5\n1\t3\t4\n", L"∵θ(01)>θ(02)\r\n∴X(1)>X(2)\r\n"},
        {L"2\t4\t5\n1\t3\t4\n1\t3\t4\n", L"∵θ(01)>θ(02)\r\n∴X(1)>X(2)\r\n"},
        {L"2\t4\t5\n1\t3\t4\n1\t3\t4\n2\t4\t5\n", L"∵θ(03)>θ(02)>θ(01)\r\n∴X(3)>X(2)>X(1)\r\n"},
    };
    for (const Case& c : cases) {
        IncidencePage page(c.table);
        ASSERT_EQ(page.Compute(), PageOutcome::HandOver);
        EXPECT_TRUE(page.Report().ends_with(c.ending)) << CString(page.Report()).ToUtf8();
    }
    IncidencePage same(L"2\t4\t5\n2\t4\t5\n");
    ASSERT_EQ(same.Compute(), PageOutcome::HandOver);
    EXPECT_TRUE(Contains(same.Report(), L"θ(01) = 0.5*1.000000+(1-0.5)*1.000000 = 1.000000\r\n"));
}

TEST(IncidenceModel, LongListsBreakAfterItemsFiveTenAndFifteen) {
    struct List {
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* item;
        int first;
    } lists[] = {
        {L"|S(i)|\r\n", L"\r\n\r\n(3).", L" |S(", 0},
        {L"|S(i)-S(0)|\r\n", L"\r\n\r\n(3).", L"-S(0)|", 1},
        {L"(3).计算绝对关联度\r\n", L"\r\n\r\n二、", L"ε(0", 1},
        {L"|S'(i)|\r\n", L"\r\n\r\n(4).", L" |S'(", 0},
        {L"|S'(i)-S'(0)|\r\n", L"\r\n\r\n(5).", L"-S'(0)|", 1},
        {L"(5).计算相对关联度\r\n", L"\r\n\r\n三、", L"r(0", 1},
    };
    for (int comparisons : {4, 5, 6, 10, 11, 19}) {
        IncidencePage page;
        page.grid.SetRow(0, L"10\t12\t15\t13");
        for (int i = 1; i <= comparisons; ++i)
            page.grid.SetRow(i, L"9\t" + std::to_wstring(10 + i) + L"\t14\t" + std::to_wstring(30 - i));
        ASSERT_EQ(page.Compute(), PageOutcome::HandOver) << comparisons;
        for (const List& list : lists) {
            EXPECT_EQ(ItemsPerLine(Between(page.Report(), list.from, list.to), L"\r\n", list.item),
                      ExpectedLines(list.first, comparisons))
                << comparisons << " " << CString(list.item).ToUtf8();
        }
        EXPECT_TRUE(Contains(page.Report(), L"\r\nX'(" + std::to_wstring(comparisons) + L"0)=(\t0.000000"));
    }
}

TEST(IncidenceModel, EachRefusalShowsOneMessageAndLeavesNoReport) {
    struct Case {
        const char* name;
        const wchar_t* table;
        const wchar_t* rho;
        const wchar_t* message;
    } cases[] = {
        {"rho zero", L"1\t2\n1\t3\n", L"0", L"ρ值不能为0，请重新输入！"},
        {"too large", L"1\t2\n1000000\t3\n", L"5", L"表格第2行,第1列数据过大，请输入一个不大于999999的数！"},
        {"one row", L"1\t2\t3\n", L"5", L"灰关联定理2至少需要 两行 数据，请输入足够多行的数据！"},
        {"empty grid", L"", L"5", L"灰关联定理2至少需要 两行 数据，请输入足够多行的数据！"},
        {"one column", L"1\n2\n", L"5", L"灰关联定理2至少需要 两列 数据，请输入足够多列的数据！"},
        {"first value 0 after the absolute part", L"1\t2\t3\n0\t3\t2\n", L"5",
         L"第一列含有 0 元素，求解相对关联度时无法进行初值化(除数为0)，请重新输入！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IncidencePage page(c.table, c.rho);
        EXPECT_EQ(page.Compute(), PageOutcome::Nothing);
        ASSERT_EQ(page.boxes.m_shown.size(), 1u);
        EXPECT_EQ(page.boxes.m_shown[0].caption, L"错误提示");
        EXPECT_EQ(page.boxes.m_shown[0].text, c.message);
        EXPECT_EQ(page.boxes.m_shown[0].flags, MB_OK | MB_ICONWARNING);
        EXPECT_TRUE(page.Report().empty());
    }
}

TEST(IncidenceModel, HoleQuestionComesBeforeTheSizeChecks) {
    // One present value in row 1 and in column 2: a 2 x 2 extent with a hole.
    IncidencePage page(L"\t5\n3\t\n");
    EXPECT_EQ(page.Compute(), PageOutcome::Nothing);
    ASSERT_EQ(page.boxes.m_shown.size(), 1u);
    EXPECT_EQ(page.boxes.m_shown[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(page.Report().empty());
}

TEST(IncidenceModel, ClearResetsRhoCellsAndTable) {
    IncidencePage page(L"2\t4\t5\n1\t3\t4\n", L"123");
    ASSERT_EQ(page.Compute(), PageOutcome::HandOver);
    page.model.OnCommand(IDC_CLEAR, page.io);
    EXPECT_EQ(page.edit.m_text, L"5");
    EXPECT_DOUBLE_EQ(page.model.m_rho, 0.5);
    EXPECT_EQ(page.grid.Redraws(), 180);
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 9; ++col) {
            EXPECT_TRUE(page.grid.GetCellText(row, col).IsEmpty());
            EXPECT_EQ(page.model.m_table[row][col], EMPTY_MARKER);
        }
    EXPECT_FALSE(page.Report().empty());
}

}  // namespace
