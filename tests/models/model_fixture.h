// Shared pieces of the model tests: a page model wired to stand-in widgets,
// text probes for reports, and the replay of the command-line tool's
// reference runs on a model.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "memory_table.h"
#include "model_list.h"
#include "page_catalog.h"
#include "page_logic.h"
#include "page_run.h"
#include "reference_runs.h"
#include "test_doubles.h"

namespace model_fixture {

// One page model with its grid, parameter edit and scripted boxes in io.
template <class Model>
struct PageFixture {
    Model model;
    MemoryTable grid;
    CountingEdit edit;
    ScriptedBoxes boxes;
    PageIo io;

    PageFixture(int rows, int cols, const wchar_t* editText) : grid(rows, cols), edit(CString(editText)) {
        io.grid = &grid;
        io.edit = &edit;
        io.box = &boxes;
    }
    const std::wstring& Report() const { return model.Report().str(); }
};

// Whether `part` occurs in `text`; a failure shows both.
inline ::testing::AssertionResult Contains(const std::wstring& text, const std::wstring& part) {
    if (text.find(part) != std::wstring::npos)
        return ::testing::AssertionSuccess() << "found \"" << CString(part).ToUtf8() << "\"";
    return ::testing::AssertionFailure() << "missing \"" << CString(part).ToUtf8() << "\" in:\n"
                                         << CString(text).ToUtf8();
}

// How often `part` occurs in `text` (overlapping occurrences count).
inline int CountOf(const std::wstring& text, const std::wstring& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The text between the first `from` and the next `to` after it.
inline std::wstring Between(const std::wstring& text, const std::wstring& from, const std::wstring& to) {
    std::size_t a = text.find(from);
    if (a == std::wstring::npos) return L"";
    a += from.size();
    const std::size_t b = text.find(to, a);
    return b == std::wstring::npos ? L"" : text.substr(a, b - a);
}

// How many `item` texts each piece of `list` holds when cut at `brk`.
inline std::vector<int> ItemsPerLine(const std::wstring& list, const std::wstring& brk, const std::wstring& item) {
    std::vector<int> counts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = list.find(brk, start);
        counts.push_back(CountOf(list.substr(start, at == std::wstring::npos ? std::wstring::npos : at - start), item));
        if (at == std::wstring::npos) return counts;
        start = at + brk.size();
    }
}

// ---- Reference runs of the command-line tool ------------------------------

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string CrLfToLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Presses `button` as the tool does (PressAsUser): again after a press in
// which a question was answered Yes (`fill`: the boxes answer Yes).
inline PageOutcome PressLikeTheTool(PageLogic& model, PageIo& io, const ScriptedBoxes& boxes, int button, bool fill) {
    std::size_t seen = boxes.m_shown.size();
    return PressAsUser([&] { return model.Press(button, io); },
                       [&] {
                           bool asked = false;
                           for (std::size_t i = seen; i < boxes.m_shown.size(); ++i)
                               asked |= (boxes.m_shown[i].flags & MB_TYPEMASK) == MB_YESNO;
                           seen = boxes.m_shown.size();
                           return fill && asked;
                       });
}

// Compares a finished run with the case's expected.out, expected.err and
// expected.exit byte for byte (line breaks as LF, as the tool writes them).
inline void ExpectGoldenResult(const std::filesystem::path& dir, const PageLogic& model, PageOutcome outcome,
                               const ScriptedBoxes& boxes, bool fill) {
    std::string err;
    for (const ShownBox& box : boxes.m_shown) {
        err += CrLfToLf((box.caption + L": " + box.text).ToUtf8());
        if ((box.flags & MB_TYPEMASK) == MB_YESNO) err += fill ? " -> yes" : " -> no";
        err += "\n";
    }
    const bool ok = outcome == PageOutcome::HandOver;
    // The run's arguments name its model, and so the page whose title heads the result.
    const PageEntry* page = PageOf(ReadReferenceArgs(dir).model);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(ok ? CrLfToLf(ComposeResult(page->index, model.Report()).ToUtf8()) : std::string(),
              ReadFile(dir / "expected.out"));
    EXPECT_EQ(err, ReadFile(dir / "expected.err"));
    EXPECT_EQ(ok ? "0\n" : "1\n", ReadFile(dir / "expected.exit"));
}

// Calls `play` for every reference run whose folder name starts with one of
// `prefixes` and whose model (the first argument) is a page's, so that the
// runs of the models without a page (verhulst-ago-…) and the runs of the
// tool's own output (--tables, --json, …) are left out (traced by name);
// returns how many it played, so that a caller can fail when none was found.
inline int ForEachGoldenCase(std::initializer_list<const char*> prefixes,
                             const std::function<void(const std::filesystem::path&)>& play) {
    int cases = 0;
    for (const ReferenceRun& run : ReferenceRuns()) {
        const std::string folder = run.dir.filename().string();
        bool wanted = false;
        const ReferenceArgs args = ReadReferenceArgs(run.dir);
        for (const char* prefix : prefixes) wanted = wanted || folder.rfind(prefix, 0) == 0;
        const ModelEntry* row = FindModel(args.model);
        wanted = wanted && row && PageOf(*row) && !args.toolOutput;
        if (!wanted) continue;
        SCOPED_TRACE(run.name);
        // The run's report and messages in the language its arguments name.
        Language language = Language::Chinese;
        ParseLanguage(args.lang, &language);
        const ScopedLanguage scope(language);
        play(run.dir);
        ++cases;
    }
    return cases;
}

}  // namespace model_fixture
