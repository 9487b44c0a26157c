// Fuzzes the six model pages: a random grid (number-like tokens, awkward
// texts and raw bytes), random parameter texts, scripted answers to the
// questions and a random sequence of button presses. Beyond the sanitizers
// it checks that a hand-over carries a report, that a stopped compute press
// told the user why, that cells change only as a Yes or a clear button
// allows, that the relational pages print degrees within [0, 1], and that
// no handed-over report prints inf or nan.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "memory_table.h"
#include "page_catalog.h"
#include "page_logic.h"
#include "report_checks.h"
#include "winconst.h"

namespace {

const wchar_t* const kTokens[] = {
    L"",
    L"0",
    L"1",
    L"2.874",
    L"3.3",
    L"5",
    L"100",
    L"999999",
    L"999999.5",
    L"1000000",
    L"1e5",
    L"1e308",
    L"9e999",
    L"1e-300",
    L"0.000000001",
    L"-4",
    L"-0",
    L"+5",
    L"  7",
    L"12abc",
    L"abc",
    L"nan",
    L"inf",
    L"0x1A",
    L"\xFF11\xFF12\xFF13",
    L"12345678901234567890",
    L".",
    L"-",
    L"1,5",
    L"\x0131",
    L"\u01005",
    L"0.0",
    L"00000000000001",
    L"4.9e-324",
};
constexpr int kTokenCount = static_cast<int>(sizeof kTokens / sizeof kTokens[0]);

const wchar_t* const kEditTexts[] = {L"5", L"25", L"05", L"12345", L"1",  L"15",   L"16",
                                     L"0", L"00", L"5a", L"",      L"-1", L"99999"};
constexpr int kEditCount = static_cast<int>(sizeof kEditTexts / sizeof kEditTexts[0]);

// Message boxes with scripted answers that remember whether a Yes was given.
class FuzzBoxes : public IMessageBox {
public:
    int ShowMessage(const CString&, const CString&, unsigned flags) override {
        ++m_shown;
        if ((flags & MB_TYPEMASK) != MB_YESNO) return IDOK;
        int answer = m_default;
        if (m_next < m_answers.size()) answer = m_answers[m_next++];
        if (answer == IDYES) m_saidYes = true;
        return answer;
    }
    std::vector<int> m_answers;
    std::size_t m_next = 0;
    int m_default = IDNO;
    int m_shown = 0;
    bool m_saidYes = false;
};

CString CellText(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return CString(kTokens[in.ConsumeIntegralInRange(0, kTokenCount - 1)]);
    case 1: {  // raw bytes, as UTF-8 when they are, else one character per byte
        const std::string bytes = in.ConsumeRandomLengthString(20);
        if (CString::IsValidUtf8(bytes)) return CString::FromUtf8(bytes);
        std::wstring latin1;
        for (char c : bytes) latin1 += static_cast<wchar_t>(static_cast<unsigned char>(c));
        return CString(latin1);
    }
    default: {  // a plain positive number with up to six decimals
        const unsigned digits = in.ConsumeIntegralInRange<unsigned>(1, 2000000);
        wchar_t buf[32];
        std::swprintf(buf, 32, L"%.*f", in.ConsumeIntegralInRange(0, 6), digits / 1000.0);
        return CString(buf);
    }
    }
}

// A block of values at the top left (the GM(1,N) page wants one more
// column below the first row), then a few single cells anywhere.
void FillGrid(FuzzedDataProvider& in, MemoryTable& grid) {
    const int rows = in.ConsumeIntegralInRange(0, grid.GetNumberRows());
    const int cols = in.ConsumeIntegralInRange(0, grid.GetNumberCols());
    const bool widerBelow = in.ConsumeBool();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols + (widerBelow && r > 0 ? 1 : 0); ++c) grid.SetCellText(c, r, CellText(in));
    const int extra = in.ConsumeIntegralInRange(0, 6);
    for (int e = 0; e < extra; ++e) {
        const int c = in.ConsumeIntegralInRange(0, grid.GetNumberCols() - 1);
        const int r = in.ConsumeIntegralInRange(0, grid.GetNumberRows() - 1);
        grid.SetCellText(c, r, CellText(in));
    }
}

std::vector<CString> Snapshot(const MemoryTable& grid) {
    std::vector<CString> cells;
    for (int r = 0; r < grid.GetNumberRows(); ++r)
        for (int c = 0; c < grid.GetNumberCols(); ++c) cells.push_back(grid.GetCellText(r, c));
    return cells;
}

[[noreturn]] void Fail(int page, int button, const std::string& what) {
    std::fprintf(stderr, "model invariant broken on page %d, button %d: %s\n", page, button, what.c_str());
    std::abort();
}

// The superiority page: two grids, its own clear buttons and nine used rows.
bool IsSuperiority(int page) { return page == PageOf("superiority")->index; }

