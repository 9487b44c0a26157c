// The work of one paste into a data grid, from the text in hand to the grid
// redrawn, for clipboard texts of any size: only the part that lands in the
// grid may cost anything (goal: under 200 ms for any text).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "grid_control.h"
#include "message_box.h"
#include "winconst.h"

namespace {

grid_control* g_grid = nullptr;

// About `bytes` of text: lines of `fields` numbers each.
QString Lines(qsizetype bytes, int fields) {
    QString line;
    for (int c = 0; c < fields; ++c)
        line += QString::number(1000 + c) + (c + 1 < fields ? QStringLiteral("\t") : QString());
    line += QStringLiteral("\r\n");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    return text;
}

void BM_Paste(benchmark::State& state, QString (*make)()) {
    const QString text = make();
    for (auto _ : state) {
        g_grid->GotoCell(0, 0);
        g_grid->PasteFromText(text);
        g_grid->repaint();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size() * 2);
}

QString ManyLines() { return Lines(50 << 20, 9); }                         // 50 MB, 9 fields a line
QString WideLines() { return Lines(50 << 20, 5000); }                      // 50 MB, lines far wider than the grid
QString OneLine() { return QStringLiteral("1234\t").repeated(10 << 20); }  // 50 MB, one line of tabs and numbers
QString OneCell() { return QString(50 << 20, QLatin1Char('7')); }          // 50 MB in one field: refused

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget host;
    host.resize(760, 600);
    grid_control grid;
    grid.CreateGrid(QRect(0, 0, 740, 580), &host, 1004, 20, 9);
    host.show();
    QApplication::processEvents();
    g_grid = &grid;
    SetMessageBoxHook([](const CString&, const CString&, unsigned) { return IDOK; });

    benchmark::RegisterBenchmark("BM_Paste/50MB_9_fields_a_line", BM_Paste, ManyLines)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Paste/50MB_5000_fields_a_line", BM_Paste, WideLines)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Paste/50MB_one_line", BM_Paste, OneLine)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Paste/50MB_one_cell_refused", BM_Paste, OneCell)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_grid = nullptr;
    return 0;
}
