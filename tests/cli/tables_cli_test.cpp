// quorvant-cli --tables, --decimals, --xlsx and --no-report: every reference
// run that computes gives its report unchanged with the tables after it (or
// the tables alone), its JSON unchanged but for a "tables" member; each
// format once on the command line; the option refusals of every command;
// the workbook saved at a path taken literally.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "cli_dir_test.h"
#include "reference_runs.h"
#include "run_process.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

std::string Golden(const fs::path& dir, const char* file) { return ReadWholeFile((dir / file).string()); }

bool Has(const std::vector<std::string>& args, const std::string& arg) {
    return std::find(args.begin(), args.end(), arg) != args.end();
}

// Every reference run that computed (exit 0), not a batch, not of the table options themselves.
std::vector<ReferenceRun> ComputedRuns() {
    std::vector<ReferenceRun> runs;
    for (const ReferenceRun& run : ReferenceRuns()) {
        const std::vector<std::string> args = ReferenceArgLines(run.dir);
        if (Golden(run.dir, "expected.exit") != "0\n" || Has(args, "--batch") || Has(args, "--tables") ||
            Has(args, "--no-report") || args.front() == "buffer")
            continue;
        runs.push_back(run);
    }
    return runs;
}

// The word a caption starts with in the run's language: "表 N …" or "Table N …".
std::string CaptionWord(const fs::path& dir) { return ReadReferenceArgs(dir).lang == "en" ? "Table " : "表 "; }

// Each table of the JSON member well formed: caption "表 N …" (`word` N …), rows as long as the headers.
void ExpectTablesMember(const json& tables, const std::string& word) {
    ASSERT_TRUE(tables.is_array());
    ASSERT_FALSE(tables.empty());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const json& t = tables[i];
        EXPECT_EQ(t["caption"].get<std::string>().rfind(word + std::to_string(i + 1) + " ", 0), 0u);
        EXPECT_TRUE(t["note"].is_string());
        for (const json& row : t["rows"]) EXPECT_EQ(row.size(), t["headers"].size());
    }
}

TEST(TablesCli, EveryComputedRunKeepsItsOutputAndAddsItsTables) {
    int runs = 0;
    for (const ReferenceRun& ref : ComputedRuns()) {
        SCOPED_TRACE(ref.name);
        ++runs;
        std::vector<std::string> args = ReferenceArgLines(ref.dir);
        const std::string expected = Golden(ref.dir, "expected.out");
        args.insert(args.begin() + 1, {"--tables", "tsv"});
        const ProcessResult withTables = RunProcess(CliPath(), args, ref.dir.string());
        EXPECT_EQ(withTables.exitCode, 0) << withTables.err;
        EXPECT_EQ(withTables.err, Golden(ref.dir, "expected.err"));
        if (Has(args, "--json")) {
            json doc = json::parse(withTables.out);
            ExpectTablesMember(doc["tables"], CaptionWord(ref.dir));
            doc.erase("tables");
            EXPECT_EQ(doc, json::parse(expected));  // the object otherwise unchanged
            continue;
        }
        ASSERT_EQ(withTables.out.substr(0, expected.size()), expected);
        const std::string tables = withTables.out.substr(expected.size());
        EXPECT_EQ(tables.rfind("\n\n" + CaptionWord(ref.dir) + "1 ", 0), 0u) << tables;
        args.insert(args.begin() + 1, "--no-report");
        const ProcessResult alone = RunProcess(CliPath(), args, ref.dir.string());
        EXPECT_EQ(alone.exitCode, 0);
        if (Has(args, "--check")) {
            const char* heading = Has(args, "--lang") ? "****Accuracy checks****" : "****精度检验****";
            EXPECT_NE(alone.out.find(heading), std::string::npos);
        } else {
            EXPECT_EQ(alone.out, tables.substr(2));  // the report left out, nothing else
        }
    }
    EXPECT_GT(runs, 20);
}

class TablesCliFiles : public CliDirTest {
protected:
    void SetUp() override {
        CliDirTest::SetUp();
        if (HasFatalFailure()) return;
        std::ofstream(m_dir / "s.tsv") << "2.874\t3.278\t3.337\t3.390\t3.679\n";
        std::ofstream(m_dir / "g.tsv") << "\t质量\t成本\n甲\t1\t2\n<img src=x onerror=alert(1)>\t2\t2\n丙\t3\t1\n";
    }
};

