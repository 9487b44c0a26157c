// Tests of the two parameter fields: the relational pages' resolution ratio and
// the forecast count.
#include <gtest/gtest.h>

#include <string>

#include "reading_fixture.h"

using namespace reading_fixture;

TEST(ReadRho, Table) {
    struct Case {
        const wchar_t* text;
        double rho;              // when accepted
        const wchar_t* message;  // when refused
        bool selects;            // a refusal that also selects the text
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
        CountingEdit edit{CString(c.text)};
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
        CountingEdit edit{CString(c.text)};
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
