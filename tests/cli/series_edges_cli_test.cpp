// quorvant-cli at the edges of the single-series runs: gm11 as a single
// series (--series, --holdout, --window) on every value, --no-report for the
// single-series JSON, compare's refusal of a hold-out no model takes, the
// limits of DGM(1,1) on a constant series, scaled series and the work limit.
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

class SeriesEdgesCli : public CliDirTest {
protected:
};

std::string Row(int n, double scale = 1.0) {
    std::string row;
    for (int k = 0; k < n; ++k) {
        char value[64];
        std::snprintf(value, sizeof value, "%.17g", scale * 10.0 * std::exp(0.05 * k) * (1 + 0.01 * (k % 3)));
        row += (k ? "\t" : "") + std::string(value);
    }
    return row + "\n";
}

// gm11 with --series, --holdout or --window fits all 30 values, as compare's
// GM(1,1) does; the page command keeps its 15-value grid.
TEST_F(SeriesEdgesCli, Gm11RunsAsASingleSeriesOnEveryValue) {
    Write("t.tsv", Row(30));
    const ProcessResult compare = Run({"compare", "--models", "gm11", "--json", "--no-report", "t.tsv"});
    ASSERT_EQ(compare.exitCode, 0) << compare.err;
    const std::string a = compare.out.substr(compare.out.find("\"a\":"), 25);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"gm11", "--series", "--json", "t.tsv"},
                                               {"gm11", "--holdout", "1", "--json", "t.tsv"},
                                               {"gm11", "--window", "30", "--json", "t.tsv"}}) {
        const ProcessResult r = Run(args);
        EXPECT_EQ(r.exitCode, 0) << args[1] << ": " << r.err;
        EXPECT_NE(r.out.find("\"actual\":[10,"), std::string::npos);
        if (args[1] == "--holdout") {
            EXPECT_NE(r.out.find(a), std::string::npos) << "the same GM(1,1) as compare";
        }
    }
    const ProcessResult series = Run({"gm11", "--series", "--count", "2", "t.tsv"});
    EXPECT_EQ(series.exitCode, 0);
    EXPECT_NE(series.out.find("42.6"), std::string::npos) << "the 30th value is fitted";
    const ProcessResult page = Run({"gm11", "t.tsv"});
    EXPECT_EQ(page.exitCode, 0);
    EXPECT_EQ(page.out.find("42.6"), std::string::npos) << "the page fits its grid only";
    // --series belongs to the page models with a single-series fit only.
    EXPECT_EQ(Run({"gm1n", "--series", "t.tsv"}).exitCode, 2);
    EXPECT_EQ(Run({"dgm11", "--series", "t.tsv"}).exitCode, 2);
}

// --no-report leaves the report out of every single-series JSON, batch or not.
TEST_F(SeriesEdgesCli, NoReportLeavesTheReportOut) {
    Write("t.tsv", Row(12));
    Write("b.tsv", Row(12) + Row(8));
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"dgm11", "--json", "--no-report", "t.tsv"},
                                               {"ngbm11", "--json", "--no-report", "--batch", "b.tsv"},
                                               {"compare", "--json", "--no-report", "t.tsv"}}) {
        const ProcessResult r = Run(args);
        EXPECT_EQ(r.exitCode, 0) << args[0] << ": " << r.err;
        EXPECT_EQ(r.out.find("\"report\""), std::string::npos) << args[0];
        EXPECT_NE(r.out.find("\"result\""), std::string::npos) << args[0];
    }
    EXPECT_NE(Run({"dgm11", "--json", "t.tsv"}).out.find("\"report\""), std::string::npos);
    EXPECT_EQ(Run({"dgm11", "--no-report", "t.tsv"}).exitCode, 2);
}

// Refusals and limits, each with its exit status and message.
TEST_F(SeriesEdgesCli, EdgesGiveTheirResultOrRefusal) {
    Write("eight.tsv", Row(8));
    Write("five.tsv", "5\t5\t5\t5\t5\t5\t5\t5\n");
    Write("tiny.tsv", Row(8, 1e-300));
    Write("huge.tsv", Row(8, 1e300));
    const ProcessResult k8 = Run({"compare", "--holdout", "8", "eight.tsv"});
    EXPECT_EQ(k8.exitCode, 1);
    EXPECT_NE(k8.err.find("留出检验的数据个数K"), std::string::npos) << k8.err;
    EXPECT_EQ(k8.out, "");
    const ProcessResult dgm = Run({"dgm11", "--json", "--no-report", "five.tsv"});
    EXPECT_EQ(dgm.exitCode, 0) << dgm.err;
    EXPECT_NE(dgm.out.find("\"beta1\":1,\"beta2\":5"), std::string::npos) << dgm.out;
    EXPECT_NE(dgm.out.find("\"forecast\":[5,5,5"), std::string::npos) << dgm.out;
    EXPECT_EQ(Run({"ndgm11", "five.tsv"}).exitCode, 1);
    for (const char* file : {"tiny.tsv", "huge.tsv"}) {
        for (const char* model : {"gm11", "dgm11", "ndgm11", "dgm21", "fgm11", "verhulst-ago"}) {
            const ProcessResult r = Run({model, "--holdout", "1", file});
            EXPECT_EQ(r.exitCode, 0) << model << " " << file << ": " << r.err;
            EXPECT_EQ(r.err.find("奇异"), std::string::npos);
        }
    }
}

TEST_F(SeriesEdgesCli, RunsAboveTheWorkLimitAreRefusedAtOnce) {
    std::string column;
    for (int i = 0; i < 2000; ++i) column += std::to_string(100 * std::exp(0.0005 * i) + std::sin(i)) + "\n";
    Write("long.tsv", column);
    const ProcessResult r = Run({"fgm11", "--window", "2000", "--count", "1000", "long.tsv"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("上限"), std::string::npos) << r.err;
    EXPECT_EQ(Run({"compare", "--window", "1999", "--count", "1000", "long.tsv"}).exitCode, 1);
}

}  // namespace
