// quorvant-cli's buffer operators and rolling evaluation: the buffer command,
// --buffer, --buffer-weights and --rolling on every one-series model and
// compare (their JSON members, the batch's columns) and the usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "buffer_operators.h"
#include "cli_dir_test.h"
#include "model_list.h"
#include "run_process.h"
#include "series_model.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

class BufferCli : public CliDirTest {
protected:
    void SetUp() override {
        CliDirTest::SetUp();
        if (HasFatalFailure()) return;
        Write("t.tsv", "36.5\t54.3\t80.1\t109.8\t143.2\t171.0\t212.4\t260.9\n");
    }
};

TEST_F(BufferCli, HelpListsTheStepsAndTheCommand) {
    const ProcessResult help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"[--buffer OP[:2]]", "[--buffer-weights LIST]", "[--rolling W]", "quorvant-cli buffer"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    for (const BufferOperatorDef& op : BufferOperators())
        EXPECT_NE(help.out.find(op.name), std::string::npos) << op.name;
}

TEST_F(BufferCli, EveryOneSeriesModelTakesTheSteps) {
    int checked = 0;
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        if (FindModel(m->name)->cliRun != CliRun::OneSeries) continue;  // run as its page; compare takes it
        SCOPED_TRACE(m->name);
        const ProcessResult r = Run({m->name, "--buffer", "wawbo:2", "--buffer-weights", "1,1,2,2,3,3", "--holdout",
                                     "2", "--rolling", "5", "--json", "t.tsv"});
        if (r.exitCode == 1) continue;  // a model that cannot fit this series says so
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const json result = json::parse(r.out)["result"];
        EXPECT_EQ(result["buffer"]["operator"], "wawbo");
        EXPECT_EQ(result["buffer"]["times"], 2);
        EXPECT_EQ(result["buffer"]["weights"].size(), 6u);
        EXPECT_EQ(result["buffer"]["buffered"], result["actual"]);
        EXPECT_EQ(result["holdout"]["actual"], (json{212.4, 260.9}));
        EXPECT_EQ(result["rolling"]["window"], 5);
        EXPECT_EQ(result["rolling"]["actual"], (json{171.0, 212.4, 260.9}));
        EXPECT_EQ(result["rolling"]["forecast"].size(), 3u);
        EXPECT_TRUE(result["rolling"]["mean_relative_error"].is_number());
        EXPECT_TRUE(result["rolling"]["rmse"].is_number());
        // Without the options the result has neither member.
        const json plain = json::parse(Run({m->name, "--json", "t.tsv"}).out)["result"];
        EXPECT_FALSE(plain.contains("buffer"));
        EXPECT_FALSE(plain.contains("rolling"));
        ++checked;
    }
    EXPECT_GT(checked, 2);
}

