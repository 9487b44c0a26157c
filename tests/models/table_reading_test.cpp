// Tests of the shared table reading: one cell's conversion, the one-row and
// many-row readings with their questions and echo, and the two parameter fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "memory_table.h"
#include "table_reading.h"

namespace {

const wchar_t kErrorCaption[] = L"错误提示";
const wchar_t kQuestionCaption[] = L"信息提示";
const wchar_t kFillQuestion[] = L"表格中输入的数据没有构成一个矩阵，需要系统自动填充 0 吗？";
const unsigned kErrorFlags = MB_OK | MB_ICONWARNING;
const unsigned kQuestionFlags = MB_YESNO | MB_ICONQUESTION;

// The relational pages' reading of a 20 x 9 grid.
const MatrixLayout kRelational = {20, 9, L"表格第%d行,第%d列数据过大，请输入一个不大于999999的数！", kFillQuestion};

std::wstring Pad(const std::wstring& s, std::size_t width) {
    return s.size() >= width ? s : s + std::wstring(width - s.size(), L' ');
}

// One sequence reading of a 1 x 15 grid.
struct Sequence {
    MemoryTable grid{1, 15};
    ScriptedBoxes boxes;
    CString report = L"head|";
    double values[15] = {};
    int n = -1;
    bool Read(const SequenceTexts& texts = kGm11SequenceTexts) {
        return ReadSequence(grid, boxes, report, values, n, texts);
    }
};

// One matrix reading of a 20 x 9 grid.
struct Matrix {
    MemoryTable grid{20, 9};
    ScriptedBoxes boxes;
    CString report = L"head|";
    double table[20 * 9] = {};
    int rows = -1, cols = -1;
    bool Read(const MatrixLayout& layout = kRelational) {
        return ReadMatrix(grid, boxes, report, table, rows, cols, layout);
    }
    double At(int r, int c, int stride = 9) const { return table[r * stride + c]; }
};

}  // namespace

TEST(ConvertCellText, Table) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const wchar_t* text;
        double expected;
    };
    const Case cases[] = {
        {L"", EMPTY_MARKER},
        {L"12abc", 12},
        {L"abc", 0},
        {L" 7", 7},
        {L"\t\r\n\v\f 7", 7},
        {L"3.679", 3.679},
        {L"+3", 3},
        {L"-2.5", -2.5},
        {L"-.5", -0.5},
        {L".5", 0.5},
        {L"5.", 5},
        {L"-", 0},
        {L".", 0},
        {L"- 5", 0},
        {L"1e", 1},
        {L"1e+", 1},
        {L"1e2", 100},
        {L"1E-2", 0.01},
        {L"2.5e+3x", 2500},
        {L"12345678901234567890", 12345678901234.0},  // only the first 14 characters count
        {L"1234567890123e5", 1234567890123.0},        // the exponent digit falls outside them
        {L"999999", 999999},
        {L"999999.5", 999999.5},
        // Full-width forms and the ideographic space read as their ASCII counterparts.
        {L"１２３", 123},
        {L"－１２．５", -12.5},
        {L"\u30007", 7},
        // Any other character ends the number, whatever its low byte.
        {L"丱", 0},
        {L"7丱8", 7},
        {L"\u01317", 0},
        // Only decimal numbers are numbers.
        {L"nan", 0},
        {L"inf", 0},
        {L"infinity", 0},
        {L"0x10", 0},
        {L"1e999", inf},
        {L"-1e999", -inf},
        {L"1e-999", 0},
        {L"0e999", 0},
        {L"1e-310", 1e-310},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertCellText(c.text), c.expected) << CString(c.text).ToUtf8();
    }
    const double negZero = ConvertCellText(L"-0");
    EXPECT_EQ(negZero, 0.0);
    EXPECT_TRUE(negZero >= 0) << "-0 counts as present";
}

