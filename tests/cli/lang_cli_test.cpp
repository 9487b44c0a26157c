// quorvant-cli --lang and QUORVANT_LANG: every Chinese reference run again in
// English, result tables included (no Chinese left but the user's data, the
// same numbers, the same messages and answers), the same runs with --lang zh
// byte for byte, the option's refusals, the environment setting, the
// unchanged JSON fields and the notes of the whole-table analyses on tables
// too large to list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cstring.h"
#include "model_list.h"
#include "page_catalog.h"
#include "reference_runs.h"
#include "run_process.h"
#include "source_texts.h"

namespace fs = std::filesystem;

namespace {

// The numbers with a decimal point, in order: what a report computed.
std::vector<std::string> Decimals(const std::string& text) {
    static const std::regex number("-?[0-9]+\\.[0-9]+");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// The answers of the questions on stderr (" -> yes" / " -> no"), one per line.
std::string Answers(const std::string& err) {
    std::string answers;
    for (std::size_t at = err.find(" -> "); at != std::string::npos; at = err.find(" -> ", at + 1))
        answers += err.substr(at, err.find('\n', at) - at) + "\n";
    return answers;
}

// The runs that write English: every command of the registry, compare and
// buffer, their result tables included.
bool IsEnglishRun(const std::vector<std::string>& args) {
    return !args.empty() && (FindModel(args[0]) || args[0] == "compare" || args[0] == "buffer");
}

TEST(LangCli, EveryChineseModelRunReadsInEnglishWithTheSameNumbersAndAnswers) {
    int runs = 0;
    for (const ReferenceRun& run : ReferenceRuns()) {
        std::vector<std::string> args = ReferenceArgLines(run.dir);
        const ReferenceArgs meaning = ReadReferenceArgs(run.dir);
        if (!IsEnglishRun(args) || meaning.lang != "zh") continue;
        SCOPED_TRACE(run.name);
        ++runs;
        std::set<wchar_t> data;  // what the tables themselves hold may stay
        for (const std::string& file : meaning.files) {
            const CString table = CString::FromUtf8(ReadWholeFile((run.dir / file).string()));
            data.insert(table.str().begin(), table.str().end());
        }
        args.insert(args.begin() + 1, {"--lang", "en"});
        const ProcessResult english = RunProcess(CliPath(), args, run.dir.string());
        const std::string out = ReadWholeFile((run.dir / "expected.out").string());
        const std::string err = ReadWholeFile((run.dir / "expected.err").string());
        EXPECT_EQ(english.exitCode, std::atoi(ReadWholeFile((run.dir / "expected.exit").string()).c_str()));
        for (const std::string* text : {&english.out, &english.err}) {
            const CString wide = CString::FromUtf8(*text);
            for (wchar_t c : wide.str())
                EXPECT_TRUE(!IsChineseChar(c) || data.count(c)) << "Chinese left: U+" << std::hex << unsigned(c);
        }
        EXPECT_EQ(Decimals(english.out), Decimals(out));
        EXPECT_EQ(Decimals(english.err), Decimals(err));
        EXPECT_EQ(std::count(english.err.begin(), english.err.end(), '\n'), std::count(err.begin(), err.end(), '\n'));
        EXPECT_EQ(Answers(english.err), Answers(err));
    }
    EXPECT_GE(runs, 60);
    // gra, cluster and buffer among them, each with a run that is refused.
    for (const char* command : {"gra", "cluster", "buffer"}) {
        int done = 0, refused = 0;
        for (const ReferenceRun& run : ReferenceRuns()) {
            const std::vector<std::string> args = ReferenceArgLines(run.dir);
            if (args.empty() || args[0] != command || ReadReferenceArgs(run.dir).lang != "zh") continue;
            (std::atoi(ReadWholeFile((run.dir / "expected.exit").string()).c_str()) == 0 ? done : refused) += 1;
        }
        EXPECT_GE(done, 1) << command;
        EXPECT_GE(refused, 1) << command;
    }
}

TEST(LangCli, ChineseByTheOptionIsEveryRecordedRunByteForByte) {
    int runs = 0;
    for (const ReferenceRun& run : ReferenceRuns()) {
        std::vector<std::string> args = ReferenceArgLines(run.dir);
        if (args.empty() || ReadReferenceArgs(run.dir).lang != "zh" || run.name.rfind("shared/", 0) == 0) continue;
        SCOPED_TRACE(run.name);
        ++runs;
        args.push_back("--lang");
        args.push_back("zh");
        const ProcessResult chinese = RunProcess(CliPath(), args, run.dir.string());
        EXPECT_EQ(chinese.out, ReadWholeFile((run.dir / "expected.out").string()));
        EXPECT_EQ(chinese.err, ReadWholeFile((run.dir / "expected.err").string()));
    }
    EXPECT_GE(runs, 70);
}

TEST(LangCli, RefusesAnUnknownOrMissingOrRepeatedLanguage) {
    const fs::path dir = ReferenceRunDir("gm11-textbook");
    const std::vector<std::vector<std::string>> cases = {
        {"gm11", "--lang", "fr", "table.tsv"},
        {"gm11", "table.tsv", "--lang"},
        {"gm11", "--lang", "en", "--lang", "zh", "table.tsv"},
        {"gra", "--lang", "EN", "table.tsv"},
    };
    for (const auto& args : cases) {
        const ProcessResult run = RunProcess(CliPath(), args, dir.string());
        EXPECT_EQ(run.exitCode, 2) << args[2];
        EXPECT_NE(run.err.find("--lang"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

void SetLangVariable(const char* value) {
#ifdef _WIN32
    _putenv_s("QUORVANT_LANG", value);
#else
    setenv("QUORVANT_LANG", value, 1);
#endif
}

TEST(LangCli, TheEnvironmentChoosesEnglishAndTheOptionWins) {
    const fs::path en = ReferenceRunDir("gm11-en-textbook");
    const fs::path zh = ReferenceRunDir("gm11-textbook");
    const std::vector<std::string> args = {"gm11", "--count", "3", "table.tsv"};
    SetLangVariable("en");
    const ProcessResult fromEnvironment = RunProcess(CliPath(), args, en.string());
    std::vector<std::string> chinese = args;
    chinese.insert(chinese.begin() + 1, {"--lang", "zh"});
    const ProcessResult fromOption = RunProcess(CliPath(), chinese, zh.string());
    SetLangVariable("de");  // not a language: Chinese
    const ProcessResult unknown = RunProcess(CliPath(), args, zh.string());
    SetLangVariable("");
    EXPECT_EQ(fromEnvironment.out, ReadWholeFile((en / "expected.out").string()));
    EXPECT_EQ(fromOption.out, ReadWholeFile((zh / "expected.out").string()));
    EXPECT_EQ(unknown.out, ReadWholeFile((zh / "expected.out").string()));
}

TEST(LangCli, JsonKeepsItsFieldsAndNumbersInEnglish) {
    for (const char* name :
         {"gm11-textbook", "superiority-detailed", "gm11-hole-no", "gra-suppliers", "cluster-hand-worked",
          "cluster-bad-weights-json", "buffer-wawbo-twice-json", "buffer-needs-weights-json"}) {
        SCOPED_TRACE(name);
        const fs::path dir = ReferenceRunDir(name);
        std::vector<std::string> args = ReferenceArgLines(dir);
        if (std::find(args.begin(), args.end(), "--json") == args.end()) args.insert(args.begin() + 1, "--json");
        ProcessResult zh = RunProcess(CliPath(), args, dir.string());
        args.insert(args.begin() + 1, {"--lang", "en"});
        ProcessResult en = RunProcess(CliPath(), args, dir.string());
        nlohmann::json a = nlohmann::json::parse(zh.out), b = nlohmann::json::parse(en.out);
        EXPECT_NE(a["messages"].dump() + a["report"].dump(), b["messages"].dump() + b["report"].dump());
        for (nlohmann::json* j : {&a, &b}) {
            j->erase("report");
            for (auto& message : (*j)["messages"]) message.erase("text"), message.erase("caption");
        }
        EXPECT_EQ(a, b);
    }
}

// A table past the size a report lists: gra and cluster say in English what
// they left out, and nothing else of their reports is Chinese.
TEST(LangCli, TheAnalysesSayInEnglishWhatALargeTableLeavesOut) {
    const fs::path dir = fs::temp_directory_path() / ("qv-lang-large-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    {
        std::ofstream gra(dir / "gra.tsv");  // 400 x 251 values, past the 100000 a report lists
        for (int i = 0; i < 400; ++i)
            for (int k = 0; k < 251; ++k) gra << (i + 1) * (k + 2) % 97 + 1 << (k + 1 < 251 ? '\t' : '\n');
        std::ofstream objects(dir / "objects.tsv");  // 5000 objects x 11 indicators x 2 classes
        for (int i = 0; i < 5000; ++i)
            for (int j = 0; j < 11; ++j) objects << i % (j + 3) << (j + 1 < 11 ? '\t' : '\n');
        std::ofstream functions(dir / "functions.tsv");
        for (const char* row : {"high\t", "low\t"})
            for (int j = 0; j < 11; ++j)
                functions << (j == 0 ? row : "") << (row[0] == 'h' ? "1,4,-,-" : "-,-,1,4")
                          << (j + 1 < 11 ? '\t' : '\n');
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"gra", "--lang", "en", "gra.tsv"}, "(The table has 400 rows and 251 columns, more than 100000 values"},
        {{"cluster", "--lang", "en", "objects.tsv", "functions.tsv"}, "… (110000 function values, more than 100000"},
    };
    for (const auto& [args, note] : cases) {
        SCOPED_TRACE(args[0]);
        const ProcessResult run = RunProcess(CliPath(), args, dir.string());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(note), std::string::npos);
        const CString wide = CString::FromUtf8(run.out);
        EXPECT_TRUE(std::none_of(wide.str().begin(), wide.str().end(), IsChineseChar));
    }
    fs::remove_all(dir);
}

}  // namespace
