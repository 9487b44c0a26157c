// quorvant-cli --background: every model with a background value takes it
// (a page model through its fit on plain numbers) and gives the weight in its
// JSON, the other models refuse it, and a bad value names its problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "cli_dir_test.h"
#include "model_list.h"
#include "run_process.h"
#include "series_model.h"

namespace fs = std::filesystem;

namespace {

class BackgroundCli : public CliDirTest {
protected:
    void SetUp() override {
        CliDirTest::SetUp();
        if (HasFatalFailure()) return;
        std::ofstream(m_dir / "t.tsv", std::ios::binary) << "10\t11\t12.5\t14.8\t18\t22.5\t28.6\t37\t48\n";
    }
};

TEST_F(BackgroundCli, ModelsWithABackgroundValueTakeItAndTheOthersRefuseIt) {
    int weighted = 0;
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        SCOPED_TRACE(m->name);
        std::vector<std::string> args{m->name, "--background", "0.3", "--json", "t.tsv"};
        if (m->shape) args.insert(args.begin() + 1, {m->shape->option, "0.5"});
        const ProcessResult r = Run(args);
        if (m->fitWeighted) {
            ++weighted;
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_NE(r.out.find("\"background\":0.3,"), std::string::npos);
        } else if (FindModel(m->name)->cliRun == CliRun::OneSeries) {
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_NE(r.err.find(std::string("--background does not apply to ") + m->name), std::string::npos) << r.err;
        }
    }
    EXPECT_GT(weighted, 0);
    const ProcessResult compared =
        Run({"compare", "--background", "search", "--power", "0.5", "--order", "0.5", "--json", "t.tsv"});
    EXPECT_EQ(compared.exitCode, 0) << compared.err;
    EXPECT_NE(compared.out.find("\"background\":"), std::string::npos);
}

TEST_F(BackgroundCli, BadValuesNameTheProblem) {
    for (const char* value : {"1.5", "-0.1", "x", "nan", ""}) {
        SCOPED_TRACE(value);
        const ProcessResult r = Run({"ngm11k", "--background", value, "t.tsv"});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("is not a number from 0 to 1 or \"search\""), std::string::npos) << r.err;
    }
}

}  // namespace
