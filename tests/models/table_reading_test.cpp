// Tests of the shared table reading: one cell's conversion and the one-row
// reading with its questions and echo.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "reading_fixture.h"

using namespace reading_fixture;

// A batch line's field is read as the cell holding the same text: ASCII,
// full-width forms, text cut at 14 characters, bytes that are not UTF-8.
TEST(ConvertCellUtf8, ReadsEveryFieldAsTheCellDoes) {
    const char* const fields[] = {
        "", "0", "-0", "12.5",
        // Digits and one point take a one-pass path: its edges.
        "007", "5.", ".5", ".", "..", "1.2.3", "12345678901234", "123456789012345", "1234567890123.5", "0.000000000001",
        "99999999999999", " 7", "1e3", "1e", "1e+", "+.5", "abc", "12345678901234567", "0.00000000000001234", "1e400",
        "-1e-400", "999999", "999999.1", "\t3", "3\r", "nan", "inf", "0x10",
        "\xef\xbc\x91\xef\xbc\x92",  // full-width 12
        "\xe3\x80\x80"
        "5",              // ideographic space, 5
        "5\xe4\xb8\x87",  // 5 and a Chinese character
        "\xff"
        "7",          // not UTF-8
        "1\xc0\xaf",  // an overlong form
        "\xf0\x9f\x98\x80"
        "1234567890123",  // a character outside the BMP, then 13 digits
    };
    for (const char* field : fields) {
        const std::string bytes(field);
        const double cell = ConvertCellText(CString::FromUtf8(bytes));
        const double batch = ConvertCellUtf8(bytes);
        EXPECT_EQ(batch, cell) << bytes;
        EXPECT_EQ(std::signbit(batch), std::signbit(cell)) << bytes;
    }
    // A NUL byte inside a field is a character like any other.
    const std::string nul(
        "4\0"
        "2",
        3);
    EXPECT_EQ(ConvertCellUtf8(nul), ConvertCellText(CString::FromUtf8(nul)));
}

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

// Short decimals take an exact path (at most 15 digits, a power of ten up to
// 1e22); each must give the correctly rounded double that from_chars gives,
// on both sides of those limits and in random texts.
TEST(ConvertCellUtf8, RoundsAsFromChars) {
    const auto parsed = [](const std::string& text) {
        double v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return v;
    };
    for (const std::string text :
         {"0.1", "0.3", "2.874", "999999.999999", "12345678901234", "1e22", "1e23", "9.9e22", "4.5e-22", "4.5e-23",
          "1e-22", "0.00000000001", "123456.7e-20", "5e-324", "1.7976931e308"}) {
        EXPECT_EQ(ConvertCellUtf8(text), parsed(text)) << text;
    }
    std::mt19937_64 random(18);
    for (int i = 0; i < 20000; ++i) {
        // Texts up to 13 characters, so that the signed one still fits in a cell.
        const int digits = 1 + static_cast<int>(random() % 12);
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        std::string text;
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (text.size() < 10 && random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 60) - 30);
        EXPECT_EQ(ConvertCellUtf8(text), parsed(text)) << text;
        EXPECT_EQ(ConvertCellUtf8("-" + text), -parsed(text)) << text;
    }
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
    EXPECT_NE(std::wstring(kGm11SequenceTexts.minLength), std::wstring(kVerhulstSequenceTexts.minLength));
    EXPECT_EQ(std::wstring(kGm11SequenceTexts.minLength).rfind(L"GM(1,1)模型", 0), 0u);
    EXPECT_EQ(std::wstring(kVerhulstSequenceTexts.zeroElement).rfind(L"GM(Verhulst)模型", 0), 0u);

    // A hole is asked about before the length is checked.
    Sequence s;
    s.grid.SetRow(0, L"1\t\t3");
    EXPECT_FALSE(s.Read());
    ASSERT_EQ(s.boxes.m_shown.size(), 1u);
    EXPECT_EQ(s.boxes.m_shown[0].text, kFillQuestion);
}
