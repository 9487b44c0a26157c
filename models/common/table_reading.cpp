// Turning grid cells into a cell table (cell conversion, 999999 limit,
// extent, fill-with-0 question, echo) and reading the rho and forecast-count
// parameter fields.
#include "table_reading.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "grey_core.h"
#include "model_messages.h"

namespace {

const TrText kSequenceTooLarge = L"表格第%d列数据过大，请输入一个不大于999999的数！";

constexpr int kCellChars = 14;

// One character of a cell text as the ASCII character the number reader sees:
// full-width forms and the ideographic space become their ASCII counterparts,
// anything else outside ASCII a character that ends a number.
char NarrowCellChar(wchar_t ch) {
    const auto c = static_cast<std::uint32_t>(ch);
    if (c < 0x80) return static_cast<char>(c);
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char>(c - 0xFEE0);
    if (c == 0x3000) return ' ';
    return '#';
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The powers of ten that are exact doubles.
constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The decimal number at the start of s (after white space), or 0 when there is none.
double ReadDecimal(std::string_view s) {
    std::size_t i = 0;
    const std::size_t len = s.size();
    while (i < len && IsSpace(s[i])) ++i;
    bool negative = false;
    if (i < len && (s[i] == '+' || s[i] == '-')) negative = (s[i++] == '-');

    const std::size_t begin = i;
    std::size_t digits = 0;
    long long magnitude = 0;  // decimal exponent of the leading digit, roughly
    bool leadingSeen = false;
    std::size_t intDigits = 0;
    std::uint64_t mantissa = 0;  // all digits as one integer, exact while digits <= 15
    while (i < len && IsDigit(s[i])) {
        if (s[i] != '0') leadingSeen = true;
        if (leadingSeen) ++intDigits;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(s[i] - '0');
        ++digits;
        ++i;
    }
    const std::size_t wholeDigits = digits;
    magnitude = static_cast<long long>(intDigits);
    if (i < len && s[i] == '.') {
        ++i;
        while (i < len && IsDigit(s[i])) {
            if (!leadingSeen) {
                if (s[i] != '0') leadingSeen = true;
                else --magnitude;
            }
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(s[i] - '0');
            ++digits;
            ++i;
        }
    }
    if (digits == 0) return 0.0;
    std::size_t end = i;

    // An exponent counts only with at least one digit: "1e" and "1e+" read as 1.
    long long exponent = 0;
    if (i < len && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < len && (s[j] == '+' || s[j] == '-')) expNegative = (s[j++] == '-');
        if (j < len && IsDigit(s[j])) {
            while (j < len && IsDigit(s[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            end = j;
        }
    }

    // At most 15 digits and a power of ten up to 1e22 are both exact doubles,
    // so one multiplication or division rounds once: the correctly rounded
    // value from_chars gives, without its general algorithm.
    const long long scale = exponent - static_cast<long long>(digits - wholeDigits);
    if (digits <= 15 && scale >= -22 && scale <= 22) {
        const double m = static_cast<double>(mantissa);
        const double value = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale];
        return negative ? -value : value;
    }
    double value = 0.0;
    const auto res = std::from_chars(s.data() + begin, s.data() + end, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: overflow when the number is large, underflow when tiny.
        value = (leadingSeen && magnitude + exponent > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (res.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Refuses a parameter field's text: the error box, then the field focused
// with its text selected and scrolled into view.
void RefuseField(IParamEdit& edit, IMessageBox& box, const wchar_t* text) {
    ShowError(box, text);
    edit.SetFocus();
    edit.SelectAll();
    edit.ScrollCaret();
}

// Appends one echoed cell: the wide format for all but the last, "%-s  " for the last.
void AppendEcho(CString& report, const wchar_t* format, bool last, const CString& cellText) {
    report.AppendFormat(last ? L"%-s  " : format, cellText.GetString());
}

// The most common cell, at most kCellChars digits with at most one point and
// nothing else, read in one pass: the same mantissa and power of ten as
// ReadDecimal forms for it, so the same double. False for any other text.
bool ReadPlainDecimal(std::string_view s, double& value) {
    if (s.size() > static_cast<std::size_t>(kCellChars)) return false;
    std::uint64_t mantissa = 0;
    int digits = 0, fraction = -1;  // fraction: digits after the point, -1 before it
    for (const char c : s) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned{'0'};
        if (d < 10) {
            mantissa = mantissa * 10 + d;
            ++digits;
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    const double m = static_cast<double>(mantissa);
    value = fraction > 0 ? m / kPowers[fraction] : m * kPowers[0];
    return true;
}

}  // namespace

const SequenceTexts kGm11SequenceTexts = {
    L"GM(1,1)模型计算至少需要 四列 数据，请输入足够多列的数据！（原因如下）\r\n\r\n"
    L"1.若列数在两列以下则无法对原始数据作均值生成计算\r\n"
    L"2.若不足四列，则计算逆矩阵时矩阵最多只有一个元素，无法求伴随矩阵",
    L"GM(1,1)模型求解不能有 0 元素，否则无法计算相对误差！",
};

const SequenceTexts kVerhulstSequenceTexts = {
    L"GM(Verhulst)模型计算至少需要 四列 数据，请输入足够多列的数据！（原因如下）\r\n\r\n"
    L"1.若列数在两列以下则无法对原始数据作均值生成计算\r\n"
    L"2.若不足四列，则计算逆矩阵时矩阵最多只有一个元素，无法求伴随矩阵",
    L"GM(Verhulst)模型求解不能有 0 元素，否则无法计算相对误差！",
};

double ConvertCellUtf8(std::string_view utf8) {
    if (utf8.empty()) return EMPTY_MARKER;
    if (double value = 0.0; ReadPlainDecimal(utf8, value)) return value;
    for (const char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) return ConvertCellText(CString::FromUtf8(utf8));
    // ASCII: every byte is one character, and the number reader sees it unchanged.
    return ReadDecimal(utf8.substr(0, kCellChars));
}

double ConvertCellText(const CString& text) {
    if (text.IsEmpty()) return EMPTY_MARKER;
    const int count = text.GetLength() < kCellChars ? text.GetLength() : kCellChars;
    std::string narrow;
    narrow.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) narrow += NarrowCellChar(text[i]);
    return ReadDecimal(narrow);
}

bool CheckSequence(double* values, int& n, IMessageBox& box, const SequenceTexts& texts, bool& filled) {
    filled = false;
    for (int c = 0; c < kSequenceLength; ++c) {
        if (values[c] > kCellLimit) {
            CString msg;
            msg.Format(kSequenceTooLarge, c + 1);
            ShowError(box, msg);
            return false;
        }
    }

    n = 0;
    for (int c = kSequenceLength - 1; c >= 0; --c) {
        if (values[c] >= 0) {
            n = c + 1;
            break;
        }
    }

    for (int c = 0; c < n; ++c) {
        if (values[c] >= 0) continue;
        if (!filled) {
            if (box.ShowMessage(kFillQuestion, kInfoCaption, kQuestionFlags) == IDNO) return false;
            filled = true;
        }
        values[c] = 0;
    }
    if (filled) return false;

    if (n <= 3) {
        ShowError(box, texts.minLength);
        return false;
    }
    for (int c = 0; c < n; ++c) {
        if (values[c] < kZeroTolerance) {
            ShowError(box, texts.zeroElement);
            return false;
        }
    }
    return true;
}

bool ReadSequence(ICells& grid, IMessageBox& box, CString& report, double* values, int& n, const SequenceTexts& texts) {
    // Converting stops at the first value that is too large, as the check does.
    bool empty[kSequenceLength] = {};
    for (int c = 0; c < kSequenceLength; ++c) values[c] = EMPTY_MARKER;
    for (int c = 0; c < kSequenceLength; ++c) {
        values[c] = ConvertCellText(grid.GetCellText(0, c));
        empty[c] = values[c] < 0;
        if (values[c] > kCellLimit) break;
    }
    bool filled = false;
    const bool ok = CheckSequence(values, n, box, texts, filled);
    for (int c = 0; c < n && filled; ++c) {
        if (!empty[c]) continue;
        grid.SetCellText(c, 0, L"0");
        grid.RedrawCell(c, 0);
    }
    if (!ok) return false;

    for (int c = 0; c < n && !report.Discards(); ++c)
        AppendEcho(report, L"%-13s\t", c == n - 1, grid.GetCellText(0, c));
    report += L"\r\n\r\n";
    return true;
}

bool ReadMatrix(ICells& grid, IMessageBox& box, CString& report, double* table, int& rows, int& cols,
                const MatrixLayout& layout) {
    const int R = layout.rows;
    const int C = layout.cols;
    auto at = [&](int r, int c) -> double& { return table[r * C + c]; };

    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) at(r, c) = EMPTY_MARKER;

    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) {
            at(r, c) = ConvertCellText(grid.GetCellText(r, c));
            if (at(r, c) > kCellLimit) {
                CString msg;
                msg.Format(layout.tooLarge, r + 1, c + 1);
                ShowError(box, msg);
                return false;
            }
        }
    }

    rows = 0;
    cols = 0;
    for (int r = 0; r < R; ++r) {
        for (int c = C - 1; c >= 0; --c) {
            if (at(r, c) >= 0) {
                rows = r + 1;
                if (c + 1 > cols) cols = c + 1;
                break;
            }
        }
    }

    bool hole = false;
    for (int r = 0; r < rows && !hole; ++r)
        for (int c = 0; c < cols && !hole; ++c) hole = at(r, c) < 0;
    if (hole && box.ShowMessage(layout.fillQuestion, kInfoCaption, kQuestionFlags) == IDNO) return false;

    for (int r = 0; r < rows; ++r) {
        report += L"\r\n";
        for (int c = 0; c < cols; ++c) {
            if (at(r, c) < 0) {
                at(r, c) = 0;
                grid.SetCellText(c, r, L"0");
                grid.RedrawCell(c, r);
            }
            AppendEcho(report, L"%-22s\t", c == cols - 1, grid.GetCellText(r, c));
        }
    }
    if (hole) return false;

    report += L"\r\n";
    return true;
}

bool ReadRho(IParamEdit& edit, IMessageBox& box, double& rho) {
    const CString text = edit.GetText(5);
    if (text.IsEmpty()) {
        ShowError(box, Tr(L"ρ值不能为空，请重新输入！"));
        edit.SetFocus();
        return false;
    }
    double v = 0;
    double scale = 1;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch < L'0' || ch > L'9') {
            RefuseField(edit, box, Tr(L"ρ值只能为数字，请重新输入！"));
            return false;
        }
        v = v * 10 + (ch - L'0');
        scale *= 10;
    }
    if (v == 0) {
        RefuseField(edit, box, Tr(L"ρ值不能为0，请重新输入！"));
        return false;
    }
    rho = v / scale;
    return true;
}

int ReadForecastCount(IParamEdit& edit, IMessageBox& box) {
    const CString text = edit.GetText(2);
    if (text.IsEmpty()) {
        ShowError(box, Tr(L"要预测的数据个数不能为空，请重新输入！"));
        edit.SetFocus();
        return 0;
    }
    int v = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        if (ch < L'0' || ch > L'9') {
            RefuseField(edit, box, Tr(L"要预测的数据个数只能为数字，请重新输入！"));
            return 0;
        }
        v = v * 10 + static_cast<int>(ch - L'0');
    }
    if (v < 1 || v > kMaxPageForecasts) {
        RefuseField(edit, box, Tr(L"要预测的数据个数只能为在 (0,15] 区间内！"));
        return 0;
    }
    return v;
}
