// quorvant-cli cluster: option errors (exit 2 with the usage line), refusals
// of the data (exit 1, one message, with --json an object with ok false), the
// table from standard input, the full report, and random tables whose JSON
// numbers are checked against the definitions recomputed here.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>

#include "reference_runs.h"
#include "run_process.h"

namespace fs = std::filesystem;

namespace {

ProcessResult Cluster(std::vector<std::string> args, const std::string& stdinPath = {}) {
    args.insert(args.begin(), "cluster");
    return RunProcess(CliPath(), args, ReferenceRunDir("cluster-hand-worked").string(), stdinPath);
}

// A scratch folder for generated tables, removed at the end.
struct Scratch {
    fs::path dir = fs::temp_directory_path() / ("qv-cluster-" + std::to_string(std::random_device{}()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    }
};

TEST(ClusterCli, BadCommandLinesAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"objects.tsv"}, "needs TABLE and FUNCTIONS"},
        {{"objects.tsv", "functions.csv", "more.tsv"}, "more than TABLE and FUNCTIONS"},
        {{"--weights", "1,x,1", "objects.tsv", "functions.csv"}, "--weights: \"x\" is not a number"},
        {{"--weights"}, "--weights needs a value"},
        {{"--json", "--json", "objects.tsv", "functions.csv"}, "--json given twice"},
        {{"--rho", "0.5", "objects.tsv", "functions.csv"}, "unknown option --rho"},
        {{"objects.tsv", "-"}, "FUNCTIONS cannot be standard input"},
        {{"missing.tsv", "functions.csv"}, "missing.tsv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        const ProcessResult run = Cluster(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: quorvant-cli cluster"), std::string::npos) << run.err;
    }
}

