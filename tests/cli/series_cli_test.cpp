// quorvant-cli for the single-series models and compare: --help lists the
// registry, bad invocations name their problem, table layouts read the same
// series, and a batch keeps its columns for failed lines.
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

class SeriesCli : public CliDirTest {
protected:
};

TEST_F(SeriesCli, HelpListsEveryModelOfTheRegistry) {
    const ProcessResult r = Run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    for (const SeriesModelDef* m : SeriesModelDefs())
        EXPECT_NE(r.out.find("  " + std::string(m->name) + " "), std::string::npos) << m->name;
    EXPECT_NE(r.out.find("compare"), std::string::npos);
}

TEST_F(SeriesCli, BadInvocationsNameTheProblem) {
    Write("t.tsv", "1\t2\t3\t4\t5\n");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"dgm11", "--power", "0.5", "t.tsv"}, "--power does not apply to dgm11"},
        {{"ngbm11", "--order", "0.5", "t.tsv"}, "--order does not apply"},
        {{"dgm11", "--models", "gm11", "t.tsv"}, "--models does not apply"},
        {{"compare", "--batch", "t.tsv"}, "--batch does not apply"},
        {{"compare", "--models", "gm11,nonesuch", "t.tsv"}, "nonesuch"},
        {{"dgm11", "--holdout", "0", "t.tsv"}, "--holdout \"0\""},
        {{"dgm11", "--count", "-1", "t.tsv"}, "--count \"-1\""},
        {{"dgm11", "--window", "2.5", "t.tsv"}, "--window \"2.5\""},
        {{"dgm11", "--holdout", "1.5", "t.tsv"}, "--holdout \"1.5\" is not a whole number"},
        {{"dgm11", "--count", "99999999999999999999", "t.tsv"}, "\" is out of range (at most 2147483647)"},
        {{"dgm11", "--holdout", "0", "t.tsv"}, "--holdout \"0\" is too small (at least 1)"},
        {{"ngbm11", "--power", "1e-400", "t.tsv"}, "--power \"1e-400\" is too small"},
        {{"ngbm11", "--power", " 1", "t.tsv"}, "--power \" 1\" is not a number"},
        {{"ngbm11", "--power", "0x1p3", "t.tsv"}, "--power \"0x1p3\" is not a number"},
        {{"compare", "--models", "dgm11", "--power", "0.5", "t.tsv"}, "--power does not apply to the models in"},
        // Control characters of an echoed argument are not written out.
        {{"dgm11", "--po\x01wer\x1b[2J", "t.tsv"}, "unknown option \"--po?wer?[2J\""},
        {{"dgm11", "--count", "1\r\n2", "t.tsv"}, "--count \"1??2\""},
        {{"ngbm11", "--power", "inf", "t.tsv"}, "--power \"inf\""},
        {{"dgm11", "--count", "2", "--count", "3", "t.tsv"}, "twice"},
        {{"dgm11", "t.tsv", "--holdout"}, "--holdout needs"},
        {{"dgm11", "t.tsv", "t.tsv"}, "too many"},
        {{"dgm11", "--batch", "t.tsv", "t.tsv"}, "no table files"},
        {{"dgm11", "missing.tsv"}, "missing.tsv"},
    };
    for (const auto& [args, mention] : cases) {
        SCOPED_TRACE(args[1]);
        const ProcessResult r = Run(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(mention), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// Each model's shape option is read, checked and documented from its
// definition: the model and compare take it, the other models refuse it.
TEST_F(SeriesCli, ShapeOptionsComeFromTheDefinitions) {
    Write("t.tsv", "12.1\t15.3\t19.8\t22.6\t28.4\t31.0\t36.9\t41.7\n");
    const ProcessResult help = Run({"--help"});
    int shaped = 0;
    for (const SeriesModelDef* m : SeriesModelDefs()) {
        const ShapeParameter* shape = m->shape;
        if (!shape) continue;
        ++shaped;
        SCOPED_TRACE(shape->option);
        const std::string usage = std::string("[") + shape->option + " " + shape->placeholder + "]";
        EXPECT_NE(help.out.find(usage), std::string::npos);
        EXPECT_NE(help.out.find(std::string("  ") + shape->option + " " + shape->placeholder + " "), std::string::npos);
        const ProcessResult fixed = Run({m->name, shape->option, "0.5", "--json", "t.tsv"});
        ASSERT_EQ(fixed.exitCode, 0) << fixed.err;
        EXPECT_NE(fixed.out.find("\"" + std::string(m->parameterNames.back()) + "\":0.5,"), std::string::npos);
        EXPECT_EQ(Run({"compare", shape->option, "0.5", "t.tsv"}).exitCode, 0);
        const ProcessResult twice = Run({m->name, shape->option, "0.5", shape->option, "0.5", "t.tsv"});
        EXPECT_NE(twice.err.find("given twice"), std::string::npos) << twice.err;
        EXPECT_NE(twice.err.find(usage), std::string::npos) << twice.err;
        for (const SeriesModelDef* other : SeriesModelDefs()) {
            if (other->shape && std::string(other->shape->option) == shape->option) continue;
            if (FindModel(other->name)->cliRun != CliRun::OneSeries) continue;  // run as its page
            const ProcessResult refused = Run({other->name, shape->option, "0.5", "t.tsv"});
            EXPECT_EQ(refused.exitCode, 2) << other->name;
            EXPECT_NE(refused.err.find(std::string(shape->option) + " does not apply to " + other->name),
                      std::string::npos)
                << refused.err;
        }
    }
    EXPECT_GT(shaped, 0);
}

TEST_F(SeriesCli, RowColumnAndHeaderLayoutsReadTheSameSeries) {
    Write("row.tsv", "3\t3.6\t4.3\t5.2\t6.2\n");
    Write("header-column.tsv", "产量\t3\t3.6\t4.3\t5.2\t6.2\n");
    Write("column.tsv", "值\n3\n3.6\n4.3\n5.2\n6.2\n");
    Write("table.csv", "3,3.6,4.3,5.2,6.2\r\n9,9,9,9,9\r\n");
    const ProcessResult row = Run({"dgm11", "--json", "row.tsv"});
    ASSERT_EQ(row.exitCode, 0) << row.err;
    for (const char* file : {"header-column.tsv", "column.tsv", "table.csv"}) {
        SCOPED_TRACE(file);
        const ProcessResult r = Run({"dgm11", "--json", file});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, row.out);
    }
    Write("hole.tsv", "3\t3.6\t\t5.2\t6.2\n");
    const ProcessResult hole = Run({"dgm11", "hole.tsv"});
    EXPECT_EQ(hole.exitCode, 1);
    EXPECT_EQ(hole.err, "错误提示: 表格第1行,第3列没有数据，序列中间不能有空格！\n");
    Write("word.tsv", "值\n3\n3.6\nabc\n5\n");
    EXPECT_EQ(Run({"ndgm11", "word.tsv"}).err,
              "错误提示: 表格第4行,第1列的数据“abc”不是正数，请输入大于0的有限数值！\n");
}

TEST_F(SeriesCli, BatchRowsKeepTheirColumns) {
    Write("lines.csv", "1,2,3,4,5\nnot,a,series\n1,2,3\n");
    const ProcessResult r = Run({"ndgm11", "--batch", "lines.csv", "--count", "2", "--holdout", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < r.out.size();) {
        const std::size_t end = r.out.find('\n', at);
        lines.push_back(r.out.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0],
              "line,ok,message,n,beta1,beta2,beta3,mean_relative_error,c,p,level,holdout_mean_relative_error,"
              "forecast_1,forecast_2");
    const auto commas = [](const std::string& s) { return std::count(s.begin(), s.end(), ','); };
    for (const std::string& line : lines) EXPECT_EQ(commas(line), commas(lines[0])) << line;
    EXPECT_EQ(lines[3].rfind("3,false,序列中至少要有4个数据", 0), 0u) << lines[3];
}

// The batch reads its lines as the page models' batch does: a byte-order
// mark is skipped, a line longer than any series is refused unread with
// its columns kept, and the lines after it still run.
TEST_F(SeriesCli, BatchSkipsAMarkAndRefusesAnEndlessLine) {
    Write("lines.csv",
          "\xEF\xBB\xBF"
          "1,2,3,4,5\n" +
              std::string(700000, '7') + "\n3,3.6,4.3,5.2,6.2\n");
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "json" : "csv");
        std::vector<std::string> args = {"dgm11", "--batch", "lines.csv", "--count", "1"};
        if (json) args.push_back("--json");
        const ProcessResult r = Run(args);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < r.out.size();) {
            const std::size_t end = r.out.find('\n', at);
            lines.push_back(r.out.substr(at, end - at));
            at = end + 1;
        }
        ASSERT_EQ(lines.size(), json ? 3u : 4u);
        const std::size_t first = json ? 0 : 1;
        EXPECT_NE(lines[first].find(json ? "\"line\":1,\"model\":\"dgm11\",\"ok\":true" : "1,true,"),
                  std::string::npos);
        EXPECT_NE(lines[first + 1].find("the line is longer than"), std::string::npos) << lines[first + 1];
        EXPECT_NE(lines[first + 2].find(json ? "\"line\":3,\"model\":\"dgm11\",\"ok\":true" : "3,true,"),
                  std::string::npos);
        if (!json) {
            // Fields outside quotes: the message is quoted, its commas its own.
            const auto fields = [](const std::string& line) {
                int count = 1;
                bool quoted = false;
                for (char c : line) {
                    if (c == '"') quoted = !quoted;
                    else if (c == ',' && !quoted) ++count;
                }
                return count;
            };
            EXPECT_EQ(fields(lines[2]), fields(lines[0])) << lines[2];
        }
    }
}

}  // namespace
