// Grey relational analysis for evaluations: a table of any size, a choice of
// orientation, normalisation, reference (a sequence or the ideal one), ρ and
// indicator weights (equal, entropy or given), the coefficients, the degrees
// and a ranking in which ties share a rank. Standard C++ only.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "model_result.h"

namespace gra {

constexpr int kMaxRows = 10000;
constexpr int kMaxCols = 1000;

// Index of element (i, k) of a row-major table with n columns.
inline std::size_t Index(int i, int n, int k) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(n) + static_cast<std::size_t>(k);
}

enum class Orientation { Rows, Columns };
enum class Normalization { None, Initial, Mean, Interval, Sum };
enum class Along { Sequences, Indicators };
enum class Weighting { Equal, Entropy, Given };

// The table as typed: rows x cols numbers (row-major) and the names of rows
// and columns when the table came with them (empty otherwise).
struct Table {
    int rows = 0, cols = 0;
    std::vector<double> values;
    std::vector<std::wstring> rowLabels, colLabels;
    double At(int r, int c) const { return values[Index(r, cols, c)]; }
};

struct Options {
    Orientation orientation = Orientation::Rows;
    Normalization normalization = Normalization::Initial;
    Along along = Along::Sequences;
    std::vector<int> cost;  // 0-based indicators (positions) treated as cost
    int reference = 0;      // 0-based sequence, or kIdeal
    double rho = 0.5;
    Weighting weighting = Weighting::Equal;
    std::vector<double> given;  // one weight per indicator for Weighting::Given
    static constexpr int kIdeal = -1;
};

// Everything the report, the window and the JSON output show. Sequences are
// numbered from 0 here; `compared` says which ones were ranked.
struct Result : AnalysisResult {
    int sequences = 0, positions = 0;           // m and n after orientation
    std::vector<std::wstring> sequenceLabels;   // empty or one per sequence
    std::vector<std::wstring> indicatorLabels;  // empty or one per position
    std::vector<double> table;                  // m x n, as oriented, before normalising
    std::vector<double> normalized;             // m x n
    std::vector<double> reference;              // n: the chosen sequence or the ideal
    std::vector<int> compared;                  // sequences compared with the reference
    double deltaMin = 0.0, deltaMax = 0.0;
    std::vector<double> coefficients;  // compared.size() x n
    std::vector<double> entropy;       // n, entropy weighting only
    std::vector<double> weights;       // n, summing to 1
    std::vector<double> degrees;       // one per compared sequence
    std::vector<int> ranking;          // indices into `compared`, best first
    std::vector<int> ranks;            // rank of each compared sequence (1 = best, ties equal)
    bool matricesLeftOut = false;      // the JSON leaves out `normalized` and `coefficients`

    double Normalized(int i, int k) const { return normalized[Index(i, positions, k)]; }
    double Coefficient(int c, int k) const { return coefficients[Index(c, positions, k)]; }
    // |x0(k) - xi(k)| of compared sequence c.
    double Difference(int c, int k) const;

    // The fields of the JSON output (gra_run.cpp).
    void Fields(ResultFields& out) const override;
    std::shared_ptr<const AnalysisResult> Copy() const override;
    ResultTables Tables() const override;
};

// Runs the analysis. On a refusal returns false and sets `message` to the one
// text to show (nothing of `result` is meant to be used then).
bool Analyse(const Table& table, const Options& options, Result& result, std::wstring& message);

// The step-by-step report (CR LF line ends), without title and end marker.
// `maxRows` > 0 lists at most that many sequences in each long section.
// Without `matrices` the table, the normalised values, the differences and
// the coefficients are left out, with a line saying so.
std::wstring Report(const Table& table, const Options& options, const Result& result, int maxRows = 0,
                    bool matrices = true);
// Where a long report goes piece by piece (whole lines, CR LF ends).
using ReportSink = std::function<void(const std::wstring&)>;
// Title, the whole report and end marker, as ComposeReport(Report(...))
// gives them, handed to `put` in pieces instead of held as one text.
void WriteReport(const Table& table, const Options& options, const Result& result, const ReportSink& put);
// Title + report + end marker, as the command-line tool prints it.
std::wstring ComposeReport(const std::wstring& report);

// Name of sequence i (0-based): its label, or "X(i+1)".
std::wstring SequenceName(const Result& result, int i);
// Name of indicator k (0-based): its label, or "k+1".
std::wstring IndicatorName(const Result& result, int k);

}  // namespace gra