TEST(ReadSequence, EchoesTheCellTextsAsTyped) {
    Sequence s;
    s.grid.SetRow(0, L"2.874\t3.278\t3.337\t3.390\t3.679");
    ASSERT_TRUE(s.Read());
    EXPECT_TRUE(s.boxes.m_shown.empty());
    EXPECT_EQ(s.n, 5);
    EXPECT_EQ(s.values[4], 3.679);
    EXPECT_EQ(s.values[5], EMPTY_MARKER);
    EXPECT_EQ(s.report, L"head|2.874        \t3.278        \t3.337        \t3.390        \t3.679  \r\n\r\n");

    Sequence odd;
    odd.grid.SetRow(0, L"12abc\t 7\t１２\t3.50");
    ASSERT_TRUE(odd.Read());
    EXPECT_EQ(odd.values[0], 12);
    EXPECT_EQ(odd.values[2], 12);
    EXPECT_EQ(odd.report.str(),
              L"head|" + Pad(L"12abc", 13) + L"\t" + Pad(L" 7", 13) + L"\t" + Pad(L"１２", 13) + L"\t3.50  \r\n\r\n");
}

TEST(ReadSequence, HoleAskedOnceYesFillsAndStops) {
    Sequence s;
    s.grid.SetRow(0, L"3\t\t5\t-1\t\t9");
    s.boxes.Answer(IDYES);
    EXPECT_FALSE(s.Read(kVerhulstSequenceTexts));
    ASSERT_EQ(s.boxes.m_shown.size(), 1u);
    EXPECT_EQ(s.boxes.m_shown[0].text, kFillQuestion);
    EXPECT_EQ(s.boxes.m_shown[0].caption, kQuestionCaption);
    EXPECT_EQ(s.boxes.m_shown[0].flags, kQuestionFlags);
    EXPECT_EQ(s.n, 6);
    for (int c : {1, 3, 4}) {
        EXPECT_EQ(s.grid.GetCellText(0, c), L"0") << c;
        EXPECT_EQ(s.values[c], 0) << c;
    }
    EXPECT_EQ(s.grid.GetCellText(0, 2), L"5");
    EXPECT_EQ(s.grid.Redraws(), 3);
    EXPECT_EQ(s.report, L"head|");

    // Pressing compute again finds the zeros.
    s.boxes.m_shown.clear();
    EXPECT_FALSE(s.Read(kVerhulstSequenceTexts));
    ASSERT_EQ(s.boxes.m_shown.size(), 1u);
    EXPECT_EQ(s.boxes.m_shown[0].text, kVerhulstSequenceTexts.zeroElement);
    EXPECT_EQ(s.boxes.m_shown[0].caption, kErrorCaption);
    EXPECT_EQ(s.boxes.m_shown[0].flags, kErrorFlags);
}

TEST(ReadSequence, HoleAnsweredNoChangesNothing) {
    Sequence s;
    s.grid.SetRow(0, L"3\t\t5\t7\t9");
    EXPECT_FALSE(s.Read());
    ASSERT_EQ(s.boxes.m_shown.size(), 1u);
    EXPECT_EQ(s.boxes.m_shown[0].text, kFillQuestion);
    EXPECT_EQ(s.n, 5);
    EXPECT_EQ(s.values[1], EMPTY_MARKER);
    EXPECT_EQ(s.grid.GetCellText(0, 1), L"");
    EXPECT_EQ(s.grid.Redraws(), 0);
    EXPECT_EQ(s.report, L"head|");
}

TEST(ReadSequence, NegativeValuesCountAsEmpty) {
    Sequence s;
    s.grid.SetRow(0, L"3\t5\t7\t9\t-4");
    ASSERT_TRUE(s.Read());
    EXPECT_TRUE(s.boxes.m_shown.empty());
    EXPECT_EQ(s.n, 4);
    EXPECT_EQ(s.report, L"head|3            \t5            \t7            \t9  \r\n\r\n");
}

