// Command-line handling of quorvant-cli: bad invocations, option order,
// standard input, line-end and encoding variants, and large inputs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "cli_common.h"
#include "model_list.h"
#include "quorvant_version.h"
#include "reference_runs.h"
#include "run_process.h"

namespace fs = std::filesystem;

namespace {

// Creates a new, empty folder under the system's temporary folder; empty
// when none could be made.
fs::path NewTempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path path = fs::temp_directory_path() / ("qvcli-" + std::to_string(random()));
        std::error_code ec;
        if (fs::create_directory(path, ec)) return path;  // false when it already existed
    }
    return {};
}

std::string Golden(const std::string& folder, const std::string& file) {
    return ReadWholeFile((ReferenceRunDir(folder) / file).string());
}

// A fresh temporary folder with table files, removed afterwards.
class CliFiles : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = NewTempFolder();
        ASSERT_FALSE(m_dir.empty()) << "no temporary folder";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return name;
    }
    ProcessResult Run(const std::vector<std::string>& args, const std::string& stdinFile = {}) {
        return RunProcess(CliPath(), args, m_dir.string(), stdinFile.empty() ? "" : (m_dir / stdinFile).string());
    }
    // Runs `args` and expects exactly the recorded run of golden `folder`.
    void ExpectGolden(const std::vector<std::string>& args, const std::string& folder,
                      const std::string& stdinFile = {}) {
        const ProcessResult r = Run(args, stdinFile);
        EXPECT_EQ(r.exitCode, std::stoi(Golden(folder, "expected.exit"))) << r.err;
        EXPECT_EQ(r.out, Golden(folder, "expected.out"));
        EXPECT_EQ(r.err, Golden(folder, "expected.err"));
    }
    fs::path m_dir;
};

const std::string kUsage =
    "usage: quorvant-cli MODEL [--rho TEXT] [--count TEXT] [--detailed] [--fill] [--check] "
    "[--tables html|latex|markdown|tsv] [--decimals N] [--xlsx FILE] [--no-report] [--json] "
    "[FILE [FILE2]] | quorvant-cli gm11|verhulst --batch FILE [--count TEXT] [--fill] [--json]\n";

