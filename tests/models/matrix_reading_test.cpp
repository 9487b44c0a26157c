// Tests of the many-row table reading: its extent, echo, fill question and
// limits.
#include <gtest/gtest.h>

#include <string>

#include "reading_fixture.h"

using namespace reading_fixture;

TEST(ReadMatrix, ReadsTheExtentAndEchoesIt) {
    Matrix m;
    m.grid.Paste(L"1\t2\t3\r\n4\t5\t6.50\r\n7\t8\t9x\r\n");
    ASSERT_TRUE(m.Read());
    EXPECT_TRUE(m.boxes.m_shown.empty());
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.cols, 3);
    EXPECT_EQ(m.At(1, 2), 6.5);
    EXPECT_EQ(m.At(2, 2), 9);
    EXPECT_EQ(m.At(0, 3), EMPTY_MARKER);
    EXPECT_EQ(m.At(3, 0), EMPTY_MARKER);
    std::wstring expected = L"head|";
    const wchar_t* cells[3][3] = {{L"1", L"2", L"3"}, {L"4", L"5", L"6.50"}, {L"7", L"8", L"9x"}};
    for (auto& row : cells) expected += L"\r\n" + Pad(row[0], 22) + L"\t" + Pad(row[1], 22) + L"\t" + row[2] + L"  ";
    EXPECT_EQ(m.report.str(), expected + L"\r\n");

    Matrix empty;
    ASSERT_TRUE(empty.Read());
    EXPECT_EQ(empty.rows, 0);
    EXPECT_EQ(empty.cols, 0);
    EXPECT_EQ(empty.report, L"head|\r\n");
}

TEST(ReadMatrix, RaggedRowsAskOnceAndYesFillsInsideTheExtentOnly) {
    Matrix m;
    m.grid.Paste(L"1\t2\r\n\r\n3\t-1\t5\t6\r\n");
    m.grid.SetCellText(8, 6, L"-5");  // a lone negative far outside counts as empty and stays
    m.boxes.Answer(IDYES);
    EXPECT_FALSE(m.Read());
    ASSERT_EQ(m.boxes.m_shown.size(), 1u);
    EXPECT_EQ(m.boxes.m_shown[0].text, kFillQuestion);
    EXPECT_EQ(m.boxes.m_shown[0].caption, kQuestionCaption);
    EXPECT_EQ(m.boxes.m_shown[0].flags, kQuestionFlags);
    EXPECT_EQ(m.rows, 3);
    EXPECT_EQ(m.cols, 4);
    const wchar_t* expected[3][4] = {{L"1", L"2", L"0", L"0"}, {L"0", L"0", L"0", L"0"}, {L"3", L"0", L"5", L"6"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(m.grid.GetCellText(r, c), expected[r][c]) << r << "," << c;
            EXPECT_GE(m.At(r, c), 0) << r << "," << c;
        }
    EXPECT_EQ(m.grid.Redraws(), 7);
    EXPECT_EQ(m.grid.GetCellText(0, 4), L"");
    EXPECT_EQ(m.grid.GetCellText(6, 8), L"-5");
    EXPECT_EQ(m.At(6, 8), -5);
    // The echo (with the filled zeros) was written before the reading stopped.
    EXPECT_EQ(m.report.str().rfind(L"head|\r\n1", 0), 0u);
    EXPECT_EQ(m.report.str().back(), L' ');

    // The next press finds a complete table.
    m.boxes.m_shown.clear();
    EXPECT_TRUE(m.Read());
    EXPECT_TRUE(m.boxes.m_shown.empty());
}

TEST(ReadMatrix, HoleAnsweredNoChangesNothing) {
    Matrix m;
    m.grid.Paste(L"1\t\t3\r\n4\t5\t6");
    EXPECT_FALSE(m.Read());
    ASSERT_EQ(m.boxes.m_shown.size(), 1u);
    EXPECT_EQ(m.grid.GetCellText(0, 1), L"");
    EXPECT_EQ(m.At(0, 1), EMPTY_MARKER);
    EXPECT_EQ(m.grid.Redraws(), 0);
    EXPECT_EQ(m.report, L"head|");
}

TEST(ReadMatrix, TooLargeNamesRowAndColumnAndStops) {
    Matrix m;
    m.rows = 11;
    m.cols = 12;
    m.grid.Paste(L"1\t\t3\r\n4\t5\t1e7\t7\r\n8");
    EXPECT_FALSE(m.Read());
    ASSERT_EQ(m.boxes.m_shown.size(), 1u);
    EXPECT_EQ(m.boxes.m_shown[0].text, L"表格第2行,第3列数据过大，请输入一个不大于999999的数！");
    EXPECT_EQ(m.boxes.m_shown[0].caption, kErrorCaption);
    EXPECT_EQ(m.boxes.m_shown[0].flags, kErrorFlags);
    EXPECT_EQ(m.At(1, 2), 1e7);
    EXPECT_EQ(m.At(1, 3), EMPTY_MARKER);
    EXPECT_EQ(m.At(2, 0), EMPTY_MARKER);
    EXPECT_EQ(m.rows, 11);
    EXPECT_EQ(m.cols, 12);
}

TEST(ReadMatrix, ReadsOnlyTheTableSizeWithItsStride) {
    // A 9 x 9 table read from a 20 x 9 grid: rows from 10 on are never looked at.
    Matrix m;
    m.grid.Paste(L"1\t2\r\n3\t4");
    m.grid.SetCellText(0, 12, L"99999999");
    const MatrixLayout layout = {9, 9, L"母序列 第%d行,第%d列数据过大，请输入一个不大于999999的数！", kFillQuestion};
    double table[81];
    int rows = 0, cols = 0;
    ASSERT_TRUE(ReadMatrix(m.grid, m.boxes, m.report, table, rows, cols, layout));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(cols, 2);
    EXPECT_EQ(table[9 + 1], 4);
    EXPECT_EQ(table[80], EMPTY_MARKER);

    m.grid.SetCellText(8, 8, L"1000000");
    EXPECT_FALSE(ReadMatrix(m.grid, m.boxes, m.report, table, rows, cols, layout));
    ASSERT_EQ(m.boxes.m_shown.size(), 1u);
    EXPECT_EQ(m.boxes.m_shown[0].text, L"母序列 第9行,第9列数据过大，请输入一个不大于999999的数！");
}
