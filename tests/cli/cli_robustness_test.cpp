// quorvant-cli at the edges: results that would print inf or nan, lines
// with far more tabs than the grid has columns, and a failed write of the
// report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "run_process.h"

namespace fs = std::filesystem;

namespace {

const char kNonFinite[] =
    "错误提示: 计算结果中出现了无穷大或非数值，说明表中数据的差异过大，超出了计算范围，无法给出可靠的结果，请检查表中的数据！\n";

class CliEdges : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_dir = fs::temp_directory_path() / ("qvedge-" + std::to_string(random()));
        ASSERT_TRUE(fs::create_directory(m_dir));
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
        return (m_dir / name).string();
    }
    fs::path m_dir;
};

TEST_F(CliEdges, ANonFiniteResultIsAMessageNotAReport) {
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* table;
    } cases[] = {
        {"gm1n a = -104.9",
         {"gm1n"},
         "1\t2\t3\t4\t5\t6\t7\t8\n100\t107.8\t261.25\t366.15\t471.05\t575.95\t680.85\t785.75\t1\n"},
        {"verhulst, 15 forecasts", {"verhulst", "--count", "15"}, "1e-8\t13.2819\t114566\t.5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = c.args;
        args.push_back(Write("table.tsv", c.table));
        const ProcessResult run = RunProcess(CliPath(), args);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, kNonFinite);
        EXPECT_EQ(run.exitCode, 1);
    }
    // A batch run composes no report text for CSV, yet refuses the same line.
    const std::string lines = Write("lines.txt", "1e-8,13.2819,114566,.5\n2.874,3.278,3.337,3.390,3.679\n");
    const ProcessResult batch = RunProcess(CliPath(), {"verhulst", "--count", "15", "--batch", lines});
    EXPECT_EQ(batch.exitCode, 0);
    const std::string message = std::string(kNonFinite).substr(std::string("错误提示: ").size());
    EXPECT_EQ(batch.out.find("\n1,false," + message.substr(0, message.size() - 1) + ","), batch.out.find('\n'))
        << batch.out;
    EXPECT_NE(batch.out.find("\n2,true,"), std::string::npos) << batch.out;
    EXPECT_EQ(batch.out.find("inf"), std::string::npos);
}

TEST_F(CliEdges, TabsBeyondTheGridAreDroppedWhateverTheirNumber) {
    // A million tabs after the first cell, then the rest of the series on
    // the next line of a one-row grid (dropped) and a well-formed row.
    std::string line = "2.874" + std::string(1000000, '\t') + "junk\xE4\xB8\x80\t3.278\n";
    const std::string path = Write("tabs.tsv", line + "1\t2\n");
    const ProcessResult run = RunProcess(CliPath(), {"gm11", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("GM(1,1)模型计算至少需要 四列 数据"), std::string::npos) << run.err;
    // The same cells reach the grid as from a line without the extra tabs.
    const std::string wide = Write("wide.tsv", "2.874\t3.278\t3.337\t3.390" + std::string(70000, '\t') + "9\n");
    const std::string narrow = Write("narrow.tsv", "2.874\t3.278\t3.337\t3.390\n");
    const ProcessResult a = RunProcess(CliPath(), {"gm11", wide});
    const ProcessResult b = RunProcess(CliPath(), {"gm11", narrow});
    EXPECT_EQ(a.exitCode, 0);
    EXPECT_EQ(a.out, b.out);
}

#ifndef _WIN32
TEST_F(CliEdges, AFailedWriteOfTheReportIsSaidAndExitsTwo) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::string table = Write("series.tsv", "2.874\t3.278\t3.337\t3.390\t3.679\n");
    const std::string err = (m_dir / "err.txt").string();
    const std::string command = "'" + CliPath() + "' gm11 '" + table + "' >/dev/full 2>'" + err + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(ReadWholeFile(err), "quorvant-cli: cannot write the output: No space left on device\n");
    // Batch output streams while the lines run; its failed write is said the same way.
    for (const char* json : {"", "--json"}) {
        const std::string lines = Write("lines.txt", "2.874,3.278,3.337,3.390,3.679\n1,2\n");
        const int batch = std::system(
            ("'" + CliPath() + "' gm11 --batch '" + lines + "' " + json + " >/dev/full 2>'" + err + "'").c_str());
        ASSERT_TRUE(WIFEXITED(batch));
        EXPECT_EQ(WEXITSTATUS(batch), 2) << json;
        EXPECT_EQ(ReadWholeFile(err), "quorvant-cli: cannot write the output: No space left on device\n") << json;
    }
    // A run that stops writes nothing to stdout, so /dev/full does not matter.
    const std::string bad = Write("short.tsv", "1\t2\n");
    const int stopped = std::system(("'" + CliPath() + "' gm11 '" + bad + "' >/dev/full 2>/dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(stopped));
    EXPECT_EQ(WEXITSTATUS(stopped), 1);
}
#endif

}  // namespace
