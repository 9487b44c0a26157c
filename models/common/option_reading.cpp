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
