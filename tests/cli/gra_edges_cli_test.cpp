// quorvant-cli gra at the edges: --reference 0 is out of range like -1,
// names that match twice or a number that is another column's name are
// usage errors, "#N" names a position, and each option value that does not
// read says what is wrong with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "cli_dir_test.h"
#include "run_process.h"

namespace fs = std::filesystem;

namespace {

class GraEdgesCli : public CliDirTest {
protected:
    void SetUp() override {
        CliDirTest::SetUp();
        if (HasFatalFailure()) return;
        Write("plain.tsv", "1\t2\t3\n2\t2\t2\n3\t1\t2\n");
        Write("twice.tsv", "名\ta\tb\ta\nx\t1\t2\t3\nx\t2\t2\t2\ny\t3\t1\t2\n");
        Write("digits.tsv", "名\t2\t1\t3\nx\t1\t2\t3\ny\t2\t2\t2\nz\t3\t1\t2\n");
        Write("years.tsv", "年\t甲\t乙\n2001\t1\t2\n2002\t2\t2\n2003\t3\t1\n");
    }
    ProcessResult Gra(std::vector<std::string> args) {
        args.insert(args.begin(), "gra");
        return RunProcess(CliPath(), args, m_dir.string());
    }
};

TEST_F(GraEdgesCli, ValuesThatDoNotNameOneThingAreRefused) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* err;
    };
    const Case cases[] = {
        {{"--reference", "0", "plain.tsv"}, 1, "错误提示: 参考序列的序号超出范围，请重新选择！\n"},
        {{"--reference", "-1", "plain.tsv"}, 1, "错误提示: 参考序列的序号超出范围，请重新选择！\n"},
        {{"--reference", "#0", "plain.tsv"}, 1, "错误提示: 参考序列的序号超出范围，请重新选择！\n"},
        {{"--labels", "--reference", "x", "twice.tsv"}, 2, "--reference: \"x\" names more than one sequence"},
        {{"--labels", "--normalize", "interval", "--along", "indicators", "--cost", "a", "twice.tsv"},
         2,
         "--cost: \"a\" names more than one indicator"},
        {{"--labels", "--normalize", "interval", "--along", "indicators", "--cost", "1", "digits.tsv"},
         2,
         "--cost: \"1\" is both a number and the name of another indicator (write #1"},
        {{"--weights", "nan,1,1", "plain.tsv"}, 2, "--weights \"nan\" is not finite"},
        {{"--weights", "1e400,1,1", "plain.tsv"}, 2, "--weights \"1e400\" is out of range"},
        {{"--weights", " 1,2,3", "plain.tsv"}, 2, "--weights \" 1\" is not a number"},
        {{"--weights", "0x1p3,1,1", "plain.tsv"}, 2, "--weights \"0x1p3\" is not a number"},
        {{"--rho", "1e-400", "plain.tsv"}, 2, "--rho \"1e-400\" is too small"},
        {{"--rho", "inf", "plain.tsv"}, 2, "--rho \"inf\" is not finite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const ProcessResult run = Gra(c.args);
        EXPECT_EQ(run.exitCode, c.exit);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

TEST_F(GraEdgesCli, NumbersNamePositionsOrTheOnlyLabelTheyMatch) {
    // "#2" and "1" name the column "1" (the second); "3" is the third column's own name.
    const std::vector<std::string> base = {"--labels", "--normalize", "interval", "--along", "indicators"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return Gra(args);
    };
    const ProcessResult hash = with({"--cost", "#2,3", "digits.tsv"});
    ASSERT_EQ(hash.exitCode, 0) << hash.err;
    EXPECT_NE(hash.out.find("成本型指标：1, 3"), std::string::npos) << hash.out;
    // 2002 is no position among three rows, so it is that year's label.
    const ProcessResult year = Gra({"--labels", "--reference", "2002", "years.tsv"});
    ASSERT_EQ(year.exitCode, 0) << year.err;
    EXPECT_NE(year.out.find("2.确定参考序列——2002"), std::string::npos) << year.out;
    EXPECT_EQ(year.out, Gra({"--labels", "--reference", "#2", "years.tsv"}).out);
    // A tiny ρ is computed, not blamed on the cells.
    const ProcessResult rho = Gra({"--rho", "1e-300", "plain.tsv"});
    EXPECT_EQ(rho.exitCode, 0) << rho.err;
}

// Past the cell limit the report and the JSON leave the per-cell matrices
// out and say so, keeping the weights, degrees and ranking; --full-report
// brings them back. At the limit nothing is left out.
TEST_F(GraEdgesCli, LargeTablesLeaveTheMatricesOutUnlessAskedFor) {
    auto table = [](int rows, int cols) {
        std::string text;
        for (int i = 0; i < rows; ++i)
            for (int k = 0; k < cols; ++k)
                text += std::to_string(1 + (i * 7 + k * 13) % 97) + (k + 1 < cols ? "\t" : "\n");
        return text;
    };
    Write("at.tsv", table(200, 500));    // 100,000 cells
    Write("past.tsv", table(200, 501));  // one column more
    const ProcessResult at = Gra({"at.tsv"}), past = Gra({"past.tsv"}), full = Gra({"--full-report", "past.tsv"});
    ASSERT_EQ(past.exitCode, 0) << past.err;
    EXPECT_EQ(at.out.find("未列出"), std::string::npos);
    EXPECT_NE(past.out.find("表格共 200 行 501 列，超过 100000 个数据"), std::string::npos);
    EXPECT_EQ(past.out.find("X(2)=("), std::string::npos);
    EXPECT_NE(past.out.find("名次\t序列\t关联度\n1\t"), std::string::npos);
    EXPECT_NE(past.out.find("\tX(200)\t"), std::string::npos);  // every sequence ranked
    EXPECT_NE(full.out.find("X(2)=("), std::string::npos);
    EXPECT_GT(full.out.size(), 100 * past.out.size());
    const ProcessResult json = Gra({"--json", "past.tsv"}), fullJson = Gra({"--json", "--full-report", "past.tsv"});
    EXPECT_NE(json.out.find("\"left_out\":[\"normalized\",\"coefficients\"]"), std::string::npos);
    EXPECT_EQ(json.out.find("\"coefficients\":["), std::string::npos);
    EXPECT_NE(json.out.find("\"degrees\":["), std::string::npos);
    EXPECT_NE(fullJson.out.find("\"coefficients\":[["), std::string::npos);
    EXPECT_EQ(fullJson.out.find("left_out"), std::string::npos);
}

}  // namespace