TEST(ClusterCli, RefusalsOfTheDataAreRefusedCalculations) {
    const Scratch scratch;
    const std::string two = scratch.Write("two.tsv", "好\t0,1,-,-\t0,1,-,-\n");
    struct Case {
        std::string table;
        std::string functions;
        std::vector<std::string> options;
        const char* message;
    };
    const Case cases[] = {
        {"1\t-2\n", two, {}, "表格第1行,第2列是负数"},
        {"1\tx\n", two, {}, "表格第1行,第2列不是数字"},
        {"", two, {}, "表格中没有数据"},
        {"1\t2\t3\n", two, {}, "灰类 好 有 2 个指标的白化权函数，表格有 3 个指标"},
        {"1\t2\n",
         scratch.Write("order.tsv", "好\t0,1,-,-\t2,1,-,-\n"),
         {},
         "灰类 好、指标 2 的转折点 2,1,-,- 不是递增的"},
        {"1\t2\n", two, {"--weights", "1"}, "权重的个数(1)与指标的个数(2)不一致"},
        {"1\t2\n", two, {"--weights", "0,0"}, "权重之和不能为 0"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string table = scratch.Write("t" + std::to_string(n++) + ".tsv", c.table);
        for (bool json : {false, true}) {
            std::vector<std::string> args = c.options;
            if (json) args.push_back("--json");
            args.push_back(table);
            args.push_back(c.functions);
            const ProcessResult run = Cluster(args);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("错误提示: ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            if (!json) {
                EXPECT_EQ(run.out, "");
                continue;
            }
            const nlohmann::json doc = nlohmann::json::parse(run.out);
            EXPECT_EQ(doc.at("model"), "cluster");
            EXPECT_EQ(doc.at("ok"), false);
            EXPECT_TRUE(doc.at("result").is_null());
            ASSERT_EQ(doc.at("messages").size(), 1u);
            EXPECT_NE(doc.at("messages")[0].at("text").get<std::string>().find(c.message), std::string::npos);
        }
    }
}

TEST(ClusterCli, ReadsTheTableFromStandardInput) {
    const fs::path dir = ReferenceRunDir("cluster-hand-worked");
    const ProcessResult piped = Cluster({"-", "functions.csv"}, (dir / "objects.tsv").string());
    const ProcessResult named = Cluster({"objects.tsv", "functions.csv"});
    EXPECT_EQ(piped.exitCode, 0) << piped.err;
    EXPECT_EQ(piped.out, named.out);
}

TEST(ClusterCli, FullReportListsEveryFunctionValue) {
    const Scratch scratch;
    std::string table, functions = "甲";
    for (int j = 0; j < 10; ++j) functions += "\t0,1,-,-";
    functions += "\n乙" + functions.substr(3) + "\n";
    for (int i = 0; i < 5001; ++i) table += "1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";  // 100,020 values
    const std::string t = scratch.Write("big.tsv", table), f = scratch.Write("f.tsv", functions);
    const ProcessResult brief = Cluster({t, f});
    const ProcessResult full = Cluster({"--full-report", t, f});
    ASSERT_EQ(brief.exitCode, 0) << brief.err;
    ASSERT_EQ(full.exitCode, 0) << full.err;
    EXPECT_NE(brief.out.find("共 100020 个白化权函数值，多于 100000 个，此处略去"), std::string::npos);
    EXPECT_EQ(brief.out.find("对象 5001："), std::string::npos);
    EXPECT_NE(full.out.find("对象 5001：\nf(j,甲)"), std::string::npos);
}

// The definitions, written out again: f by its kind, λ, η, σ, δ, the class.
double F(const std::vector<double>& p, double x) {
    const bool has1 = !std::isnan(p[0]), has3 = !std::isnan(p[2]), has4 = !std::isnan(p[3]);
    if (has1 && has3) {  // typical
        if (x < p[0] || x > p[3]) return 0;
        return x < p[1] ? (x - p[0]) / (p[1] - p[0]) : x <= p[2] ? 1 : (p[3] - x) / (p[3] - p[2]);
    }
    if (!has1) return x > p[3] ? 0 : x <= p[2] ? 1 : (p[3] - x) / (p[3] - p[2]);  // lower
    if (has4) {                                                                   // moderate
        if (x < p[0] || x > p[3]) return 0;
        return x <= p[1] ? (x - p[0]) / (p[1] - p[0]) : (p[3] - x) / (p[3] - p[1]);
    }
    return x < p[0] ? 0 : x < p[1] ? (x - p[0]) / (p[1] - p[0]) : 1;  // upper
}

// λ by the kind the absent points give.
double Lambda(const std::vector<double>& p) {
    if (std::isnan(p[0])) return p[2];                // lower
    if (!std::isnan(p[2])) return (p[1] + p[2]) / 2;  // typical
    return p[1];                                      // moderate, upper
}

TEST(ClusterCli, RandomTablesGiveTheDefinitionsNumbers) {
    const Scratch scratch;
    std::mt19937 random(2024);
    auto below = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const double nan = std::nan("");
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        const std::size_t n = 1 + below(15), m = 1 + below(6), s = 1 + below(5);
        const bool fixed = round % 2 == 1;
        std::vector<std::vector<double>> x(n);
        std::string table;
        for (auto& row : x) {
            for (std::size_t j = 0; j < m; ++j) {
                row.push_back(static_cast<double>(below(10000)) / 100);
                table += (j ? "\t" : "") + std::to_string(row.back());
            }
            table += "\n";
        }
        // p[k][j]: the points of class k at indicator j, x1 < x2 < x3 < x4
        // with the kind's absent points NaN.
        std::vector<std::vector<std::vector<double>>> p(s);
        std::string functions;
        for (std::size_t k = 0; k < s; ++k) {
            functions += "类" + std::to_string(k + 1);
            for (std::size_t j = 0; j < m; ++j) {
                std::vector<double> q(4);
                for (double& v : q) v = static_cast<double>(below(100));
                std::sort(q.begin(), q.end());
                for (std::size_t c = 1; c < 4; ++c) q[c] += static_cast<double>(c);
                const std::size_t kind = below(4);
                if (kind == 1) q[0] = q[1] = nan;
                if (kind == 2) q[2] = nan;
                if (kind == 3) q[2] = q[3] = nan;
                std::string cell;
                for (std::size_t c = 0; c < 4; ++c)
                    cell +=
                        (c ? "," : "") + (std::isnan(q[c]) ? std::string("-") : std::to_string(static_cast<int>(q[c])));
                functions += "\t" + cell;
                p[k].push_back(q);
            }
            functions += "\n";
        }
        std::vector<double> w;
        std::string list;
        for (std::size_t j = 0; j < m; ++j) {
            w.push_back(static_cast<double>(1 + below(9)));
            list += (j ? "," : "") + std::to_string(static_cast<int>(w.back()));
        }
        std::vector<std::string> args{"--json"};
        if (fixed) args.insert(args.end(), {"--weights", list});
        args.push_back(scratch.Write("t.tsv", table));
        args.push_back(scratch.Write("f.tsv", functions));
        const ProcessResult run = Cluster(args);
        ASSERT_EQ(run.exitCode, 0) << run.err << functions;
        const nlohmann::json r = nlohmann::json::parse(run.out).at("result");
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<double> sigma;
            for (std::size_t k = 0; k < s; ++k) {
                double lambdaSum = 0, wSum = 0, sum = 0;
                for (std::size_t j = 0; j < m; ++j) lambdaSum += Lambda(p[k][j]), wSum += w[j];
                for (std::size_t j = 0; j < m; ++j) {
                    const double eta = fixed ? w[j] / wSum : Lambda(p[k][j]) / lambdaSum;
                    sum += F(p[k][j], x[i][j]) * eta;
                    EXPECT_NEAR(r.at("weights")[k][j].get<double>(), eta, 1e-12);
                    EXPECT_NEAR(r.at("functions")[k][j].at("lambda").get<double>(), Lambda(p[k][j]), 1e-12);
                }
                sigma.push_back(sum);
                EXPECT_NEAR(r.at("coefficients")[i][k].get<double>(), sum, 1e-12);
            }
            const double best = *std::max_element(sigma.begin(), sigma.end());
            double total = 0;
            for (double v : sigma) total += v;
            const int cls = r.at("classes")[i].get<int>();
            if (best == 0) {
                EXPECT_EQ(cls, 0);
                EXPECT_TRUE(r.at("normalized")[i][0].is_null());
                continue;
            }
            ASSERT_GE(cls, 1);
            const std::size_t c = static_cast<std::size_t>(cls - 1);
            EXPECT_LE(best - sigma[c], 1e-12);
            for (std::size_t k = 0; k < c; ++k) EXPECT_GT(best - sigma[k], 1e-12);
            for (std::size_t k = 0; k < s; ++k)
                EXPECT_NEAR(r.at("normalized")[i][k].get<double>(), sigma[k] / total, 1e-12);
        }
    }
}

}  // namespace
