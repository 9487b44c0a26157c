// Fuzzes the JSON writer: arbitrary doubles (every bit pattern) as numbers,
// arbitrary bytes as strings, and the checks of arbitrary series. Every
// output must parse; finite numbers read back exactly; no non-finite number
// escapes.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "json_out.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<double> values;
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        double v;
        std::memcpy(&v, data + i, 8);
        values.push_back(v);
    }
    for (const double v : values) {
        std::string text;
        AppendJsonNumber(text, v);
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded()) std::abort();
        if (std::isfinite(v) ? !(j.is_number() && j.get<double>() == v) : !j.is_null()) std::abort();
    }

    std::string text;
    AppendJsonString(text, std::string_view(reinterpret_cast<const char*>(data), size));
    if (nlohmann::json::parse(text, nullptr, false).is_discarded()) std::abort();

    // The checks of a series split in half (actual, fitted).
    const std::size_t n = values.size() / 2;
    if (n > 0) {
        const std::vector<double> actual(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n));
        const std::vector<double> fitted(values.begin() + static_cast<std::ptrdiff_t>(n), values.end());
        std::string checks = "{";
        AppendChecksJson(checks, ComputeAccuracyChecks(actual, fitted, (data[0] & 1) != 0));
        checks += "}";
        const auto j = nlohmann::json::parse(checks, nullptr, false);
        if (j.is_discarded()) std::abort();
        const std::string dumped = j.dump();
        if (dumped.find("inf") != std::string::npos || dumped.find("nan") != std::string::npos) std::abort();
    }
    return 0;
}
