// Reading option values (see option_reading.h).
#include "option_reading.h"

#include <charconv>
#include <cmath>

namespace {

// from_chars takes no '+': one before a digit or a point is skipped.
const char* AfterPlus(const std::string& text) {
    const char* p = text.data();
    if (text.size() > 1 && p[0] == '+' && p[1] != '-' && p[1] != '+') ++p;
    return p;
}

// Whether a decimal text from_chars found out of range is beyond the
// largest double (rather than below the smallest): its mantissa's tenth
// power plus the exponent.
bool TooLarge(const char* begin, const char* end) {
    const char* e = begin;
    while (e != end && *e != 'e' && *e != 'E') ++e;
    if (e == end) return true;  // digits only: too many of them
    double mantissa = 0;
    std::from_chars(begin, e, mantissa);
    long long exponent = 0;
    const char* x = e + 1;
    if (x != end && *x == '+') ++x;
    const auto r = std::from_chars(x, end, exponent);
    if (r.ec != std::errc()) return x == end || *x != '-';  // an exponent beyond long long
    return std::log10(std::fabs(mantissa)) + static_cast<double>(exponent) > 0;
}

}  // namespace

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        items.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return items;
        from = comma + 1;
    }
}

bool ReadWholeNumber(const std::string& text, int& value, std::string& problem, int least) {
    const char* const end = text.data() + text.size();
    int v = 0;
    const auto r = std::from_chars(AfterPlus(text), end, v);
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
        problem = "is not a whole number";
        return false;
    }
    if (r.ec == std::errc::result_out_of_range) {
        problem = text[0] == '-' ? "is out of range (at least " + std::to_string(INT_MIN) + ")"
                                 : "is out of range (at most " + std::to_string(INT_MAX) + ")";
        return false;
    }
    if (v < least) {
        problem = "is too small (at least " + std::to_string(least) + ")";
        return false;
    }
    value = v;
    return true;
}

bool ReadWholeNumber(const std::string& text, int& value) {
    std::string problem;
    return ReadWholeNumber(text, value, problem);
}

bool ReadNumber(const std::string& text, double& value, std::string& problem) {
    const char* const begin = AfterPlus(text);
    const char* const end = text.data() + text.size();
    double v = 0;
    const auto r = std::from_chars(begin, end, v, std::chars_format::general);
    if (text.empty() || r.ptr != end || (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)) {
        problem = "is not a number";
        return false;
    }
    if (r.ec == std::errc::result_out_of_range) {
        problem =
            TooLarge(begin, end) ? "is out of range (beyond 1.8e308 in magnitude)" : "is too small (it reads as 0)";
        return false;
    }
    if (!std::isfinite(v)) {
        problem = "is not finite";
        return false;
    }
    value = v;
    return true;
}

bool ReadNumber(const std::string& text, double& value) {
    std::string problem;
    return ReadNumber(text, value, problem);
}

std::string ValueProblem(const std::string& option, const std::string& text, const std::string& problem) {
    return option + " \"" + text + "\" " + problem;
}