TEST(ReadSequence, TooLargeStopsTheWalk) {
    Sequence s;
    s.n = 77;
    s.grid.SetRow(0, L"1\t\t999999\t999999.5\t4\t5");
    EXPECT_FALSE(s.Read());
    ASSERT_EQ(s.boxes.m_shown.size(), 1u);  // neither the hole nor anything else is asked
    EXPECT_EQ(s.boxes.m_shown[0].text, L"表格第4列数据过大，请输入一个不大于999999的数！");
    EXPECT_EQ(s.boxes.m_shown[0].caption, kErrorCaption);
    EXPECT_EQ(s.boxes.m_shown[0].flags, kErrorFlags);
    EXPECT_EQ(s.values[2], 999999);
    EXPECT_EQ(s.values[3], 999999.5);
    for (int c = 4; c < 15; ++c) EXPECT_EQ(s.values[c], EMPTY_MARKER) << c;
    EXPECT_EQ(s.n, 77) << "the count of the last reading is kept";
    EXPECT_EQ(s.report, L"head|");
}

TEST(ReadSequence, LengthAndZeroChecksInOrder) {
    struct Case {
        const wchar_t* row;
        const SequenceTexts* texts;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"", &kGm11SequenceTexts, kGm11SequenceTexts.minLength},
        {L"1\t2\t3", &kGm11SequenceTexts, kGm11SequenceTexts.minLength},
        {L"0\t0\t0", &kVerhulstSequenceTexts, kVerhulstSequenceTexts.minLength},
        {L"1\t2\t0\t4", &kGm11SequenceTexts, kGm11SequenceTexts.zeroElement},
        {L"1\tabc\t3\t4", &kVerhulstSequenceTexts, kVerhulstSequenceTexts.zeroElement},
        {L"1\t2\t3\t-0", &kGm11SequenceTexts, kGm11SequenceTexts.zeroElement},
    };
    for (const Case& c : cases) {
        Sequence s;
        s.grid.SetRow(0, c.row);
        EXPECT_FALSE(s.Read(*c.texts));
        ASSERT_EQ(s.boxes.m_shown.size(), 1u) << CString(c.row).ToUtf8();
        EXPECT_EQ(s.boxes.m_shown[0].text, c.message) << CString(c.row).ToUtf8();
        EXPECT_EQ(s.boxes.m_shown[0].caption, kErrorCaption);
        EXPECT_EQ(s.boxes.m_shown[0].flags, kErrorFlags);
        EXPECT_EQ(s.report, L"head|");
    }
    // The two pages' texts differ only in the model's name.
    EXPECT_NE(std::wstring(kGm11SequenceTexts.minLength), kVerhulstSequenceTexts.minLength);
    EXPECT_EQ(std::wstring(kGm11SequenceTexts.minLength).rfind(L"GM(1,1)模型", 0), 0u);
    EXPECT_EQ(std::wstring(kVerhulstSequenceTexts.zeroElement).rfind(L"GM(Verhulst)模型", 0), 0u);

    // A hole is asked about before the length is checked.
    Sequence s;
    s.grid.SetRow(0, L"1\t\t3");
    EXPECT_FALSE(s.Read());
    ASSERT_EQ(s.boxes.m_shown.size(), 1u);
    EXPECT_EQ(s.boxes.m_shown[0].text, kFillQuestion);
}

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

