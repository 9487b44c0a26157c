// The command-line run of a model page (see cli_run.h).
#include "cli_run.h"

#include <cstdlib>
#include <memory>

#include "analysis_command.h"
#include "batch_run.h"
#include "buffer_command.h"
#include "cli_common.h"
#include "data_output.h"

#include "memory_table.h"
#include "model_list.h"
#include "page_catalog.h"
#include "page_logic.h"
#include "quorvant_version.h"
#include "series_cli.h"
#include "table_formats.h"
#include "table_input.h"
#include "winconst.h"

namespace {

// The one notice about the values the grids left out, after the messages:
// the window's words, and for a model with a fit on plain numbers the
// option that fits them all.
void AppendOverflowNotice(const ModelEntry& model, const PasteOverflow& overflow, CliResult& result) {
    if (overflow.dropped == 0) return;
    CString text(PasteOverflowText(overflow));
    if (model.series) text.AppendFormat(Tr(L"加 --series 则拟合全部 %d 个数值。"), overflow.kept + overflow.dropped);
    const std::string caption = CString(Tr(L"提示")).ToUtf8();
    result.messages.push_back({caption, text.ToUtf8(), nullptr});
    result.err += caption + ": " + result.messages.back().text + "\n";
}

// A file that cannot be read: its message alone, with the status of a usage error.
CliResult FileError(const std::string& problem) {
    CliResult result;
    result.exitCode = 2;
    result.err = "quorvant-cli: " + OneLine(problem) + "\n";
    return result;
}

// Takes `--lang zh|en` out of the arguments (every command accepts it) and
// gives the language of the run: the option, else QUORVANT_LANG, else Chinese.
bool TakeLanguage(int& argc, std::vector<const char*>& args, Language& language, std::string& error) {
    const char* env = std::getenv("QUORVANT_LANG");
    if (!env || !ParseLanguage(env, &language)) language = Language::Chinese;
    std::vector<const char*> kept;
    bool seen = false;
    for (int i = 0; i < argc; ++i) {
        if (i == 0 || std::string(args[static_cast<std::size_t>(i)]) != "--lang") {
            kept.push_back(args[static_cast<std::size_t>(i)]);
            continue;
        }
        if (i + 1 >= argc || !ParseLanguage(args[static_cast<std::size_t>(i) + 1], &language)) {
            error = "--lang takes zh or en";
            return false;
        }
        if (seen) {
            error = "--lang given twice";
            return false;
        }
        seen = true;
        ++i;
    }
    argc = static_cast<int>(kept.size());
    kept.push_back(nullptr);
    args = std::move(kept);
    return true;
}

}  // namespace

CliResult RunPage(const CliOptions& options, const std::vector<std::wstring>& gridTexts) {
    const PageEntry& model = *PageOf(*options.model);
    CliResult result;
    std::vector<std::unique_ptr<MemoryTable>> grids;
    for (int g = 0; g < model.grids; ++g) {
        grids.push_back(std::make_unique<MemoryTable>(model.rows, model.cols));
        if (g < static_cast<int>(gridTexts.size()))
            grids.back()->Paste(CString(gridTexts[static_cast<std::size_t>(g)]));
    }
    std::unique_ptr<MemoryEdit> edit;
    if (model.edit == ParamEdit::Rho) edit = std::make_unique<MemoryEdit>(CString::FromUtf8(options.rho));
    if (model.edit == ParamEdit::Count) edit = std::make_unique<MemoryEdit>(CString::FromUtf8(options.count));
    AnsweringBoxes boxes(options.fill);

    PageIo io;
    io.grid = grids[0].get();
    io.grid2 = model.grids > 1 ? grids[1].get() : nullptr;
    io.edit = edit.get();
    io.box = &boxes;
    io.drawPlot = [] {};

    std::unique_ptr<PageLogic> page = model.create();
    const int button = options.detailed ? IDC_DETAILED : IDC_COMPUTE;
    const bool ok = PressAsUser(*page, button, io, boxes) == PageOutcome::HandOver;
    result.exitCode = ok ? 0 : 1;
    if (ok) result.out = ToOutputText(ComposeResult(model.index, page->Report()));
    result.messages = boxes.Shown();
    for (const CliMessage& shown : result.messages) {
        result.err += shown.caption + ": " + shown.text;
        if (shown.answer) result.err += std::string(" -> ") + shown.answer;
        result.err += "\n";
    }
    result.page = std::move(page);
    return result;
}

CliResult RunCli(int argc, const char* const* argv, std::FILE* stream) {
    std::vector<const char*> args(argv, argv + argc);
    Language language = Language::Chinese;
    std::string languageError;
    if (!TakeLanguage(argc, args, language, languageError)) return UsageError(languageError, UsageLine());
    argv = args.data();
    bool help = false;
    for (int i = 1; i < argc; ++i)
        help = help || std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h" ||
               std::string(argv[i]) == "--version";
    // Every command writes its reports and messages in the run's language.
    const ScopedLanguage scope(language);
    // The row named by argv[1] says how it runs: a whole table through its
    // analysis (analysis_command), one series (series_cli), or its page's
    // grids (below).
    const ModelEntry* row = argc >= 2 ? FindModel(argv[1]) : nullptr;
    if (row && row->cliRun == CliRun::WholeTable && !help) return RunAnalysis(*row, argc, argv, stream);
    if (argc >= 2 && (IsSeriesCommand(argv[1]) || (!help && WantsSeriesRun(argc, argv))))
        return RunSeriesCli(argc, argv, stream);
    if (argc >= 2 && IsBufferCommand(argv[1]) && !help) return RunBufferCommand(argc, argv);
    CliOptions options;
    std::string error;
    if (!ParseCliArgs(argc, argv, options, error)) return UsageError(error, UsageLine());
    if (options.help || options.version) {
        CliResult result;
        result.out = options.help ? UsageText() + SeriesHelpText() + "\n" + BufferUsageLine() + "\n"
                                  : std::string("quorvant-cli ") + QV_VERSION + "\n";
        return result;
    }
    if (!options.batch.empty()) {
        CliResult result;
        result.exitCode = RunBatch(options, stream ? stream : stdout, error);
        // A failed write of the output leaves `error` empty; main reports it.
        if (result.exitCode == 2 && !error.empty()) return FileError(error);
        return result;
    }
    const PageEntry* page = PageOf(*options.model);
    if (!page) return UsageError(std::string(options.model->cliName) + " runs in a batch only", UsageLine());
    std::vector<std::wstring> texts;
    PasteOverflow overflow;
    for (const std::string& file : options.files) {
        std::wstring text;
        PasteOverflow count;
        if (!ReadAnyTableFile(file, page->rows, page->cols, text, error, &count)) return FileError(error);
        texts.push_back(std::move(text));
        overflow.kept += count.kept;
        overflow.dropped += count.dropped;
    }
    CliResult result = RunPage(options, texts);
    AppendOverflowNotice(*options.model, overflow, result);
    AppendDataOutput(options, result);
    return result;
}
