// The number formatting of the CSV and JSON outputs (see number_format.h).
#include "number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

char* WriteNumber(char* at, double v) {
    if (!std::isfinite(v)) {
        static const char kNull[] = "null";
        return std::copy(kNull, kNull + 4, at);
    }
    return std::to_chars(at, at + kMaxNumberChars, v).ptr;
}

void AppendJsonNumber(std::string& out, double v) {
    char buf[kMaxNumberChars];
    out.append(buf, WriteNumber(buf, v));
}

void AppendCsvNumber(std::string& out, const std::optional<double>& v) {
    char buf[1 + kMaxNumberChars];
    buf[0] = ',';
    out.append(buf, v ? WriteNumber(buf + 1, *v) : buf + 1);
}