TEST_F(CliFiles, BadInvocationsPrintOneLineAndExit2) {
    Write("t.tsv", "1\t2\t3\t4\n");
    fs::create_directory(m_dir / "folder");
    Write("bad.tsv", "1\t2\xff\t3\n");
    Write("overlong.tsv", "1\t\xc0\xaf\n");
    Write("surrogate.tsv", "1\t\xed\xa0\x80\n");
    Write("cut.tsv", "1\t2\xe4\xb8");
    // Not "nul.tsv": Windows opens that name as its null device.
    Write("zero-byte.tsv", std::string("1\t2\0\t3\n", 7));
    Write("longcell.tsv", "1\t" + std::string(5000, '7') + "\n");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;    // the problem the line must name
        bool fileError = false;  // a file that cannot be read: its message without the usage text
    };
    const std::vector<Case> cases = {
        {.args = {}, .mentions = "no MODEL"},
        {.args = {"gm12", "t.tsv"}, .mentions = "gm12"},
#ifdef _WIN32
        // Windows arguments are UTF-16: the stray byte arrives as U+FFFD.
        {.args = {"gm\n\xff", "t.tsv"}, .mentions = "gm?\xEF\xBF\xBD"},
#else
        {.args = {"gm\n\xff", "t.tsv"}, .mentions = "gm??"},
#endif
        {.args = {"--fill", "gm11", "t.tsv"}, .mentions = "--fill"},
        {.args = {"gm11", "--verbose", "t.tsv"}, .mentions = "--verbose"},
        {.args = {"gm11", "-x", "t.tsv"}, .mentions = "-x"},
        {.args = {"gm11", "--count=3", "t.tsv"}, .mentions = "--count=3"},
        {.args = {"relational", "--rho", "123456", "t.tsv"}, .mentions = "123456"},
        {.args = {"relational", "--rho", "五五五五五五", "t.tsv"}, .mentions = "--rho"},
        {.args = {"gm11", "--count", "123", "t.tsv"}, .mentions = "123"},
        {.args = {"gm11", "t.tsv", "--count"}, .mentions = "--count needs"},
        {.args = {"relational", "--rho", "5", "--rho", "6", "t.tsv"}, .mentions = "twice"},
        {.args = {"gm11", "--rho", "5", "t.tsv"}, .mentions = "--rho"},
        {.args = {"relational", "--count", "5", "t.tsv"}, .mentions = "--count"},
        {.args = {"gm1n", "--count", "1", "t.tsv"}, .mentions = "--count"},
        {.args = {"gm11", "--detailed", "t.tsv"}, .mentions = "--detailed"},
        {.args = {"gm11", "missing.tsv"}, .mentions = "missing.tsv", .fileError = true},
        {.args = {"gm11", "folder"}, .mentions = "directory", .fileError = true},
        {.args = {"gm11", "bad.tsv"}, .mentions = "UTF-8", .fileError = true},
        {.args = {"gm11", "overlong.tsv"}, .mentions = "UTF-8", .fileError = true},
        {.args = {"gm11", "surrogate.tsv"}, .mentions = "UTF-8", .fileError = true},
        {.args = {"gm11", "cut.tsv"}, .mentions = "UTF-8", .fileError = true},
        {.args = {"gm11", "zero-byte.tsv"}, .mentions = "NUL", .fileError = true},
        {.args = {"gm11", "longcell.tsv"}, .mentions = "longer", .fileError = true},
        {.args = {"gm11", "t.tsv", "t.tsv"}, .mentions = "too many"},
        {.args = {"superiority", "t.tsv", "t.tsv", "t.tsv"}, .mentions = "too many"},
        {.args = {"superiority", "-", "-"}, .mentions = "standard input"},
        {.args = {"superiority"}, .mentions = "standard input"},
        {.args = {"relational", "t.tsv", "missing.tsv"}, .mentions = "too many"},
        {.args = {"superiority", "t.tsv", "missing.tsv"}, .mentions = "missing.tsv", .fileError = true},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const ProcessResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("quorvant-cli: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.size() >= kUsage.size() && r.err.substr(r.err.size() - kUsage.size()) == kUsage, !c.fileError)
            << r.err;
        EXPECT_EQ(r.err.find("usage:") == std::string::npos, c.fileError) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "more than one line: " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

TEST_F(CliFiles, HelpAndVersionPrintAndExit0) {
    const ProcessResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind(kUsage, 0), 0u) << help.out;
    // Every model of the registry is listed with its title.
    for (const ModelEntry* model : AllModels()) {
        EXPECT_NE(help.out.find(std::string("  ") + model->cliName + " "), std::string::npos) << model->cliName;
        EXPECT_NE(help.out.find(CString(model->title).ToUtf8()), std::string::npos) << model->cliName;
    }
    EXPECT_EQ(Run({"-h"}).out, help.out);
    EXPECT_EQ(Run({"gm11", "--count", "3", "--help"}).out, help.out);

    const ProcessResult version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("quorvant-cli ") + QV_VERSION + "\n");
    EXPECT_EQ(version.err, "");
}

