// The pieces the commands of quorvant-cli share (see cli_common.h).
#include "cli_common.h"

#include <charconv>
#include <cmath>

#include "cstring.h"

namespace {

// from_chars takes no '+': one before a digit or a point is skipped.
const char* AfterPlus(const std::string& text) {
    const char* p = text.data();
    if (text.size() > 1 && p[0] == '+' && p[1] != '-' && p[1] != '+') ++p;
    return p;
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

bool ReadWholeNumber(const std::string& text, int& value) {
    const char* const end = text.data() + text.size();
    int v = 0;
    const auto r = std::from_chars(AfterPlus(text), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end) return false;
    value = v;
    return true;
}

bool ReadNumber(const std::string& text, double& value) {
    const char* const end = text.data() + text.size();
    double v = 0;
    const auto r = std::from_chars(AfterPlus(text), end, v, std::chars_format::general);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

std::string OneLine(std::string text) {
    const bool utf8 = CString::IsValidUtf8(text);
    for (char& c : text) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || (b >= 0x80 && !utf8)) c = '?';
    }
    return text;
}

CliResult UsageError(const std::string& problem, const std::string& usageLine) {
    CliResult result;
    result.exitCode = 2;
    result.err = "quorvant-cli: " + OneLine(problem) + "; " + usageLine + "\n";
    return result;
}
