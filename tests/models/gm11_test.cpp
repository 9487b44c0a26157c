// Tests of the GM(1,1) page model: the fit and its report branches, the
// forecast count, the a = 0 refusal, clearing, and the reference runs of the
// two one-row forecasting pages (gm11-*, verhulst-*).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gm11_model.h"
#include "memory_table.h"
#include "page_titles.h"
#include "verhulst_model.h"

namespace {

// One page with its stand-in widgets.
struct Gm11Page {
    Gm11Model model;
    MemoryTable grid{1, 15};
    MemoryEdit edit{L"1"};
    ScriptedBoxes boxes;
    PageIo io;
    Gm11Page() {
        io.grid = &grid;
        io.edit = &edit;
        io.box = &boxes;
    }
    PageOutcome Compute(const std::wstring& row) {
        grid.SetRow(0, row);
        return model.OnCommand(1001, io);
    }
    const std::wstring& Report() const { return model.m_report.str(); }
};

bool Contains(const std::wstring& text, const std::wstring& part) { return text.find(part) != std::wstring::npos; }

int CountOf(const std::wstring& text, const std::wstring& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Gm11Model, TextbookSeriesFitsAndPicksTheMinusBranches) {
    Gm11Page page;
    ASSERT_EQ(page.Compute(L"2.874\t3.278\t3.337\t3.390\t3.679"), PageOutcome::HandOver);
    EXPECT_TRUE(page.boxes.m_shown.empty());
    EXPECT_EQ(page.model.m_n, 5);
    EXPECT_EQ(page.model.m_forecastCount, 1);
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
        EXPECT_EQ(page.model.m_n, 15);
        EXPECT_EQ(page.model.m_forecastCount, 15);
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
    EXPECT_TRUE(Contains(page.Report(), L"第七步：预测\r\n"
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
        EXPECT_EQ(page.model.m_forecastCount, 0);
        EXPECT_GE(page.edit.m_focus, 1);
        const std::wstring& r = page.Report();
        EXPECT_TRUE(r.ends_with(L"-\r\n\r\n\r\n第七步：预测\r\n"));

        page.edit.m_text = L"2";
        EXPECT_EQ(page.model.OnCommand(1001, page.io), PageOutcome::HandOver);
        EXPECT_EQ(page.model.m_forecastCount, 2);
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
    const CString report = page.model.m_report;
    EXPECT_EQ(page.model.OnCommand(1006, page.io), PageOutcome::Nothing);
    EXPECT_EQ(page.edit.m_text, L"1");
    EXPECT_EQ(page.model.m_forecastCount, 1);
    EXPECT_EQ(page.model.m_n, 5);
    EXPECT_EQ(page.model.m_report, report);
    for (int col = 0; col < 15; ++col) {
        EXPECT_TRUE(page.grid.GetCellText(0, col).IsEmpty());
        EXPECT_EQ(page.model.m_x0[col], EMPTY_MARKER);
    }
    EXPECT_GE(page.grid.Redraws(), 15);
}

// ---- Reference runs of the command-line tool, replayed on the models ----

std::filesystem::path GoldenDir() {
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "shared" / "golden";
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Lf(std::string text) {
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

struct ReplayResult {
    std::string out, err;
    int exit = 1;
};

// Plays one case: args are MODEL [--count TEXT] [--fill] FILE.
ReplayResult Replay(const std::filesystem::path& dir) {
    std::istringstream args(ReadFile(dir / "args"));
    std::string model, line, file;
    std::string count = "1";
    bool fill = false;
    std::getline(args, model);
    while (std::getline(args, line)) {
        if (line == "--count") std::getline(args, count);
        else if (line == "--fill") fill = true;
        else file = line;
    }
    std::unique_ptr<PageModel> page;
    if (model == "gm11") page = std::make_unique<Gm11Model>();
    else page = std::make_unique<VerhulstModel>();
    MemoryTable grid(1, 15);
    grid.Paste(CString::FromUtf8(ReadFile(dir / file)));
    MemoryEdit edit(CString::FromUtf8(count));
    ScriptedBoxes boxes(fill ? IDYES : IDNO);
    PageIo io;
    io.grid = &grid;
    io.edit = &edit;
    io.box = &boxes;

    ReplayResult run;
    PageOutcome outcome = PageOutcome::Nothing;
    for (int press = 0; press < 4; ++press) {
        const std::size_t before = boxes.m_shown.size();
        outcome = page->OnCommand(1001, io);
        const bool filled = fill && boxes.m_shown.size() > before &&
                            (boxes.m_shown.back().flags & MB_TYPEMASK) == MB_YESNO;
        if (outcome == PageOutcome::HandOver || !filled) break;
    }
    for (const ShownBox& box : boxes.m_shown) {
        run.err += box.caption.ToUtf8() + ": " + Lf(box.text.ToUtf8());
        if ((box.flags & MB_TYPEMASK) == MB_YESNO) run.err += fill ? " -> yes" : " -> no";
        run.err += "\n";
    }
    if (outcome == PageOutcome::HandOver) {
        run.out = Lf(ComposeResult(page->PageIndex(), page->m_report).ToUtf8());
        run.exit = 0;
    }
    return run;
}

TEST(ForecastGolden, ModelsReproduceTheReferenceRuns) {
    const std::filesystem::path root = GoldenDir();
    if (!std::filesystem::is_directory(root)) GTEST_SKIP() << "no reference runs beside the sources";
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("gm11-", 0) != 0 && name.rfind("verhulst-", 0) != 0) continue;
        SCOPED_TRACE(name);
        ++cases;
        const ReplayResult run = Replay(entry.path());
        EXPECT_EQ(run.out, ReadFile(entry.path() / "expected.out"));
        EXPECT_EQ(run.err, ReadFile(entry.path() / "expected.err"));
        EXPECT_EQ(std::to_string(run.exit) + "\n", ReadFile(entry.path() / "expected.exit"));
    }
    EXPECT_GT(cases, 0);
}

}  // namespace
