// quorvant-cli --batch and --check: every batch line equals a single run of
// the same series (CSV fields and JSON Lines alike), CSV quoting, the exit
// statuses, and the checks text after the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli_dir_test.h"
#include "reference_runs.h"
#include "run_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Records of RFC 4180 CSV text (LF or CR LF between records).
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = rows.back().back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            rows.emplace_back(1);
        } else if (c != '\r') {
            field += c;
        }
    }
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

// A JSON value as its batch CSV field: numbers in their JSON form, null empty.
std::string CsvForm(const json& v) { return v.is_null() ? "" : v.dump(); }

class BatchRun : public CliDirTest {
protected:
    // The single-run JSON object of one series (fields turned into a tab-separated row).
    json Single(const std::string& model, std::string series, const std::vector<std::string>& options) {
        for (char& c : series)
            if (c == ',') c = '\t';
        std::vector<std::string> args = {model};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("--json");
        args.push_back(Write("single.tsv", series + "\n"));
        json object = json::parse(Run(args).out);
        // A file read into the grid adds the notice of the fields it left
        // out, last; a batch line is no paste and gives none.
        json& messages = object["messages"];
        if (!messages.empty() && messages.back()["caption"] == "提示") messages.erase(messages.size() - 1);
        return object;
    }
};

// Good series, too short, a zero, a hole, comma separated, full-width digits,
// more than 15 fields, a huge value, CR LF and blank lines; fields of every
// length from 1 to 11 bytes with both separators, so that separators fall at
// every place of the reader's 8-byte steps, and a 16th field that is not read.
const std::vector<std::string> kSeries = {
    "2.874\t3.278\t3.337\t3.390\t3.679",
    "1,2,3",
    "5\t0\t3\t4",
    "1,2,,4,5",
    "12.1,13.5,15.2,17.1,19.3,21.0",
    "\xef\xbc\x91\xef\xbc\x90\t11\t12.5\t13",
    "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\t15\t16\t17",
    "1\t2\t3\t1000000",
    "3\t3\t3\t3",
    "1,2.5\t3.25,4.125\t5.0625,6.03125\t7.015625,8.0078125,9.00390625\t10.001953125,11.0009765625",
    "12345678.9,1\t2\t3\t4",
    "101\t102.5,104\t106.25\t108,110.125\t112,114.5,116\t118.75\t120,122,124.5,126,128.25,x12345678901",
};

std::string BatchFile() {
    std::string text;
    for (const std::string& s : kSeries) text += s + "\r\n\n";
    return text;
}

TEST_F(BatchRun, CsvLinesEqualSingleRuns) {
    for (const char* model : {"gm11", "verhulst"}) {
        for (const bool fill : {false, true}) {
            std::vector<std::string> options = {"--count", "3"};
            if (fill) options.push_back("--fill");
            std::vector<std::string> args = {model, "--batch", Write("series.csv", BatchFile())};
            args.insert(args.end(), options.begin(), options.end());
            const ProcessResult run = Run(args);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(run.err, "");
            const auto rows = ParseCsv(run.out);
            ASSERT_EQ(rows.size(), kSeries.size() + 1);
            EXPECT_EQ(rows[0], (std::vector<std::string>{"line", "ok", "message", "n", "a", "b", "mean_relative_error",
                                                         "c", "p", "level", "forecast_1", "forecast_2", "forecast_3"}));
            for (std::size_t i = 0; i < kSeries.size(); ++i) {
                SCOPED_TRACE(std::string(model) + " line " + kSeries[i]);
                const std::vector<std::string>& row = rows[i + 1];
                ASSERT_EQ(row.size(), rows[0].size());
                const json single = Single(model, kSeries[i], options);
                EXPECT_EQ(row[0], std::to_string(2 * i + 1));
                EXPECT_EQ(row[1], single["ok"].dump());
                if (!single["ok"]) {
                    EXPECT_EQ(row[2], single["messages"][0]["text"]);
                    for (std::size_t f = 3; f < row.size(); ++f) EXPECT_EQ(row[f], "");
                    continue;
                }
                const json& r = single["result"];
                const json& c = single["checks"];
                EXPECT_EQ(row[2], "");
                EXPECT_EQ(row[3], std::to_string(r["actual"].size()));
                EXPECT_EQ(row[4], CsvForm(r["a"]));
                EXPECT_EQ(row[5], CsvForm(r["b"]));
                EXPECT_EQ(row[6], CsvForm(c["mean_relative_error"]));
                EXPECT_EQ(row[7], CsvForm(c["c"]));
                EXPECT_EQ(row[8], CsvForm(c["p"]));
                EXPECT_EQ(row[9], CsvForm(c["level"]));
                for (std::size_t f = 0; f < 3; ++f) EXPECT_EQ(row[10 + f], CsvForm(r["forecast"][f]));
            }
        }
    }
}

TEST_F(BatchRun, JsonLinesAreSingleRunsWithTheLineNumber) {
    const ProcessResult run = Run({"gm11", "--batch", Write("series.tsv", BatchFile()), "--json", "--count", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream in(run.out);
    std::size_t i = 0;
    for (std::string line; std::getline(in, line); ++i) {
        ASSERT_LT(i, kSeries.size());
        json object = json::parse(line);
        EXPECT_EQ(object["line"], 2 * i + 1);
        object.erase("line");
        EXPECT_EQ(object, Single("gm11", kSeries[i], {"--count", "2"})) << kSeries[i];
    }
    EXPECT_EQ(i, kSeries.size());
}

TEST_F(BatchRun, QuotesFieldsAndReportsUnreadableFiles) {
    // A message with a line break and the fill question's text are quoted only where needed.
    const ProcessResult run = Run({"gm11", "--batch", Write("s.tsv", "1,2\n")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\n1,false,\"GM(1,1)"), std::string::npos) << run.out;

    const ProcessResult missing = Run({"gm11", "--batch", "no-such-file.tsv"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "quorvant-cli: cannot read \"no-such-file.tsv\": No such file or directory\n");

    for (const std::vector<std::string>& bad : {std::vector<std::string>{"gm1n", "--batch", "s.tsv"},
                                                {"gm11", "--batch", "s.tsv", "table.tsv"},
                                                {"relational", "--check"},
                                                {"gm11", "--json", "--json"},
                                                {"gm11", "--batch"}}) {
        const ProcessResult r = Run(bad);
        EXPECT_EQ(r.exitCode, 2) << bad[1];
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(BatchRun, CheckAppendsTheChecksAfterTheReport) {
    const fs::path golden = ReferenceRunDir("gm11-textbook");
    const ProcessResult run = RunProcess(CliPath(), {"gm11", "--count", "3", "--check", "table.tsv"}, golden.string());
    ASSERT_EQ(run.exitCode, 0);
    const std::string report = ReadWholeFile((golden / "expected.out").string());
    ASSERT_EQ(run.out.compare(0, report.size(), report), 0);
    const std::string checks = run.out.substr(report.size());
    EXPECT_EQ(checks.rfind("\n\n****精度检验****\n", 0), 0u);
    EXPECT_NE(checks.find("结论：通过级比检验\n"), std::string::npos);
    EXPECT_NE(checks.find("平均相对误差 Δ̄ = 1.6022 %\n"), std::string::npos);
    EXPECT_NE(checks.find("总精度等级：二级（合格）\n"), std::string::npos);

    // A run that stops prints nothing on stdout, checks or not.
    const fs::path stopped = ReferenceRunDir("gm11-constant-series");
    const ProcessResult none = RunProcess(CliPath(), {"gm11", "--check", "table.tsv"}, stopped.string());
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
}

}  // namespace