// True when `button` on `page` empties cells of grid `which` (0 or 1).
bool Clears(int page, int button, int which) {
    if (IsSuperiority(page)) return (which == 0 && button == IDC_CLEAR_MOTHER) || (which == 1 && button == IDC_CLEAR);
    return which == 0 && button == IDC_CLEAR;
}

bool IsCompute(int page, int button) {
    return button == IDC_COMPUTE || (IsSuperiority(page) && button == IDC_DETAILED);
}

void CheckCells(int page, int button, int which, const MemoryTable& grid, const std::vector<CString>& before,
                bool saidYes) {
    const std::vector<CString> after = Snapshot(grid);
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == before[i]) continue;
        const int row = static_cast<int>(i) / grid.GetNumberCols();
        if (IsSuperiority(page) && row >= 9) Fail(page, button, "a superiority grid row below the ninth changed");
        if (Clears(page, button, which)) {
            if (!after[i].IsEmpty()) Fail(page, button, "a clear button wrote a non-empty cell");
        } else if (!(after[i] == L"0") || !saidYes) {
            Fail(page, button, "a cell changed without a Yes or to something other than 0");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    static const std::vector<const PageEntry*> kModelPages = [] {
        std::vector<const PageEntry*> pages;
        for (const PageEntry& entry : Pages())
            if (entry.model) pages.push_back(&entry);
        return pages;
    }();
    const PageEntry& entry = *kModelPages[in.ConsumeIntegralInRange<std::size_t>(0, kModelPages.size() - 1)];
    const int page = entry.index;
    const bool twoGrids = entry.grids == 2, hasEdit = entry.edit != ParamEdit::None;
    MemoryTable grid(entry.rows, entry.cols), grid2(entry.rows, entry.cols);
    FillGrid(in, grid);
    if (twoGrids) FillGrid(in, grid2);
    MemoryEdit edit{CString(kEditTexts[in.ConsumeIntegralInRange(0, kEditCount - 1)])};
    FuzzBoxes boxes;
    boxes.m_default = in.ConsumeBool() ? IDYES : IDNO;
    const int answers = in.ConsumeIntegralInRange(0, 4);
    for (int a = 0; a < answers; ++a) boxes.m_answers.push_back(in.ConsumeBool() ? IDYES : IDNO);

    PageIo io;
    io.grid = &grid;
    io.grid2 = twoGrids ? &grid2 : nullptr;
    io.edit = hasEdit ? &edit : nullptr;
    io.box = &boxes;
    io.drawPlot = [] {};
    std::unique_ptr<PageLogic> model = CreatePageLogic(page);
    if (!model || model->PageIndex() != page) Fail(page, 0, "CreatePageLogic gave the wrong page");

    const int presses = in.ConsumeIntegralInRange(1, 6);
    for (int p = 0; p < presses; ++p) {
        static const int kButtons[] = {IDC_COMPUTE, IDC_COMPUTE, IDC_CLEAR, IDC_CLEAR_MOTHER /* IDC_PLOT */,
                                       IDC_DETAILED};
        int button = kButtons[in.ConsumeIntegralInRange(0, 4)];
        if (in.ConsumeIntegralInRange(0, 15) == 0) button = in.ConsumeIntegral<int>();
        if (hasEdit && in.ConsumeIntegralInRange(0, 3) == 0)
            edit.m_text = CString(kEditTexts[in.ConsumeIntegralInRange(0, kEditCount - 1)]);

        const std::vector<CString> before = Snapshot(grid), before2 = Snapshot(grid2);
        const int shownBefore = boxes.m_shown;
        boxes.m_saidYes = false;
        const PageOutcome outcome = model->Press(button, io);

        CheckCells(page, button, 0, grid, before, boxes.m_saidYes);
        CheckCells(page, button, 1, grid2, before2, boxes.m_saidYes);
        if (outcome == PageOutcome::HandOver) {
            if (model->Report().IsEmpty()) Fail(page, button, "hand-over with an empty report");
            const std::wstring composed = ComposeResult(page, model->Report()).str();
            const std::wstring end(kEndMarker);
            if (composed.size() < end.size() || composed.compare(composed.size() - end.size(), end.size(), end) != 0)
                Fail(page, button, "the composed result does not end with the end marker");
            const std::string fault = CheckRelationalNumbers(entry.model, model->Report().str());
            if (!fault.empty()) Fail(page, button, fault);
            std::vector<std::wstring> cells;
            for (const CString& c : Snapshot(grid)) cells.push_back(c.str());
            for (const CString& c : Snapshot(grid2)) cells.push_back(c.str());
            const std::string finite = CheckFiniteNumbers(model->Report().str(), cells);
            if (!finite.empty()) Fail(page, button, finite);
        } else if (IsCompute(page, button) && boxes.m_shown == shownBefore) {
            Fail(page, button, "a compute press stopped without a message");
        }
    }
    return 0;
}
