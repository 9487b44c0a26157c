// Grey clustering evaluation with whitenization weight functions: objects
// scored on indicators, one function per grey class and indicator (typical,
// lower, moderate or upper measure, given by its turning points), variable or
// fixed weights, the clustering coefficients σ and δ and each object's class.
// Standard C++ only.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis.h"
#include "catalogue.h"
#include "gra_analysis.h"
#include "model_result.h"

namespace cluster {

constexpr int kMaxObjects = gra::kMaxRows;
constexpr int kMaxIndicators = gra::kMaxCols;
constexpr int kMaxClasses = 20;
// Past this many values f_j^k(x_ij) the report lists them only when asked
// (the threshold every analysis's --full-report shares).
constexpr long long kFullReportValues = kFullReportCells;
// Classes whose σ differ by no more than this share the first place.
constexpr double kTie = 1e-12;

// The refusal of a table without numbers (in the thread's language where it is used).
extern const TrText kNoDataMessage;

// Element (i, k) of a row-major table with n columns.
using gra::Index;

// The objects x indicators table, with its names when it came with them.
using Table = gra::Table;

enum class Kind { Typical, Lower, Moderate, Upper };

// One whitenization weight function: its four turning points x1..x4, NaN for
// a point the kind does not use.
struct Function {
    Kind kind = Kind::Typical;
    std::array<double, 4> points{};
    // The critical value λ: x2 (upper, moderate), x3 (lower), (x2 + x3)/2 (typical).
    double Lambda() const;
    // f(x) for x >= 0.
    double operator()(double x) const;
};

// The classes x indicators functions, row-major, with the class names as typed.
struct Functions {
    int classes = 0, indicators = 0;
    std::vector<std::wstring> names;
    std::vector<Function> f;
    const Function& At(int k, int j) const { return f[Index(k, indicators, j)]; }
};

struct Options {
    bool fixed = false;           // 定权聚类 with `weights`; 变权聚类 otherwise
    std::vector<double> weights;  // one per indicator, fixed weights only
};

// Everything the report, the window and the JSON output show (its fields in
// the order of quorvant-cli's JSON object, cluster_run.cpp). Objects,
// indicators and classes are numbered from 0 here; `classes` from 1.
struct Result : AnalysisResult {
    int objects = 0, indicators = 0, classCount = 0;
    std::vector<std::wstring> objectLabels, indicatorLabels, classNames;
    std::vector<Function> functions;   // s x m, as analysed
    std::vector<double> lambda;        // s x m
    std::vector<double> weights;       // s x m: η_j^k
    bool weightsScaled = false;        // fixed weights that did not sum to 1
    std::vector<double> coefficients;  // n x s: σ_i^k
    std::vector<double> normalized;    // n x s: δ_i^k, NaN for an object without a class
    std::vector<int> classes;          // n: 1-based, the lowest of tied classes, 0 for none

    double Sigma(int i, int k) const { return coefficients[Index(i, classCount, k)]; }
    double Delta(int i, int k) const { return normalized[Index(i, classCount, k)]; }
    double Weight(int k, int j) const { return weights[Index(k, indicators, j)]; }

    void Fields(ResultFields& out) const override;
    std::shared_ptr<const AnalysisResult> Copy() const override;
    ResultTables Tables() const override;
};

// Checks one function's points: the kind's points present, finite, not
// negative and in the order it divides by. False with `why` (the end of a
// sentence naming the class and indicator) when not.
bool CheckFunction(const Function& f, std::wstring& why);

// Runs the analysis. On a refusal returns false and sets `message` to the one
// text to show.
bool Analyse(const Table& table, const Functions& functions, const Options& options, Result& result,
             std::wstring& message);

// The 0-based classes tied for the largest σ of object i (empty when it has no class).
std::vector<int> TopClasses(const Result& result, int i);

// The step-by-step report (CR LF line ends), without title and end marker.
// The values f_j^k(x_ij) are listed when there are at most kFullReportValues
// of them or `full` is set.
std::wstring Report(const Table& table, const Functions& functions, const Options& options, const Result& result,
                    bool full = false);
// Title + report + end marker, as the command-line tool prints it.
std::wstring ComposeReport(const std::wstring& report);

// Names for the report and the outputs: the label, or the number from 1.
std::wstring ObjectName(const Result& result, int i);
std::wstring IndicatorName(const Result& result, int j);
std::wstring ClassName(const Result& result, int k);
// The kind's name in the thread's language ("典型白化权函数", "下限测度白化权函数",
// "适中测度白化权函数", "上限测度白化权函数"); and the JSON word.
const wchar_t* KindTitle(Kind kind);
const char* KindWord(Kind kind);
// A name or cell text as a message quotes it: at most 24 characters, longer
// ones cut with "…".
std::wstring Quoted(const std::wstring& text);
// The points as typed back: "x1,x2,x3,x4" with "-" for an absent point.
std::wstring PointsText(const Function& f);

}  // namespace cluster
