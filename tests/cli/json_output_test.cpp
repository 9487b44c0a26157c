// quorvant-cli --json on every reference run: the object parses, mirrors the
// report run (exit status, stderr, report text, message boxes), and every
// number of `result` and `checks` is one the report prints.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "accuracy_checks.h"
#include "model_list.h"
#include "reference_runs.h"
#include "run_process.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string Printf(const char* format, double v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// The value printed with `format` occurs in the report.
::testing::AssertionResult Printed(const std::string& report, const char* format, const json& v) {
    if (!v.is_number()) return ::testing::AssertionFailure() << "not a number: " << v.dump();
    const std::string text = Printf(format, v.get<double>());
    if (report.find(text) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" not in the report";
}

// "P(a)>P(b)>..." for a ranking.
std::string RankingText(const json& ranking, const std::string& prefix) {
    std::string text;
    for (const json& label : ranking)
        text += (text.empty() ? "" : ">") + prefix + std::to_string(label.get<int>()) + ")";
    return text;
}

void CheckForecast(const std::string& model, const json& r, const json& checks, const std::string& report) {
    for (const json& v : r["fitted"]) EXPECT_TRUE(Printed(report, "%f", v));
    for (const json& v : r["forecast"]) EXPECT_TRUE(Printed(report, "%f", v));
    const json& actual = r["actual"];
    for (std::size_t k = 1; k < actual.size(); ++k) EXPECT_TRUE(Printed(report, "\t%-13f\t", actual[k]));
    EXPECT_EQ(r["b"].is_array(), FindModel(model)->bList);
    if (model == "gm1n") {
        EXPECT_TRUE(Printed(report, "a = %f\n", r["a"]));
        for (std::size_t i = 0; i < r["b"].size(); ++i)
            EXPECT_TRUE(Printed(report, ("b" + std::to_string(i + 2) + (i + 2 < 10 ? " " : "") + " = %f\n").c_str(),
                                r["b"][i]));
    } else {
        EXPECT_TRUE(Printed(report, model == "gm11" ? "\ta = %f\n" : "%f", r["a"]));
        EXPECT_TRUE(Printed(report, model == "gm11" ? "\tb = %f\n" : "%f", r["b"]));
    }
    // The error table's residual and relative-error columns.
    ASSERT_TRUE(checks.is_object());
    ASSERT_EQ(checks["residuals"].size(), actual.size() - 1);
    for (std::size_t k = 0; k < checks["residuals"].size(); ++k) {
        EXPECT_TRUE(Printed(report, "\t%-13f\t", checks["residuals"][k]));
        EXPECT_TRUE(Printed(report, "\t%-13.4f %%", checks["relative_errors"][k].get<double>() * 100));
    }
    EXPECT_EQ(checks["class_ratio"].is_null(), !FindModel(model)->classRatio);

    // The grade of each criterion follows from its figure, and the level is the worst of them.
    const json& levels = checks["levels"];
    const struct {
        const char* level;
        const char* figure;
        int (*grade)(double);
    } criteria[] = {{"relative_error", "mean_relative_error", &RelativeErrorLevel},
                    {"incidence", "incidence", &IncidenceLevel},
                    {"c", "c", &PosteriorRatioLevel},
                    {"p", "p", &SmallErrorLevel}};
    int worst = 0;
    for (const auto& criterion : criteria) {
        SCOPED_TRACE(criterion.level);
        const json& figure = checks[criterion.figure];
        ASSERT_TRUE(levels.contains(criterion.level));
        if (figure.is_null()) {
            EXPECT_TRUE(levels[criterion.level].is_null());
            continue;
        }
        const int grade = criterion.grade(figure.get<double>());
        EXPECT_EQ(levels[criterion.level], grade);
        worst = std::max(worst, grade);
    }
    if (worst > 0) EXPECT_EQ(checks["level"], worst);
    else EXPECT_TRUE(checks["level"].is_null());
}

// A model without a page: each parameter as "name = %f", the values in the report.
void CheckSeriesModel(const json& r, const std::string& report) {
    for (const auto& [key, v] : r.items()) {
        if (v.is_number()) {
            EXPECT_TRUE(Printed(report, (key + " = %f").c_str(), v));
        }
    }
    for (const char* list : {"fitted", "forecast"})
        for (const json& v : r[list]) EXPECT_TRUE(Printed(report, "%f", v));
    if (r.contains("holdout")) {
        const json& h = r["holdout"];
        for (const json& v : h["forecast"]) EXPECT_TRUE(Printed(report, "\t%-13f\t", v));
        const std::string label =
            report.find("Hold-out") != std::string::npos ? "Hold-out mean relative error" : "留出检验平均相对误差";
        EXPECT_TRUE(Printed(report, (label + " = %.4f %%").c_str(), h["mean_relative_error"].get<double>() * 100));
        EXPECT_TRUE(Printed(report, "MAE = %f\n", h["mae"]));
        EXPECT_TRUE(Printed(report, "RMSE = %f\n", h["rmse"]));
    }
}

// compare: the best model named, each ranked model's errors in its row.
void CheckCompare(const json& r, const std::string& report) {
    if (!r["best"].get<std::string>().empty()) {
        const std::string label = report.find("Best model: ") != std::string::npos ? "Best model: " : "最优模型：";
        EXPECT_NE(report.find(label + r["best"].get<std::string>() + "\n"), std::string::npos);
    }
    for (const json& m : r["models"]) {
        if (!m["ok"].get<bool>()) {
            EXPECT_NE(report.find(m["message"].get<std::string>()), std::string::npos);
            continue;
        }
        EXPECT_TRUE(Printed(report, "%-13.4f%%", m["holdout_mean_relative_error"].get<double>() * 100));
        EXPECT_TRUE(Printed(report, "\t%-13f\t", m["holdout_mae"]));
    }
}

// A single-series model without a page (dgm11 ... verhulst-ago): its row runs it as one series.
bool IsSeriesModel(const std::string& model) {
    const ModelEntry* row = FindModel(model);
    return row && row->cliRun == CliRun::OneSeries;
}

void CheckResult(const std::string& model, const json& r, const json& doc, const std::string& report) {
    if (model == "compare") {
        CheckCompare(r, report);
    } else if (IsSeriesModel(model)) {
        CheckSeriesModel(r, report);
    } else if (model == "relational") {
        for (std::size_t i = 0; i < r["degrees"].size(); ++i)
            EXPECT_TRUE(Printed(report, ("R(" + std::to_string(i + 1) + ")=%f").c_str(), r["degrees"][i]));
        EXPECT_NE(report.find(RankingText(r["ranking"], "R(") + "\n"), std::string::npos);
    } else if (model == "gra") {
        // Every degree and coefficient as the report prints it; the ranking
        // holds the compared sequences, best first.
        ASSERT_EQ(r["ranking"].size(), r["degrees"].size());
        ASSERT_EQ(r["coefficients"].size(), r["degrees"].size());
        for (const json& v : r["degrees"]) EXPECT_TRUE(Printed(report, ")=%f  \t", v));
        for (const json& row : r["coefficients"])
            for (const json& v : row) EXPECT_TRUE(Printed(report, "%f", v));
        EXPECT_TRUE(Printed(report, "=Max(i)Max(k) |X(0)(k)-X(i)(k)| =%f\n", r["delta_max"]));
        double sum = 0;
        for (const json& w : r["weights"]) sum += w.get<double>();
        EXPECT_NEAR(sum, 1.0, 1e-12);
    } else if (model == "buffer") {
        // Every buffered value as the report's last series prints it.
        const std::size_t last = report.rfind(" = (");
        ASSERT_NE(last, std::string::npos);
        for (const json& v : r["buffered"]) EXPECT_TRUE(Printed(report.substr(last), "%f", v));
        EXPECT_EQ(r["raw"].size(), r["buffered"].size());
    } else if (model == "cluster") {
        // Every σ and δ as the report prints it; each object's class has the
        // largest σ (0 when every σ is 0, its δ then null).
        ASSERT_EQ(r["classes"].size(), r["coefficients"].size());
        for (std::size_t i = 0; i < r["coefficients"].size(); ++i) {
            const json& sigma = r["coefficients"][i];
            double best = 0;
            for (const json& v : sigma) {
                EXPECT_TRUE(Printed(report, "%f", v));
                best = std::max(best, v.get<double>());
            }
            const int c = r["classes"][i].get<int>();
            if (c == 0) EXPECT_TRUE(r["normalized"][i][0].is_null());
            else EXPECT_EQ(sigma[static_cast<std::size_t>(c - 1)].get<double>(), best);
        }
    } else if (model == "incidence") {
        for (std::size_t i = 0; i < r["absolute"].size(); ++i) {
            const std::string j = std::to_string(i + 1);
            EXPECT_TRUE(Printed(report, ("ε(0" + j + ") =%f").c_str(), r["absolute"][i]));
            EXPECT_TRUE(Printed(report, ("r(0" + j + ") =%f").c_str(), r["relative"][i]));
            EXPECT_TRUE(Printed(report, " = %f\n", r["synthetic"][i]));
        }
        EXPECT_NE(report.find(RankingText(r["ranking"], "θ(0")), std::string::npos);
    } else if (model == "superiority") {
        for (const char* name : {"absolute", "relative", "synthetic"}) {
            const json& m = r[name];
            for (const json& row : m["matrix"])
                for (const json& v : row) EXPECT_TRUE(Printed(report, "%-13f", v));
            EXPECT_NE(report.find(RankingText(m["row_ranking"], "Y(")), std::string::npos);
            EXPECT_NE(report.find(RankingText(m["column_ranking"], "X(")), std::string::npos);
        }
    } else {
        CheckForecast(model, r, doc["checks"], report);
    }
}

class JsonCase : public ::testing::TestWithParam<ReferenceRun> {};

TEST_P(JsonCase, MirrorsTheReportRun) {
    const fs::path folder = GetParam().dir;
    std::vector<std::string> args = ReferenceArgLines(folder);
    for (const std::string& arg : args)
        if (arg == "--batch" || arg == "--check" || arg == "--tables")
            GTEST_SKIP() << "a run of --batch, --check or --tables itself";
    // A run recorded with --json is compared byte for byte by the golden test.
    if (std::find(args.begin(), args.end(), "--json") != args.end()) {
        const json recorded = json::parse(ReadWholeFile((folder / "expected.out").string()));
        EXPECT_EQ(recorded["ok"], std::atoi(ReadWholeFile((folder / "expected.exit").string()).c_str()) == 0);
        return;
    }
    args.push_back("--json");
    const ProcessResult run = RunProcess(CliPath(), args, folder.string());
    const int expectedExit = std::atoi(ReadWholeFile((folder / "expected.exit").string()).c_str());
    EXPECT_EQ(run.exitCode, expectedExit);
    EXPECT_EQ(run.err, ReadWholeFile((folder / "expected.err").string()));
    if (expectedExit == 2) {
        EXPECT_EQ(run.out, "");  // a usage error prints no object
        return;
    }

    const json doc = json::parse(run.out);  // throws (and fails the test) on invalid JSON
    const std::string model = args[0];
    EXPECT_EQ(doc["model"], model);
    EXPECT_EQ(doc["ok"], expectedExit == 0);
    // The boxes as data give back the stderr text.
    std::string boxes;
    for (const json& m : doc["messages"]) {
        boxes += m["caption"].get<std::string>() + ": " + m["text"].get<std::string>();
        if (!m["answer"].is_null()) boxes += " -> " + m["answer"].get<std::string>();
        boxes += "\n";
    }
    EXPECT_EQ(boxes, run.err);
    const bool forecasting = model != "compare" && FindModel(model) && FindModel(model)->IsForecasting();
    if (model != "compare" && model != "buffer") {  // the two commands without a registry row
        ASSERT_NE(FindModel(model), nullptr);
    }
    EXPECT_EQ(doc.contains("checks"), forecasting);
    if (expectedExit != 0) {
        EXPECT_EQ(doc["report"], "");
        EXPECT_TRUE(doc["result"].is_null());
        if (forecasting) {
            EXPECT_TRUE(doc["checks"].is_null());
        }
        return;
    }
    const std::string report = doc["report"];
    EXPECT_EQ(report, ReadWholeFile((folder / "expected.out").string()));
    CheckResult(model, doc["result"], doc, report);
}

std::string CaseName(const ::testing::TestParamInfo<ReferenceRun>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Golden, JsonCase, ::testing::ValuesIn(ReferenceRuns()), CaseName);

}  // namespace
