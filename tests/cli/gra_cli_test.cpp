// quorvant-cli gra: option errors (exit 2 with the usage line), analysis
// refusals (exit 1, one message), and lists given by number or by name; and
// every whole-table analysis as its row describes it (help, option checks).
#include <gtest/gtest.h>

#include "model_list.h"
#include "reference_runs.h"
#include "run_process.h"

namespace {

ProcessResult Gra(std::vector<std::string> args) {
    args.insert(args.begin(), "gra");
    return RunProcess(CliPath(), args, ReferenceRunDir("gra-suppliers").string());
}

TEST(GraCli, BadOptionsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"--normalize", "zscore", "suppliers.tsv"}, "--normalize does not take \"zscore\""},
        {{"--orientation", "diagonal", "suppliers.tsv"}, "--orientation does not take \"diagonal\""},
        {{"--along", "rows", "suppliers.tsv"}, "--along does not take \"rows\""},
        {{"--rho", "half", "suppliers.tsv"}, "--rho \"half\" is not a number"},
        {{"--rho"}, "--rho needs a value"},
        {{"--json", "--json", "suppliers.tsv"}, "--json given twice"},
        {{"--frobnicate", "suppliers.tsv"}, "unknown option --frobnicate"},
        {{"suppliers.tsv", "other.tsv"}, "more than one FILE"},
        {{"--labels", "--cost", "运费", "suppliers.tsv"}, "--cost: no indicator \"运费\""},
        {{"--labels", "--cost", "5", "suppliers.tsv"}, "--cost: no indicator \"5\""},
        {{"--labels", "--reference", "戊", "suppliers.tsv"}, "--reference: no sequence \"戊\""},
        {{"--labels", "--weights", "1,x,1,1", "suppliers.tsv"}, "--weights \"x\" is not a number"},
        {{"missing.tsv"}, "missing.tsv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const ProcessResult run = Gra(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: quorvant-cli gra "), std::string::npos) << run.err;
    }
}

TEST(GraCli, RefusalsPrintOneMessageAndExitOne) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        // The header row is not a number without --labels.
        {{"suppliers.tsv"}, "错误提示: 表格第1行,第1列不是数字，请重新输入！\n"},
        {{"--labels", "--rho", "1.5", "suppliers.tsv"}, "错误提示: 分辨系数ρ必须大于0且不大于1，请重新输入！\n"},
        {{"--labels", "--reference", "9", "suppliers.tsv"}, "错误提示: 参考序列的序号超出范围，请重新选择！\n"},
        {{"--labels", "--weights", "1,2", "suppliers.tsv"},
         "错误提示: 权重的个数(2)与指标的个数(4)不一致，请重新输入！\n"},
        {{"--labels", "--cost", "成本", "--normalize", "interval", "suppliers.tsv"},
         "错误提示: 成本型指标需要按指标进行区间值化，请重新选择无量纲化方式！\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const ProcessResult run = Gra(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.message);
    }
}

TEST(GraCli, ListsByNumberOrNameAndStandardInputGiveTheSameRun) {
    const std::vector<std::string> base = {"--labels",   "--normalize", "interval", "--along",
                                           "indicators", "--weights",   "entropy"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return Gra(args);
    };
    const ProcessResult byName = with({"--cost", "成本,交货天数", "--reference", "乙", "suppliers.tsv"});
    const ProcessResult byNumber = with({"--cost", "2,3", "--reference", "2", "suppliers.tsv"});
    ASSERT_EQ(byName.exitCode, 0) << byName.err;
    EXPECT_EQ(byName.out, byNumber.out);
    EXPECT_NE(byName.out.find("2.确定参考序列——乙\n"), std::string::npos);

    std::vector<std::string> args = {"gra", "--labels", "--reference", "ideal"};
    const std::string dir = ReferenceRunDir("gra-suppliers").string();
    const ProcessResult fromFile =
        RunProcess(CliPath(), {"gra", "--labels", "--reference", "ideal", "suppliers.tsv"}, dir);
    const ProcessResult fromStdin = RunProcess(CliPath(), args, dir, dir + "/suppliers.tsv");
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, fromStdin.out);
}

// Each analysis row: --help lists its usage line and every option; the
// command refuses what its definition does not offer, names a value it does
// not take and takes no second FILE, each time with its own usage line.
TEST(AnalysisRows, HelpAndOptionChecksFollowTheDefinition) {
    const ProcessResult help = RunProcess(CliPath(), {"--help"});
    int analyses = 0;
    for (const ModelEntry* row : AllModels()) {
        if (!row->analysis) continue;
        ++analyses;
        const std::string name = row->cliName;
        SCOPED_TRACE(name);
        EXPECT_EQ(row->cliRun, CliRun::WholeTable);
        ASSERT_NE(row->analysis->run, nullptr);
        const std::string usage = "usage: quorvant-cli " + name + " ";
        EXPECT_NE(help.out.find("       quorvant-cli " + name + " ["), std::string::npos) << help.out;
        const std::string dir = ReferenceRunDir("gra-suppliers").string();
        std::vector<std::vector<std::string>> refused = {{"--no-such-option", "1"}, {"a.tsv", "b.tsv"}};
        for (const AnalysisOption& option : row->analysis->options) {
            EXPECT_NE(help.out.find(std::string(option.name) + " "), std::string::npos) << option.name;
            if (option.value == OptionValue::Choice || option.value == OptionValue::Number)
                refused.push_back({option.name, "no-such-value"});
            refused.push_back(option.value == OptionValue::Flag ? std::vector<std::string>{option.name, option.name}
                                                                : std::vector<std::string>{option.name});
        }
        for (std::vector<std::string> args : refused) {
            args.insert(args.begin(), name);
            const ProcessResult run = RunProcess(CliPath(), args, dir);
            EXPECT_EQ(run.exitCode, 2) << args[1];
            EXPECT_TRUE(run.out.empty());
            EXPECT_NE(run.err.find(usage), std::string::npos) << run.err;
        }
    }
    EXPECT_GT(analyses, 0);
}

}  // namespace
