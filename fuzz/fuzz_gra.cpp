// Fuzzes `quorvant-cli gra`: the first line of the input is the option list
// (words separated by spaces), the rest the table. Every run must end in a
// report, one message or a usage error; a JSON result must parse, its
// degrees and coefficients lie in (0, 1], its weights sum to 1 and its
// ranking order the compared sequences by degree.
#include <nlohmann/json.hpp>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "analysis_command.h"
#include "cstring.h"
#include "model_list.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckResult(const nlohmann::json& r) {
    const auto& degrees = r.at("degrees");
    const auto& ranking = r.at("ranking");
    const auto& compared = r.at("compared");
    Check(degrees.size() == compared.size() && ranking.size() == compared.size());
    for (const auto& d : degrees) Check(d.is_number() && d.get<double>() > 0 && d.get<double>() <= 1 + 1e-12);
    for (const auto& row : r.at("coefficients"))
        for (const auto& v : row) Check(v.is_number() && v.get<double>() > 0 && v.get<double>() <= 1 + 1e-12);
    double sum = 0;
    for (const auto& w : r.at("weights")) {
        Check(w.is_number() && w.get<double>() >= 0);
        sum += w.get<double>();
    }
    Check(std::fabs(sum - 1) < 1e-9);
    std::set<int> seen;
    double previous = 2;
    for (const auto& label : ranking) {
        const int number = label.get<int>();
        Check(seen.insert(number).second);
        std::size_t at = 0;
        while (at < compared.size() && compared[at].get<int>() != number) ++at;
        Check(at < compared.size());
        const double d = degrees[at].get<double>();
        Check(d <= previous);
        previous = d;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t eol = input.find('\n');
    const std::string line = input.substr(0, eol);
    std::vector<std::string> args;
    std::string word;
    for (char c : line + ' ') {
        if (c == ' ') {
            if (!word.empty()) args.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (args.size() > 24) return 0;
    const std::wstring table = eol == std::string::npos ? L"" : CString::FromUtf8(input.substr(eol + 1)).str();
    const CliResult run = RunAnalysisOnText(*FindModel("gra"), args, table);
    if (run.exitCode == 2) {
        Check(run.out.empty() && run.err.find("usage: quorvant-cli gra") != std::string::npos);
        return 0;
    }
    if (run.exitCode == 1) {
        Check(run.err.rfind("错误提示: ", 0) == 0 && run.messages.size() == 1);
        // Nothing on stdout, or (with --json) the object of a stopped run.
        Check(run.out.empty() || nlohmann::json::parse(run.out).at("ok") == false);
        return 0;
    }
    Check(run.exitCode == 0 && run.err.empty());
    if (run.out.front() == '{') {
        const nlohmann::json doc = nlohmann::json::parse(run.out);
        Check(doc.at("ok") == true);
        // --no-report leaves the report out, and only it.
        const bool noReport = std::find(args.begin(), args.end(), "--no-report") != args.end();
        Check(doc.contains("report") != noReport);
        CheckResult(doc.at("result"));
    } else {
        Check(run.out.size() > 20 && run.out.ends_with("****计算结束****"));
    }
    return 0;
}
