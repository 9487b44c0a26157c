// Runs whose numbers leave the range of a double: a NaN met by a 1e-9 guard
// stops the run with that guard's message, and a completed run whose report
// printed inf or nan is refused instead of handed over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model_fixture.h"
#include "model_messages.h"
#include "page_catalog.h"
#include "page_logic.h"
#include "page_logic_access.h"
#include "winconst.h"

namespace {

using namespace model_fixture;

struct Case {
    const char* name;
    const char* model;              // the page's model
    const wchar_t* table;           // paste text for the page's grid
    const wchar_t* edit = nullptr;  // the forecast count, where the page has one
    PageOutcome outcome;
    const wchar_t* lastMessage;  // start of the last message box, or null for none
};

// Elimination with a tiny pivot turns this GM(1,N) table's determinant into NaN.
const wchar_t kNanDeterminant[] =
    L"100\t0.5\t2\t0.5\t3\t10\n1e-307\t0\t0\t0\t0\t0\t1\n0\t0\t1\t0\t0\t0\t1\n2\t0\t0\t5\t5\t5\t1\n"
    L"0\t0\t0\t1e-155\t0\t0\t1\n";
// A GM(1,N) fit with a = -104.9: e^(-a k) overflows from k = 7 on.
const wchar_t kOverflowingA[] =
    L"1\t2\t3\t4\t5\t6\t7\t8\n100\t107.8\t261.25\t366.15\t471.05\t575.95\t680.85\t785.75\t1\n";
// A Verhulst fit whose denominators overflow to inf.
const wchar_t kVerhulstOverflow[] = L"1e-8\t13.2819\t114566\t.5";

const Case kCases[] = {
    {.name = "nan determinant",
     .model = "gm1n",
     .table = kNanDeterminant,
     .outcome = PageOutcome::Nothing,
     .lastMessage = L"数据不合法，行列式值为0，没有逆矩阵"},
    {.name = "gm1n a = -104.9",
     .model = "gm1n",
     .table = kOverflowingA,
     .outcome = PageOutcome::Nothing,
     .lastMessage = kNonFiniteResult},
    {.name = "verhulst, 15 forecasts",
     .model = "verhulst",
     .table = kVerhulstOverflow,
     .edit = L"15",
     .outcome = PageOutcome::Nothing,
     .lastMessage = kNonFiniteResult},
    {.name = "verhulst, 1 forecast",
     .model = "verhulst",
     .table = kVerhulstOverflow,
     .edit = L"1",
     .outcome = PageOutcome::Nothing,
     .lastMessage = kNonFiniteResult},
    {.name = "gm1n finite",
     .model = "gm1n",
     .table = L"1\t2\t3\t4\n2\t3\t5\t8\t9\n",
     .outcome = PageOutcome::HandOver,
     .lastMessage = nullptr},
    {.name = "verhulst finite",
     .model = "verhulst",
     .table = L"1\t3\t7\t12\t16\t18",
     .edit = L"3",
     .outcome = PageOutcome::HandOver,
     .lastMessage = nullptr},
};

TEST(NonFiniteResults, RefusedWithTheirOwnMessageAndNothingHandedOver) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PageEntry& entry = *PageOf(c.model);
        std::unique_ptr<PageLogic> page = entry.create();
        MemoryTable grid(entry.rows, entry.cols);
        grid.Paste(CString(c.table));
        MemoryEdit edit(CString(c.edit ? c.edit : L""));
        ScriptedBoxes boxes;
        PageIo io;
        io.grid = &grid;
        io.edit = c.edit ? &edit : nullptr;
        io.box = &boxes;
        PageLogicTestAccess::Report(*page) = L"left from before";
        EXPECT_EQ(page->Press(IDC_COMPUTE, io), c.outcome);
        const std::wstring& report = page->Report().str();
        EXPECT_EQ(report.find(L"nan"), std::wstring::npos);
        EXPECT_EQ(report.find(L"inf"), std::wstring::npos);
        if (!c.lastMessage) {
            EXPECT_TRUE(boxes.m_shown.empty());
            EXPECT_FALSE(report.empty());
            continue;
        }
        // One message: the guard's own, or the refusal of the whole result.
        ASSERT_EQ(boxes.m_shown.size(), 1u);
        EXPECT_EQ(boxes.m_shown[0].text.str().rfind(c.lastMessage, 0), 0u) << boxes.m_shown[0].text.ToUtf8();
        EXPECT_EQ(boxes.m_shown[0].caption, kErrorCaption);
        EXPECT_EQ(boxes.m_shown[0].flags, unsigned{MB_OK | MB_ICONWARNING});
        if (c.lastMessage == kNonFiniteResult) {
            EXPECT_TRUE(report.empty());
        }
    }
}

TEST(NonFiniteResults, EarlierMessagesStayAndAStoppedRunIsUnchanged) {
    // The simulated values already printed inf when the run stops at the
    // forecast count: a run that stops keeps its one message and its report.
    std::unique_ptr<PageLogic> page = PageOf("verhulst")->create();
    MemoryTable grid(1, 15);
    grid.Paste(CString(kVerhulstOverflow));
    MemoryEdit edit(CString(L"0"));
    ScriptedBoxes boxes;
    PageIo io;
    io.grid = &grid;
    io.edit = &edit;
    io.box = &boxes;
    EXPECT_EQ(page->Press(IDC_COMPUTE, io), PageOutcome::Nothing);
    ASSERT_EQ(boxes.m_shown.size(), 1u);
    EXPECT_EQ(boxes.m_shown[0].text, L"要预测的数据个数只能为在 (0,15] 区间内！");
    EXPECT_FALSE(page->Report().IsEmpty());
}

}  // namespace
