// The single-series grey forecasting models fitted from plain numbers: the
// definition each model gives of itself in its own source pair (its fit,
// parameter names, checks, the model's lines of the derivation report and,
// for a model with a searched shape parameter, that parameter), the lookups
// of those definitions through the registry, and the pieces the fits share.
// A fit returns the parameters, every intermediate series the derivation
// report prints, and the restored values of times 1 ... total.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cstring.h"
#include "least_squares.h"
#include "work_limit.h"

// The smallest series a model is fitted on.
inline constexpr int kMinSeriesLength = 4;

// Why a fit gave no result. A fit starts as NotFitted and becomes None only
// when its least squares step solved (SolveFit), so a result nobody computed
// (a fit given up on, a default one) never passes as a success.
enum class FitFailure { None, NotFitted, Singular, NotFinite, BadShape, Cancelled };

// One fit of one model on x(1 ... n), extended to times 1 ... total (total >= n).
struct SeriesFit {
    FitFailure failure = FitFailure::NotFitted;
    bool Ok() const { return failure == FitFailure::None; }
    std::vector<double> params;       // by the model's parameter names
    std::vector<double> accumulated;  // the accumulated sample (1-AGO or the model's own); empty for none
    std::vector<double> background;   // z of times 2 ... n; empty when the model has none
    std::vector<std::array<double, 3>> B;
    std::vector<double> Y;
    LeastSquaresSolution solution;
    int scaleExponent = 0;         // B, Y and solution are of x * 2^scaleExponent (series_scaling.h)
    std::vector<double> response;  // the accumulated response of times 1 ... total (empty for none)
    std::vector<double> values;    // the restored x(0) of times 1 ... total
    // A model's own reason for a failed fit, shown instead of the generic one; null for none.
    const wchar_t* refusal = nullptr;
};

// How the derivation report names a model's accumulated series and the steps around it.
struct AccumulationTexts {
    const wchar_t* step;            // the accumulation step's title
    const wchar_t* orderLine;       // a line before the series, formatted with the last parameter; null for none
    const wchar_t* series;          // the accumulated series' label, e.g. L"X(1) ="
    const wchar_t* backgroundStep;  // the background step's title (when the fit has a background)
    const wchar_t* background;      // the background's label
    const wchar_t* responseStep;    // the step of the simulated and restored values
    const wchar_t* response;        // the simulated accumulated series' label
};

// The first-order accumulation (1-AGO), as most models report it.
inline constexpr AccumulationTexts kOneAgoTexts = {
    L"对X(0)作1-AGO (即：一次累加生成)",   nullptr,  L"X(1) =", L"对X(1)作紧邻均值生成", L"Z(1) =",
    L"求X(1)的模拟值X^(1)和其还原值X^(0)", L"X^(1)",
};

// The fit mean relative errors of one series for the values of a shape
// parameter's grid, asked in grid order (index 0, 1, ...); NaN where the fit
// is singular or not finite.
class GridErrors {
public:
    virtual ~GridErrors() = default;
    virtual double Error(int index) = 0;
};

// What the searches of one run keep for the next: a metabolic run searches
// many windows of the same length. A model keeps only what does not depend
// on the values (FGM's transformed order weights), so a search gives the same
// numbers with it as without; it is made by the model on first use.
struct GridMemo {
    virtual ~GridMemo() = default;
};

// A shape parameter of a model, fixed by an option of its own (quorvant-cli
// and the 模型比较 window read everything they show of it from here) and,
// when it can be searched, searched on a grid of hundredths unless fixed.
struct ShapeParameter {
    const char* option;       // its quorvant-cli option, e.g. "--power"; compare passes it to every model that has it
    const char* placeholder;  // the option's value in the usage line, e.g. "G"
    const wchar_t* caption;   // its name: the window's box, the report's search step, e.g. L"幂指数γ"
    const wchar_t* symbol;    // its symbol in the list of the best values, e.g. L"γ"
    double low, high;         // the range of the window's box (valid() decides what the fit takes)
    double initial;           // the box's value, and the value used when it is not searched and not given
    bool searched;            // searched on the grid when not fixed; else `initial` unless given
    int from, to;             // the grid in hundredths: from/100, (from+1)/100, ..., to/100
    bool (*valid)(double);    // whether the model takes a fixed value
    const wchar_t* badValue;  // the message for a fixed value it does not take
    const wchar_t* noFits;    // the message when no value of the grid gives a finite fit
    // The errors of the grid computed faster than by fitting each value, with
    // the background weight alpha; null (or a null result) when each value is
    // fitted. `memo` (null: none) is the run's, kept from search to search.
    std::unique_ptr<GridErrors> (*fastErrors)(const double* x, int n, double alpha,
                                              std::unique_ptr<GridMemo>* memo) = nullptr;

