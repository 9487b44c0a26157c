// Benchmarks of the GUI-free side: one model run per page on its largest
// input, the conversion of one cell text, and pasting large texts.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_inputs.h"
#include "memory_table.h"
#include "page_catalog.h"
#include "page_logic.h"
#include "table_reading.h"
#include "test_doubles.h"

namespace {

// Reading, checks, calculation and report text of one compute press; the
// report's UTF-8 size per second is the throughput. numbersOnly: the same
// run without composing the report (the structured result only).
void BM_ModelRun(benchmark::State& state, const PageInput* input, bool numbersOnly) {
    const PageEntry& page = *PageOf(input->model);
    std::vector<std::unique_ptr<MemoryTable>> grids;
    for (const std::wstring& text : input->grids) {
        grids.push_back(std::make_unique<MemoryTable>(page.rows, page.cols));
        grids.back()->Paste(CString(text));
    }
    MemoryEdit edit{CString(input->edit)};
    ScriptedBoxes boxes;
    PageIo io;
    io.grid = grids[0].get();
    io.grid2 = grids.size() > 1 ? grids[1].get() : nullptr;
    io.edit = page.edit != ParamEdit::None ? &edit : nullptr;
    io.box = &boxes;
    io.drawPlot = [] {};
    std::unique_ptr<PageLogic> model = page.create();
    model->SetReportDiscard(numbersOnly);

    std::size_t reportBytes = 0;
    for (auto _ : state) {
        const PageOutcome outcome = model->Press(input->button, io);
        if (outcome != PageOutcome::HandOver || !boxes.m_shown.empty()) {
            state.SkipWithError("the input did not reach a report");
            return;
        }
        benchmark::DoNotOptimize(model->Report().GetString());
        if (reportBytes == 0 && !numbersOnly) reportBytes = ComposeResult(page.index, model->Report()).ToUtf8().size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(static_cast<std::size_t>(state.iterations()) * reportBytes));
    state.counters["report_bytes"] = static_cast<double>(reportBytes);
}

void BM_ConvertCellText(benchmark::State& state) {
    std::vector<CString> texts;
    for (const std::wstring& t : SampleCellTexts()) texts.emplace_back(t);
    for (auto _ : state)
        for (const CString& t : texts) benchmark::DoNotOptimize(ConvertCellText(t));
    state.SetItemsProcessed(static_cast<int64_t>(static_cast<std::size_t>(state.iterations()) * texts.size()));
}
BENCHMARK(BM_ConvertCellText);

// 10 MB of text pasted at the top-left cell of a 20 x 9 table; arg 0 is nine
// fields a line (scanning stops below the grid), arg 1 one single line.
void BM_MemoryTablePaste(benchmark::State& state) {
    const CString text(MakePasteText(10u << 20, state.range(0) == 0 ? 9 : 0));
    for (auto _ : state) {
        MemoryTable table(20, 9);
        table.Paste(text);
        benchmark::DoNotOptimize(table.GetCellText(19, 8).GetString());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.GetLength()));
}
BENCHMARK(BM_MemoryTablePaste)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const PageInput& input : LargestInputs())
        for (const bool numbersOnly : {false, true})
            benchmark::RegisterBenchmark(
                (std::string(numbersOnly ? "BM_NumbersOnlyRun/" : "BM_ModelRun/") + input.name).c_str(), BM_ModelRun,
                &input, numbersOnly)
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