TEST_F(CliFiles, ArgumentsReachTheToolUnchanged) {
    // Spaces, quotes and backslashes must survive the way the tool is started
    // (on Windows they are quoted into one command line and split again).
    const std::vector<std::string> awkward = {
        "", "a b", "a\"b", "a\\", "a\\\\\"b c", "\\\\host\\x y\\", "\"", "五 五",
    };
    for (const std::string& arg : awkward) {
        SCOPED_TRACE(arg);
        const ProcessResult r = Run({arg, "t.tsv"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.rfind("quorvant-cli: unknown MODEL \"" + arg + "\" (", 0), 0u) << r.err;
    }
}

TEST_F(CliFiles, EditTextsAtTheLimitReachTheModel) {
    Write("t.tsv", Golden("relational-three-rows", "table.tsv"));
    // Five characters are counted as characters, not bytes: the page itself refuses them.
    ProcessResult r = Run({"relational", "--rho", "五五五五五", "t.tsv"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "错误提示: ρ值只能为数字，请重新输入！\n");
    // An empty TEXT is what an emptied edit holds.
    Write("g.tsv", Golden("gm11-textbook", "table.tsv"));
    r = Run({"gm11", "--count", "", "g.tsv"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "错误提示: 要预测的数据个数不能为空，请重新输入！\n");
    // A leading minus is text for the edit, not an option.
    r = Run({"gm11", "--count", "-1", "g.tsv"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "错误提示: 要预测的数据个数只能为数字，请重新输入！\n");
}

TEST_F(CliFiles, OptionsMayComeInAnyOrder) {
    Write("table.tsv", Golden("incidence-textbook", "table.tsv"));
    ExpectGolden({"incidence", "table.tsv", "--rho", "25"}, "incidence-textbook");
    Write("table.tsv", Golden("superiority-detailed", "table.tsv"));
    Write("child.tsv", Golden("superiority-detailed", "child.tsv"));
    ExpectGolden({"superiority", "table.tsv", "--detailed", "child.tsv"}, "superiority-detailed");
    ExpectGolden({"superiority", "table.tsv", "child.tsv", "--detailed"}, "superiority-detailed");
    Write("table.tsv", Golden("gm11-hole-fill", "table.tsv"));
    ExpectGolden({"gm11", "table.tsv", "--fill"}, "gm11-hole-fill");
}

TEST_F(CliFiles, MissingFileOrDashReadsStandardInput) {
    Write("table.tsv", Golden("gm11-textbook", "table.tsv"));
    ExpectGolden({"gm11", "--count", "3"}, "gm11-textbook", "table.tsv");
    ExpectGolden({"gm11", "-", "--count", "3"}, "gm11-textbook", "table.tsv");
    // The child table of the superiority page from standard input.
    Write("mothers.tsv", Golden("superiority-key-steps", "table.tsv"));
    Write("child.tsv", Golden("superiority-key-steps", "child.tsv"));
    ExpectGolden({"superiority", "mothers.tsv"}, "superiority-key-steps", "child.tsv");
    ExpectGolden({"superiority", "mothers.tsv", "-"}, "superiority-key-steps", "child.tsv");
}

TEST_F(CliFiles, LineEndsMarkAndTextPastTheGridDoNotChangeTheResult) {
    const std::string row = "2.874\t3.278\t3.337\t3.390\t3.679";
    ASSERT_EQ(Golden("gm11-textbook", "table.tsv"), row + "\n");
    const std::vector<std::pair<std::string, std::string>> variants = {
        {"crlf", row + "\r\n"},
        {"cr", row + "\r"},
        {"no line end", row},
        {"byte-order mark", "\xEF\xBB\xBF" + row + "\n"},
        // Fields right of the grid are dropped, whatever their length.
        {"fields past the last column", row + std::string(10, '\t') + "\t9\t8.5\t" + std::string(100000, '4') + "\n"},
        // After the grid's last row nothing is read, not even broken bytes.
        {"rows past the bottom", row + "\r\n1\t2\t3\n\xff\xfe garbage\n"},
    };
    for (const auto& [name, text] : variants) {
        SCOPED_TRACE(name);
        Write("table.tsv", text);
        ExpectGolden({"gm11", "--count", "3", "table.tsv"}, "gm11-textbook");
    }
}

TEST_F(CliFiles, CtrlZAndCrLfPassThroughStandardInputAndFiles) {
    // Input is read as bytes: Windows text mode would turn CR LF into LF and
    // stop at Ctrl-Z (0x1A). The Ctrl-Z sits in a field right of the grid, so
    // the report equals that of the same table without it.
    const std::string table = Golden("relational-three-rows", "table.tsv");
    ASSERT_EQ(table.rfind("1\t2\t3\n", 0), 0u);
    std::string withCtrlZ = "1\t2\t3" + std::string(13, '\t') + "\x1a\r\n";
    for (std::size_t at = table.find('\n') + 1; at < table.size(); ++at)
        withCtrlZ += table[at] == '\n' ? std::string("\r\n") : std::string(1, table[at]);
    Write("table.tsv", table);
    Write("ctrl-z.tsv", withCtrlZ);
    ExpectGolden({"relational"}, "relational-three-rows", "table.tsv");
    ExpectGolden({"relational"}, "relational-three-rows", "ctrl-z.tsv");
    ExpectGolden({"relational", "ctrl-z.tsv"}, "relational-three-rows");
}

TEST_F(CliFiles, LastRowOfATallGridIsKept) {
    // Rows 1 ... 20 of the relational grid; row 20 holds a value the echo shows.
    std::string text;
    for (int r = 0; r < 19; ++r) text += "1\t" + std::to_string(2 + r) + "\t3\n";
    text += "77.125\t5\t6\r\n\xff not read\n";
    Write("tall.tsv", text);
    const ProcessResult r = Run({"relational", "tall.tsv"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("77.125"), std::string::npos);
}

TEST_F(CliFiles, LineBreaksAndCharactersAcrossReadChunksStayWhole) {
    // Padding right of the grid moves "\r\n2五" across the 64 KiB read boundary.
    const std::string rest = "\r\n2五\t3\t4\r\n3\t3\t3\r\n";
    Write("plain.tsv", "1\t2\t3" + rest);
    const ProcessResult plain = Run({"relational", "plain.tsv"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_NE(plain.out.find("2五"), std::string::npos);
    const std::string head = "1\t2\t3" + std::string(7, '\t');  // the padding lands in column 10
    for (std::size_t end = 65530; end <= 65536; ++end) {
        SCOPED_TRACE(end);
        Write("padded.tsv", head + std::string(end - head.size(), 'x') + rest);
        const ProcessResult r = Run({"relational", "padded.tsv"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, plain.out);
    }
}

TEST_F(CliFiles, LargeInputsGiveTheNormalResult) {
    const std::string row = Golden("gm11-textbook", "table.tsv");
    // About 10 MB of further rows after the one the grid holds.
    std::string many = row;
    while (many.size() < 10'000'000) many += "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\n";
    Write("many.tsv", many);
    ExpectGolden({"gm11", "--count", "3", "many.tsv"}, "gm11-textbook");
    // About 10 MB on one line: everything right of column 15 is dropped.
    std::string wide = row.substr(0, row.size() - 1) + std::string(10, '\t');
    while (wide.size() < 10'000'000) wide += "\t12345";
    Write("wide.tsv", wide + "\n");
    ExpectGolden({"gm11", "--count", "3", "wide.tsv"}, "gm11-textbook");
}

}  // namespace

namespace {

// The readers every command shares: a whole number refuses a fraction and
// anything around the digits; a number is finite and decimal; a list keeps
// its empty items; an echoed usage problem stays one line.
TEST(CliCommon, ReadersAndTheUsageError) {
    struct WholeCase {
        const char* text;
        bool ok;
        int value = 0;
    };
    for (const WholeCase& c :
         {WholeCase{.text = "12", .ok = true, .value = 12}, WholeCase{.text = "-3", .ok = true, .value = -3},
          WholeCase{.text = "+4", .ok = true, .value = 4}, WholeCase{.text = "1.5", .ok = false},
          WholeCase{.text = "1.0", .ok = false}, WholeCase{.text = "1e3", .ok = false},
          WholeCase{.text = " 1", .ok = false}, WholeCase{.text = "", .ok = false},
          WholeCase{.text = "99999999999", .ok = false}}) {
        int v = -7;
        EXPECT_EQ(ReadWholeNumber(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : -7) << c.text;
    }
    double d = 0;
    int v0 = 0;
    EXPECT_TRUE(ReadNumber("0.35", d) && d == 0.35);
    EXPECT_TRUE(ReadNumber("-1e-2", d) && d == -0.01);
    for (const char* bad : {"", "inf", "nan", "1,5", "0x10", "1e999", "2 "}) EXPECT_FALSE(ReadNumber(bad, d)) << bad;
    // Each refusal says what is wrong; a subnormal value reads.
    const std::pair<const char*, const char*> problems[] = {
        {"nan", "is not finite"},   {"1e400", "is out of range"}, {"-1e400", "is out of range"},
        {"1e-400", "is too small"}, {" 1", "is not a number"},    {"0x1p3", "is not a number"},
    };
    for (const auto& [text, problem] : problems) {
        std::string why;
        EXPECT_FALSE(ReadNumber(text, d, why)) << text;
        EXPECT_EQ(why.rfind(problem, 0), 0u) << text << ": " << why;
    }
    EXPECT_TRUE(ReadNumber("1e-320", d) && d > 0);
    std::string why;
    EXPECT_FALSE(ReadWholeNumber("99999999999999999999", v0, why));
    EXPECT_EQ(why, "is out of range (at most 2147483647)");
    EXPECT_FALSE(ReadWholeNumber("-1", v0, why, 0));
    EXPECT_EQ(why, "is too small (at least 0)");
    EXPECT_EQ(ValueProblem("--count", "x", "is not a whole number"), "--count \"x\" is not a whole number");
    EXPECT_EQ(SplitList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SplitList(""), std::vector<std::string>{""});
    const CliResult usage = UsageError("bad \"\x01\x7f\r\n\"", "usage: x");
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_EQ(usage.err, "quorvant-cli: bad \"????\"; usage: x\n");
    EXPECT_EQ(OneLine("\xff\xfe ok"), "?? ok");  // not UTF-8: its high bytes too
    EXPECT_EQ(OneLine("产量"), "产量");
}

}  // namespace