    int Steps() const { return to - from + 1; }
    // Integer hundredths, so every value is the nearest double to its two-decimal value.
    double Value(int index) const { return (from + index) / 100.0; }
};

// Everything one single-series model knows of itself, written with
// designated initialisers in the model's source file. Its registry row
// (forecast_registry.cpp, SeriesRow) points at it and takes its name, title
// and class-ratio choice from it.
struct SeriesModelDef {
    const char* name;                             // quorvant-cli name
    const wchar_t* title;                         // e.g. L"DGM(1,1)模型"
    std::span<const char* const> parameterNames;  // the JSON names, in order
    bool classRatio;                              // the class-ratio test belongs to its checks
    // The fit of x(1 ... n) extended to times 1 ... total; `shape` is the
    // shape parameter's value (ignored by a model without one).
    SeriesFit (*fit)(const double* x, int n, double shape, int total);
    // The lines of the report's step 确定模型: the equation and its time
    // response; x1 is the sample's first value.
    void (*appendEquation)(CString& r, const SeriesFit& fit, double x1);
    const AccumulationTexts* accumulation;
    const ShapeParameter* shape = nullptr;  // null: no shape parameter
    // The fit with the background value z(k) = alpha x(k) + (1 - alpha) x(k-1)
    // of its accumulated series (alpha = 0.5 is `fit`); null for a model
    // whose equation has no background value (--background does not apply).
    SeriesFit (*fitWeighted)(const double* x, int n, double shape, double alpha, int total) = nullptr;
    // Estimates of the fit mean relative errors of the background weights
    // alpha = index / 100 (index 0 ... 100) with the shape value `shape`,
    // formed faster than by fitting each: each within 1e-9 (1 + error) of the
    // error its fit gives, and NaN wherever that is not sure (the fit might
    // fail, or the estimate be less accurate). The search fits only the
    // weights an estimate cannot rule out (background_search.h). Null: every
    // weight is fitted.
    std::unique_ptr<GridErrors> (*backgroundErrors)(const double* x, int n, double shape) = nullptr;
    // The degree of parameter `param` in the series' scale: fitting c x
    // instead of x multiplies it by c^degree (`shape`: the shape value).
    // Null: the model is not fitted at another scale (series_scaling.h).
    double (*scaleDegree)(int param, double shape) = nullptr;
    FitWork work{};  // the cost of one fit, for the work limit (work_limit.h)
};

// Every single-series model compare ranks, in registry order (gm11 first).
const std::vector<const SeriesModelDef*>& SeriesModelDefs();
// The single-series model of the registry row called `name`, or null.
const SeriesModelDef* FindSeriesModel(const std::string& name);
// The same for the models compare ranks (one of SeriesModelDefs()), or null.
const SeriesModelDef* FindComparedModel(const std::string& name);

// Shared pieces of the fits.
std::vector<double> Accumulate(const double* x, int n);            // 1-AGO
std::vector<double> AdjacentMeans(const std::vector<double>& x1);  // z(k), k = 2 ... n
// z(k) = alpha x1(k) + (1 - alpha) x1(k-1), k = 2 ... n; alpha = 0.5 is AdjacentMeans to the bit.
std::vector<double> WeightedMeans(const std::vector<double>& x1, double alpha);
// Restores x(0) from an accumulated response: v(1) = x1(1), v(k) = x1(k) - x1(k-1).
std::vector<double> Restore(const std::vector<double>& response);
// Room for the rows of B and Y of a fit on n values (n - 1 rows).
void ReserveRows(SeriesFit& fit, int n);
// Solves the fit's B and Y into params; false (failure set) when singular.
bool SolveFit(SeriesFit& fit, int p);
// Marks the fit failed unless every value is finite.
void RequireFinite(SeriesFit& fit);

// A shared piece of the equation lines: " + v" or " - |v|", then tail.
void AppendSigned(CString& r, double v, const wchar_t* tail = L"");
