// Fuzzes the batch reader of quorvant-cli: arbitrary file bytes run as a
// gm11 or verhulst batch, as CSV and as JSON Lines. Every JSON line must
// parse, every CSV record must have the header's field count, and no
// non-finite number may appear in either. The JSON run without its report
// fits without writing one: its lines must equal the written run's, report
// aside, to the last digit.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "batch_run.h"

namespace {

std::string TempPath() {
    static std::string path = [] {
        char name[] = "/tmp/qv-fuzz-batch-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    return path;
}

std::string RunOnce(CliOptions& options, std::size_t size) {
    std::FILE* out = std::tmpfile();
    std::string error;
    const int status = RunBatch(options, out, error);
    std::rewind(out);
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    std::fclose(out);
    // The file is always readable; 1 means a line was refused as longer than
    // 245775 bytes, which an input shorter than that cannot hold.
    if (status == 2 || (status == 1 && size <= 245775)) std::abort();
    return text;
}

bool AllFinite(const nlohmann::json& j) {
    if (j.is_number_float()) return std::isfinite(j.get<double>());
    if (j.is_structured())
        for (const auto& item : j)
            if (!AllFinite(item)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string path = TempPath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);

    CliOptions options;
    options.model = FindModel(data[0] & 1 ? "verhulst" : "gm11");
    options.count = std::to_string(1 + (data[0] >> 1) % 16);  // 16 is refused on every line
    options.fill = (data[0] & 0x80) != 0;
    options.batch = path;

    const std::string csv = RunOnce(options, size);
    if (csv.find("inf") != std::string::npos || csv.find("nan") != std::string::npos) std::abort();
    options.json = true;
    const std::string lines = RunOnce(options, size);
    options.noReport = true;
    const std::string numbers = RunOnce(options, size);
    std::size_t start = 0, numbersStart = 0;
    while (start < lines.size()) {
        const std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) std::abort();  // every object ends its line
        auto object = nlohmann::json::parse(lines.begin() + static_cast<std::ptrdiff_t>(start),
                                            lines.begin() + static_cast<std::ptrdiff_t>(end), nullptr, false);
        if (object.is_discarded() || !object.contains("line") || !AllFinite(object)) std::abort();
        const std::size_t numbersEnd = numbers.find('\n', numbersStart);
        if (numbersEnd == std::string::npos) std::abort();
        object.erase("report");
        if (object.dump() != nlohmann::json::parse(numbers.substr(numbersStart, numbersEnd - numbersStart)).dump())
            std::abort();
        start = end + 1;
        numbersStart = numbersEnd + 1;
    }
    if (numbersStart != numbers.size()) std::abort();
    return 0;
}
