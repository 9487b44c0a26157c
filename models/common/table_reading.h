// Turning grid cells into a cell table: the cell conversion, the 999999
// limit, the extent, the fill-with-0 question, the echo of the input, and
// the two parameter fields (rho and the forecast count).
#pragma once

#include <string_view>

#include "cstring.h"
#include "interfaces.h"

// The cells of a one-row page (GM(1,1), Verhulst): the longest series read.
constexpr int kSequenceLength = 15;
// The most forecasts a page's count field takes.
constexpr int kMaxPageForecasts = 15;

// The largest value a cell may hold; a larger one is "数据过大".
constexpr double kCellLimit = 999999.0;

// One cell's text as a number: EMPTY_MARKER for an empty text; otherwise the
// decimal number at the start of its first 14 characters (0 when there is
// none). Locale-independent; "nan", "inf" and hexadecimal forms are no numbers.
double ConvertCellText(const CString& text);

// The same for a cell text given as UTF-8 (a batch line's field): the value
// ConvertCellText gives for CString::FromUtf8(utf8), without the conversion
// for ASCII text.
double ConvertCellUtf8(std::string_view utf8);

// Texts of a one-row page (GM(1,1) or Verhulst).
struct SequenceTexts {
    TrText minLength;    // fewer than four values
    TrText zeroElement;  // a value below 1e-9
};
extern const SequenceTexts kGm11SequenceTexts;
extern const SequenceTexts kVerhulstSequenceTexts;

// The checks of the sequence reading on converted cells values[0 ... 14]
// (EMPTY_MARKER where empty): a value above 999999, the holes (the fill
// question: after Yes they hold 0, `filled` is set and the reading stops, as
// the page stops), fewer than four values, a value below 1e-9. Sets n.
bool CheckSequence(double* values, int& n, IMessageBox& box, const SequenceTexts& texts, bool& filled);

// The sequence reading of grid row 0, columns 0 ... 14, into values[15] and n.
// Appends the echo and "\r\n\r\n" to report on success.
bool ReadSequence(ICells& grid, IMessageBox& box, CString& report, double* values, int& n, const SequenceTexts& texts);

// Texts and size of a many-row page's reading.
struct MatrixLayout {
    int rows;                 // R: table rows read (from grid row 0)
    int cols;                 // C: table columns read
    const wchar_t* tooLarge;  // format with the 1-based row and column (%d, %d)
    const wchar_t* fillQuestion;
};

// Steps 1 ... 7 of the matrix reading up to (not including) the page's own
// minimum-size checks: table is R x C row-major with stride layout.cols; sets
// rows and cols to the extent; appends the echo and the final "\r\n".
// Returns false after a message, after No, and after a Yes that filled holes.
bool ReadMatrix(ICells& grid, IMessageBox& box, CString& report, double* table, int& rows, int& cols,
                const MatrixLayout& layout);

// The rho field (edit limited to 5 characters): rho = digits / 10^k.
bool ReadRho(IParamEdit& edit, IMessageBox& box, double& rho);

// The forecast count field (edit limited to 2 characters): 1 ... 15, or 0
// after its message.
int ReadForecastCount(IParamEdit& edit, IMessageBox& box);
