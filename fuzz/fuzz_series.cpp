// Fuzzes the single-series models and compare: arbitrary bytes as a table
// (the first four bytes choose the model and --holdout, --count, --window,
// --power / --order), read as quorvant-cli reads a series file. A run that
// computed has only finite numbers, the sizes its options ask for and a
// report without inf or nan; one that stopped has a message and no numbers.
// The same bytes also go through the batch reader as CSV and as JSON Lines.
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "cstring.h"
#include "model_compare.h"
#include "model_list.h"
#include "series_cli.h"
#include "series_reading.h"
#include "series_run.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void RequireFinite(const std::vector<double>& values) {
    for (double v : values) Require(std::isfinite(v));
}

std::string BatchOutput(const SeriesCliOptions& options) {
    std::FILE* out = std::tmpfile();
    std::string error;
    Require(RunSeriesBatch(options, out, error) == 0);
    std::rewind(out);
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, out)) > 0;) text.append(buf, n);
    std::fclose(out);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4 || size > 4096) return 0;
    // Every fit on plain numbers of the registry: compare's models and the
    // pages' own (what --series runs), in registry order.
    static const std::vector<const SeriesModelDef*> models = [] {
        std::vector<const SeriesModelDef*> list;
        for (const ModelEntry* row : AllModels())
            if (row->series) list.push_back(row->series);
        return list;
    }();
    const SeriesModelDef& model = *models[data[0] % models.size()];
    SeriesOptions o;
    o.holdout = data[1] % 4;
    o.count = data[2] % 12;
    o.window = data[3] % 3 == 0 ? 4 + data[3] % 5 : 0;
    if (data[1] & 0x80) o.Fix("--power", (static_cast<int>(data[2]) - 128) / 50.0);
    if (data[1] & 0x40) o.Fix("--order", data[3] / 200.0);
    const std::string bytes(reinterpret_cast<const char*>(data) + 4, size - 4);

    std::vector<double> series;
    std::wstring message;
    if (ReadSeriesTable(CString::FromUtf8(bytes).str(), series, message) && series.size() <= 64) {
        const SeriesRun run = RunSeriesModel(model, series, o);
        const CString report = SeriesReport(run);
        if (run.Ok()) {
            Require(run.message.empty());
            Require(run.forecast.size() == static_cast<std::size_t>(o.count));
            Require(run.holdoutForecast.size() == static_cast<std::size_t>(o.holdout));
            Require(run.fitted.size() == run.actual.size());
            RequireFinite(run.fitted);
            RequireFinite(run.forecast);
            RequireFinite(run.holdoutForecast);
            for (const auto& p : run.parameters) Require(std::isfinite(p.second));
            Require(report.str().find(L"inf") == std::wstring::npos && report.str().find(L"nan") == std::wstring::npos);
        } else {
            Require(!run.message.empty() && report.IsEmpty() && run.forecast.empty());
        }
        if (series.size() <= 24) {
            SeriesOptions c = o;
            c.shapes.clear();
            const CompareResult r = CompareModels(series, c);
            for (const CompareRow& row : r.rows) {
                Require(row.ok == (row.rank > 0));
                RequireFinite(row.forecast);
            }
        }
    } else {
        Require(!message.empty() || series.size() > 64);
    }

    // The batch reader: every JSON line parses; every CSV record has the header's field count.
    static const std::string path = [] {
        char name[] = "/tmp/qv-fuzz-series-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    if (bytes.size() > 512) return 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    SeriesCliOptions b;
    b.model = &model;
    b.run.count = o.count;
    b.run.holdout = o.holdout;
    b.batch = path;
    for (bool json : {false, true}) {
        b.json = json;
        const std::string text = BatchOutput(b);
        std::size_t fields = 0;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text.find('\n', at);
            const std::string line = text.substr(at, end - at);
            at = end + 1;
            if (json) {
                Require(nlohmann::json::accept(line));
                continue;
            }
            // Quoted messages hold no commas of their own in these texts but may: count outside quotes.
            std::size_t commas = 0;
            bool quoted = false;
            for (char ch : line) {
                if (ch == '"') quoted = !quoted;
                else if (ch == ',' && !quoted) ++commas;
            }
            if (fields == 0) fields = commas;
            Require(commas == fields);
        }
    }
    return 0;
}