TEST_F(BufferCli, CompareRanksByTheRollingErrorAndGivesEachRowsErrors) {
    const ProcessResult r = Run({"compare", "--rolling", "5", "--buffer", "awbo", "--json", "t.tsv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json result = json::parse(r.out)["result"];
    EXPECT_EQ(result["rolling"], 5);
    EXPECT_EQ(result["buffer"]["operator"], "awbo");
    std::vector<std::pair<int, double>> ranked;
    for (const json& row : result["models"])
        if (row["ok"]) ranked.emplace_back(row["rank"].get<int>(), row["rolling_mean_relative_error"].get<double>());
    std::sort(ranked.begin(), ranked.end());
    ASSERT_GT(ranked.size(), 1u);
    for (std::size_t i = 0; i + 1 < ranked.size(); ++i) EXPECT_LE(ranked[i].second, ranked[i + 1].second);
}

TEST_F(BufferCli, BatchAddsTheRollingColumns) {
    Write("lines.csv", "36.5,54.3,80.1,109.8,143.2,171.0\n1,2,3\n");
    const ProcessResult r =
        Run({"dgm11", "--batch", "lines.csv", "--rolling", "4", "--buffer", "asbo", "--count", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string header = r.out.substr(0, r.out.find('\n'));
    EXPECT_EQ(header,
              "line,ok,message,n,beta1,beta2,mean_relative_error,c,p,level,rolling_mean_relative_error,"
              "rolling_rmse,forecast_1");
    const auto commas = [](const std::string& line) { return std::count(line.begin(), line.end(), ','); };
    std::size_t at = header.size() + 1;
    for (int line = 0; line < 2; ++line) {
        const std::size_t end = r.out.find('\n', at);
        EXPECT_EQ(commas(r.out.substr(at, end - at)), commas(header)) << line;
        at = end + 1;
    }
}

TEST_F(BufferCli, BufferCommandWritesEachValuesFormula) {
    Write("b.tsv", "36.5\t54.3\t80.1\t109.8\t143.2\n");
    const ProcessResult r = Run({"buffer", "--operator", "asbo", "--times", "2", "b.tsv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("x_d(4) = 2*x(4)^2/(x(4)+x(5)) = "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("第2次作用"), std::string::npos);
    const json doc = json::parse(Run({"buffer", "--operator", "asbo", "--times", "2", "--json", "b.tsv"}).out);
    EXPECT_EQ(doc["result"]["raw"], (json{36.5, 54.3, 80.1, 109.8, 143.2}));
    EXPECT_EQ(doc["result"]["buffered"].size(), 5u);
    EXPECT_EQ(doc["result"]["buffered"][4], 143.2);
    EXPECT_EQ(doc["result"]["times"], 2);
}

TEST_F(BufferCli, BadInvocationsNameTheProblem) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> usage = {
        {{"dgm11", "--buffer", "xyz", "t.tsv"}, "--buffer \"xyz\" is not one of awbo|"},
        {{"dgm11", "--buffer", "awbo:3", "t.tsv"}, "--buffer \"awbo:3\""},
        {{"dgm11", "--buffer-weights", "1,x", "t.tsv"}, "--buffer-weights \"1,x\" is not a list of numbers"},
        {{"dgm11", "--rolling", "0", "t.tsv"}, "--rolling \"0\" is too small (at least 1)"},
        {{"compare", "--rolling", "5", "--rolling", "5", "t.tsv"}, "--rolling given twice"},
        {{"buffer", "t.tsv"}, "buffer needs --operator"},
        {{"buffer", "--operator", "abc", "t.tsv"}, "--operator \"abc\""},
        {{"buffer", "--operator", "awbo", "--times", "3", "t.tsv"}, "--times \"3\" is not 1 or 2"},
        {{"buffer", "--operator", "awbo", "--count", "3", "t.tsv"}, "unknown option \"--count\""},
    };
    for (const auto& [args, mention] : usage) {
        SCOPED_TRACE(args[1]);
        const ProcessResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(mention), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: quorvant-cli"), std::string::npos) << r.err;
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"dgm11", "--buffer", "wasbo", "t.tsv"}, "需要权重"},
        {{"dgm11", "--buffer", "awbo", "--buffer-weights", "1,1,1,1,1,1,1,1", "t.tsv"}, "不带权重"},
        {{"dgm11", "--buffer-weights", "1,2", "t.tsv"}, "没有选择缓冲算子"},
        {{"dgm11", "--buffer", "wawbo", "--buffer-weights", "1,1,1,1,1,0,1,1", "t.tsv"}, "大于0"},
        {{"dgm11", "--buffer", "wawbo", "--buffer-weights", "1,1,1,1,1,1,1,1", "--holdout", "1", "t.tsv"}, "8个权重"},
        {{"dgm11", "--rolling", "8", "t.tsv"}, "滚动检验的窗口长度W"},
        {{"buffer", "--operator", "wawbo", "--weights", "1,2", "t.tsv"}, "2个权重"},
    };
    for (const auto& [args, mention] : refused) {
        SCOPED_TRACE(args[1] + " " + args[2]);
        const ProcessResult r = Run(args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(mention), std::string::npos) << r.err;
    }
}

}  // namespace