TEST(ReadRho, Table) {
    struct Case {
        const wchar_t* text;
        double rho;               // when accepted
        const wchar_t* message;   // when refused
        bool selects;             // a refusal that also selects the text
    };
    const Case cases[] = {
        {L"5", 0.5, nullptr, false},
        {L"25", 0.25, nullptr, false},
        {L"05", 0.05, nullptr, false},
        {L"12345", 0.12345, nullptr, false},
        {L"123456", 0.12345, nullptr, false},  // the edit holds five characters
        {L"", 0, L"ρ值不能为空，请重新输入！", false},
        {L"00", 0, L"ρ值不能为0，请重新输入！", true},
        {L"00000", 0, L"ρ值不能为0，请重新输入！", true},
        {L"5a", 0, L"ρ值只能为数字，请重新输入！", true},
        {L"-5", 0, L"ρ值只能为数字，请重新输入！", true},
        {L"0.5", 0, L"ρ值只能为数字，请重新输入！", true},
        {L"５", 0, L"ρ值只能为数字，请重新输入！", true},
    };
    for (const Case& c : cases) {
        MemoryEdit edit{CString(c.text)};
        ScriptedBoxes boxes;
        double rho = 0.75;
        const bool ok = ReadRho(edit, boxes, rho);
        const std::string name = CString(c.text).ToUtf8();
        if (!c.message) {
            EXPECT_TRUE(ok) << name;
            EXPECT_DOUBLE_EQ(rho, c.rho) << name;
            EXPECT_TRUE(boxes.m_shown.empty()) << name;
            EXPECT_EQ(edit.m_focus + edit.m_selectAll + edit.m_scroll, 0) << name;
            continue;
        }
        EXPECT_FALSE(ok) << name;
        EXPECT_EQ(rho, 0.75) << name;
        ASSERT_EQ(boxes.m_shown.size(), 1u) << name;
        EXPECT_EQ(boxes.m_shown[0].text, c.message) << name;
        EXPECT_EQ(boxes.m_shown[0].caption, kErrorCaption);
        EXPECT_EQ(boxes.m_shown[0].flags, kErrorFlags);
        EXPECT_EQ(edit.m_focus, 1) << name;
        EXPECT_EQ(edit.m_selectAll, c.selects ? 1 : 0) << name;
        EXPECT_EQ(edit.m_scroll, c.selects ? 1 : 0) << name;
    }
}

TEST(ReadForecastCount, Table) {
    struct Case {
        const wchar_t* text;
        int count;
        const wchar_t* message;
        bool selects;
    };
    const wchar_t* range = L"要预测的数据个数只能为在 (0,15] 区间内！";
    const wchar_t* digits = L"要预测的数据个数只能为数字，请重新输入！";
    const Case cases[] = {
        {L"1", 1, nullptr, false},
        {L"9", 9, nullptr, false},
        {L"12", 12, nullptr, false},
        {L"15", 15, nullptr, false},
        {L"01", 1, nullptr, false},
        {L"123", 12, nullptr, false},  // the edit holds two characters
        {L"", 0, L"要预测的数据个数不能为空，请重新输入！", false},
        {L"0", 0, range, true},
        {L"00", 0, range, true},
        {L"16", 0, range, true},
        {L"99", 0, range, true},
        {L"-1", 0, digits, true},
        {L"1 ", 0, digits, true},
        {L"３", 0, digits, true},
    };
    for (const Case& c : cases) {
        MemoryEdit edit{CString(c.text)};
        ScriptedBoxes boxes;
        const int count = ReadForecastCount(edit, boxes);
        const std::string name = CString(c.text).ToUtf8();
        EXPECT_EQ(count, c.count) << name;
        if (!c.message) {
            EXPECT_TRUE(boxes.m_shown.empty()) << name;
            EXPECT_EQ(edit.m_focus + edit.m_selectAll + edit.m_scroll, 0) << name;
            continue;
        }
        ASSERT_EQ(boxes.m_shown.size(), 1u) << name;
        EXPECT_EQ(boxes.m_shown[0].text, c.message) << name;
        EXPECT_EQ(boxes.m_shown[0].caption, kErrorCaption);
        EXPECT_EQ(boxes.m_shown[0].flags, kErrorFlags);
        EXPECT_EQ(edit.m_focus, 1) << name;
        EXPECT_EQ(edit.m_selectAll, c.selects ? 1 : 0) << name;
        EXPECT_EQ(edit.m_scroll, c.selects ? 1 : 0) << name;
    }
}