TEST_F(TablesCliFiles, EachFormatWithItsDecimals) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> parts;  // what the output holds
    };
    const Case cases[] = {
        {{"gm11", "--tables", "html", "--no-report", "s.tsv"},
         {"<table align=\"center\" style=", "表 1 GM(1,1) 模型误差检验", ">3.2320</td>", "border-top:1.5pt solid"}},
        {{"gm11", "--tables", "latex", "--decimals", "2", "--no-report", "s.tsv"},
         {"\\toprule", "\\caption{GM(1,1) 模型精度检验}", "2 & 3.28 & 3.23 & 0.05 & 1.40 \\\\"}},
        {{"dgm11", "--tables", "markdown", "--decimals", "0", "--no-report", "s.tsv"},
         {"**表 1 DGM\\(1,1\\) 模型误差检验**", "| 2 | 3 | 3 | 0 | 1 |"}},
        {{"compare", "--holdout", "1", "--models", "gm11,dgm11", "--tables", "tsv", "--no-report", "s.tsv"},
         {"表 1 模型比较：按留出检验平均相对误差排名\n排名\t模型\t"}},
        {{"gra", "--labels", "--tables", "html", "--no-report", "g.tsv"},
         {"&lt;img src=x onerror=alert(1)&gt;", "表 2 指标权重", "表 3 灰色关联系数 ξ"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[2]);
        const ProcessResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        for (const std::string& part : c.parts) EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
        EXPECT_EQ(r.out.find("<img"), std::string::npos);
    }
}

TEST_F(TablesCliFiles, RefusalsOfEveryCommand) {
    const std::vector<std::string> commands[] = {{"gm11"}, {"relational"}, {"dgm11"}, {"compare"}, {"gra", "--labels"}};
    const std::vector<std::string> refused[] = {
        {"--tables", "pdf"},
        {"--tables"},
        {"--decimals", "16"},
        {"--decimals", "-1"},
        {"--decimals", "2"},
        {"--no-report"},
        {"--tables", "tsv", "--tables", "tsv"},
        {"--xlsx", ""},
    };
    for (const auto& command : commands)
        for (const auto& options : refused) {
            std::vector<std::string> args = command;
            args.insert(args.end(), options.begin(), options.end());
            if (options.size() != 1 || options[0] != "--tables")
                args.push_back(command[0] == "gra" ? "g.tsv" : "s.tsv");
            SCOPED_TRACE(args[0] + " " + options[0]);
            const ProcessResult r = Run(args);
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(r.out, "");
            EXPECT_NE(r.err.find("usage: quorvant-cli"), std::string::npos) << r.err;
        }
    for (const std::vector<std::string>& batch :
         {std::vector<std::string>{"gm11", "--batch", "s.tsv", "--tables", "tsv"},
          {"dgm11", "--batch", "s.tsv", "--xlsx", "b.xlsx"}}) {
        const ProcessResult r = Run(batch);
        EXPECT_EQ(r.exitCode, 2) << batch[0];
        EXPECT_NE(r.err.find("do not apply to --batch"), std::string::npos) << r.err;
    }
}

#if defined(QV_HAVE_XLSX_WRITER)
TEST_F(TablesCliFiles, WorkbookAtTheGivenPathTakenLiterally) {
    // A name a shell would expand or split is only a name here.
    const std::string name = "$(touch pwned); x `y` 'z'.xlsx";
    const ProcessResult r = Run({"gm11", "--xlsx", name, "--no-report", "s.tsv"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(fs::exists(m_dir / name));
    EXPECT_FALSE(fs::exists(m_dir / "pwned"));
    EXPECT_EQ(ReadWholeFile((m_dir / name).string()).substr(0, 2), "PK");
    // The report stays on stdout beside the workbook; a folder that is missing is said, with status 2.
    const ProcessResult both = Run({"gra", "--labels", "--xlsx", "g.xlsx", "g.tsv"});
    EXPECT_EQ(both.exitCode, 0);
    EXPECT_NE(both.out.find("****计算结束****"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_dir / "g.xlsx"));
    const ProcessResult missing = Run({"compare", "--xlsx", "no/such/dir.xlsx", "s.tsv"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("quorvant-cli: cannot write \"no/such/dir.xlsx\""), std::string::npos) << missing.err;
}
#endif

}  // namespace
