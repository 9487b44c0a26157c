// quorvant-cli's page commands on a FILE larger than the grid: one notice of
// the values left out after the messages (and in the JSON messages), the
// page models' own fit of every value (--series), and --no-report for every
// command that writes JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "cli_dir_test.h"
#include "run_process.h"

namespace fs = std::filesystem;

namespace {

class PageNoticeCli : public CliDirTest {
protected:
};

// An S-shaped series of n values, separated by `separator`.
std::string Logistic(int n, char separator = '\t') {
    std::string row;
    for (int k = 0; k < n; ++k) {
        char value[64];
        std::snprintf(value, sizeof value, "%.17g", 100.0 / (1.0 + 9.0 * std::exp(-0.3 * k)) * (1 + 0.004 * (k % 3)));
        row += (k ? std::string(1, separator) : "") + value;
    }
    return row + "\n";
}

const std::string kLeftOut = "个超出表格，未放入；计算只用表格中的数据。";

// The notice: one line after the messages, with the counts of the window's
// words and, for the pages with a fit on plain numbers, --series; the same
// text last in the JSON messages; nothing without dropped fields; stdout and
// the exit status those of the run without the extra values.
TEST_F(PageNoticeCli, ValuesLeftOutAreCountedInOneNoticeAfterTheMessages) {
    Write("t30.tsv", Logistic(30));
    Write("t15.tsv", Logistic(15));
    Write("t30.csv", Logistic(30, ','));
    Write("t9.tsv", Logistic(9));
    struct Case {
        std::vector<std::string> args, plain;  // with the extra values, and the grid's own
        std::string notice;
    };
    const std::string gm = "提示: 粘贴的 30 个数值中有 15 " + kLeftOut + "加 --series 则拟合全部 30 个数值。\n";
    const Case cases[] = {
        {{"gm11", "t30.tsv"}, {"gm11", "t15.tsv"}, gm},
        {{"verhulst", "--count", "3", "t30.csv"}, {"verhulst", "--count", "3", "t15.tsv"}, gm},
        // A page without a fit on plain numbers: the counts only.
        {{"relational", "t30.tsv"}, {"relational", "t9.tsv"}, "提示: 粘贴的 30 个数值中有 21 " + kLeftOut + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const ProcessResult wide = Run(c.args), plain = Run(c.plain);
        EXPECT_EQ(wide.exitCode, plain.exitCode);
        EXPECT_EQ(wide.out, plain.out);
        EXPECT_EQ(wide.err, plain.err + c.notice);
        EXPECT_EQ(plain.err.find(kLeftOut), std::string::npos);
    }
    // After a stopping message, and in the JSON messages as the last one.
    Write("zero.tsv", "0\t" + Logistic(19));
    const ProcessResult stopped = Run({"gm11", "--json", "--no-report", "zero.tsv"});
    EXPECT_EQ(stopped.exitCode, 1);
    const std::size_t error = stopped.err.find("错误提示: "),
                      notice = stopped.err.find("提示: 粘贴的 20 个数值中有 5 ");
    EXPECT_LT(error, notice) << stopped.err;
    EXPECT_EQ(std::count(stopped.err.begin(), stopped.err.end(), '\n'), 2);
    EXPECT_NE(stopped.out.find("},{\"caption\":\"提示\",\"text\":\"粘贴的 20 个数值中有 5 "), std::string::npos)
        << stopped.out;
    EXPECT_EQ(Run({"gm11", "--json", "t15.tsv"}).out.find("\"提示\""), std::string::npos);
    // The two grids of superiority count together: 21 + 21 values of 30 left out.
    Write("m.tsv", Logistic(30));
    const ProcessResult two = Run({"superiority", "m.tsv", "t30.tsv"});
    EXPECT_NE(two.err.find("提示: 粘贴的 60 个数值中有 42 "), std::string::npos) << two.err;
}

// verhulst --series fits the page's model (the values as x(1)) on every
// value with the single-series defaults; its fit of the grid's 15 values is
// the page's, and it stays out of compare.
TEST_F(PageNoticeCli, VerhulstSeriesFitsEveryValue) {
    Write("t30.tsv", Logistic(30));
    Write("t15.tsv", Logistic(15));
    const ProcessResult all = Run({"verhulst", "--series", "--json", "--no-report", "t30.tsv"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(all.err, "");
    EXPECT_NE(all.out.find("\"model\":\"verhulst\""), std::string::npos);
    const std::size_t forecast = all.out.find("\"forecast\":[");
    ASSERT_NE(forecast, std::string::npos);
    const std::string list = all.out.substr(forecast, all.out.find(']', forecast) - forecast);
    EXPECT_EQ(std::count(list.begin(), list.end(), ','), 4) << "five forecasts by default: " << list;
    const std::size_t actual = all.out.find("\"actual\":[");
    const std::string values = all.out.substr(actual, all.out.find(']', actual) - actual);
    EXPECT_EQ(std::count(values.begin(), values.end(), ','), 29) << "all 30 values";
    // Metabolic runs and hold-outs take the single-series road too.
    EXPECT_EQ(Run({"verhulst", "--holdout", "2", "t30.tsv"}).exitCode, 0);
    EXPECT_EQ(Run({"verhulst", "--window", "20", "--count", "3", "t30.tsv"}).exitCode, 0);
    // The page's own fit is not among the models compare ranks.
    const ProcessResult compare = Run({"compare", "--models", "verhulst", "t30.tsv"});
    EXPECT_EQ(compare.exitCode, 2) << compare.err;
    EXPECT_EQ(Run({"verhulst", "--series", "--background", "0.3", "t30.tsv"}).exitCode, 2);
}

// --no-report leaves the report out of every JSON object: the page runs and
// their batches, the whole-table analyses and the buffer command, computed
// or stopped; without --json it is a usage error.
TEST_F(PageNoticeCli, NoReportLeavesTheReportOutOfEveryJson) {
    Write("t.tsv", Logistic(12));
    Write("b.tsv", Logistic(12) + "0\t1\t2\t3\n" + Logistic(8));
    Write("table.tsv", "1\t2\t3\n2\t3\t4\n3\t3\t3\n");
    Write("classes.tsv", "好\t1,2,-,-\t1,2,-,-\t1,2,-,-\n差\t-,-,1,2\t-,-,1,2\t-,-,1,2\n");
    Write("bad.tsv", "1\t0\t3\t4\n");
    const std::vector<std::vector<std::string>> runs = {
        {"gm11", "--json", "t.tsv"},
        {"verhulst", "--json", "--batch", "b.tsv"},
        {"gm11", "--json", "--batch", "b.tsv"},
        {"relational", "--json", "table.tsv"},
        {"gra", "--json", "table.tsv"},
        {"cluster", "--json", "table.tsv", "classes.tsv"},
        {"buffer", "--operator", "awbo", "--json", "t.tsv"},
        {"buffer", "--operator", "awbo", "--json", "bad.tsv"},
        {"dgm11", "--json", "bad.tsv"},
        {"dgm11", "--json", "--batch", "b.tsv"},
    };
    for (std::vector<std::string> args : runs) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const ProcessResult with = Run(args);
        EXPECT_NE(with.out.find("\"report\""), std::string::npos);
        args.push_back("--no-report");
        const ProcessResult without = Run(args);
        EXPECT_EQ(without.exitCode, with.exitCode) << without.err;
        EXPECT_EQ(without.out.find("\"report\""), std::string::npos) << without.out.substr(0, 200);
        EXPECT_NE(without.out.find("\"result\""), std::string::npos);
        std::vector<std::string> text(args.begin(), args.end());
        text.erase(std::find(text.begin(), text.end(), "--json"));
        EXPECT_EQ(Run(text).exitCode, 2) << "--no-report without --json";
    }
}

}  // namespace
