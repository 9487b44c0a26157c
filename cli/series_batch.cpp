// quorvant-cli MODEL --batch FILE for the single-series models: each
// non-empty line (tab- or comma-separated) is one series; CSV rows or JSON
// Lines stream out as the lines are read.
#include <cerrno>
#include <cstdio>

#include "batch_run.h"
#include "number_format.h"
#include "series_cli.h"
#include "series_output.h"
#include "series_reading.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;

class SeriesBatch {
public:
    SeriesBatch(const SeriesCliOptions& o, std::FILE* out) : m_o(o), m_out(out) {
        m_run.count = o.count;
        m_run.holdout = o.holdout;
        m_run.power = o.power;
        m_run.order = o.order;
        m_run.window = o.window;
        if (o.json) return;
        m_buffer = "line,ok,message,n";
        for (const char* name : o.model->parameterNames) m_buffer += std::string(",") + name;
        m_buffer += ",mean_relative_error,c,p,level";
        if (o.holdout > 0) m_buffer += ",holdout_mean_relative_error";
        for (int i = 1; i <= o.count; ++i) m_buffer += ",forecast_" + std::to_string(i);
        m_buffer += '\n';
    }

    void Line(long long number, const char* text, std::size_t size) {
        std::wstring message;
        const CString line = CString::FromUtf8(std::string_view(text, size));
        SeriesRun run;
        if (ReadSeriesLine(line.str(), m_series, message)) run = RunSeriesModel(*m_o.model, m_series, m_run);
        else run.message = message;
        if (m_o.json) JsonLine(number, run);
        else CsvLine(number, run);
        if (m_buffer.size() >= kChunk) Flush();
    }

    void Flush() {
        if (!m_buffer.empty() && std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_out) != m_buffer.size() &&
            m_writeErrno == 0)
            m_writeErrno = errno;
        m_buffer.clear();
    }
    int WriteErrno() const { return m_writeErrno; }

private:
    void CsvLine(long long number, const SeriesRun& run) {
        std::string& out = m_buffer;
        out += std::to_string(number);
        out += run.ok ? ",true," : ",false,";
        const std::size_t columns =
            m_o.model->parameterNames.size() + 5 + (m_o.holdout > 0 ? 1 : 0) + static_cast<std::size_t>(m_o.count);
        if (!run.ok) {
            AppendCsvField(out, CString(run.message).ToUtf8());
            out.append(columns, ',');
            out += '\n';
            return;
        }
        out += ',';
        out += std::to_string(run.series.size());
        for (const auto& p : run.parameters) AppendCsvNumber(out, p.second);
        AppendCsvNumber(out, run.checks.meanRelativeError);
        AppendCsvNumber(out, run.checks.c);
        AppendCsvNumber(out, run.checks.p);
        out += ',';
        if (run.checks.level) out += std::to_string(*run.checks.level);
        if (m_o.holdout > 0) AppendCsvNumber(out, run.holdoutMeanRelativeError);
        for (double v : run.forecast) AppendCsvNumber(out, v);
        out += '\n';
    }

    void JsonLine(long long number, const SeriesRun& run) {
        std::string object;
        if (run.ok) {
            object = SeriesRunJson(run, ToOutputText(ComposeSeriesResult(run)));
        } else {
            const std::vector<CliMessage> messages{{"错误提示", CString(run.message).ToUtf8(), nullptr}};
            object = SeriesFailureJson(m_o.model->name, messages);
        }
        m_buffer += "{\"line\":" + std::to_string(number) + ",";
        m_buffer.append(object, 1);
        m_buffer += '\n';
    }

    const SeriesCliOptions& m_o;
    std::FILE* m_out;
    SeriesOptions m_run;
    std::vector<double> m_series;
    std::string m_buffer;
    int m_writeErrno = 0;
};

}  // namespace

int RunSeriesBatch(const SeriesCliOptions& options, std::FILE* out, std::string& error) {
    const bool useStdin = options.batch == "-";
    std::FILE* in = useStdin ? stdin : std::fopen(options.batch.c_str(), "rb");
    if (!in) {
        error = "cannot read \"" + options.batch + "\"";
        return 2;
    }
    SeriesBatch runner(options, out);
    std::string pending;
    std::vector<char> chunk(kChunk);
    long long number = 0;
    auto line = [&](const char* text, std::size_t size) {
        ++number;
        if (size > 0 && text[size - 1] == '\r') --size;
        if (size > 0) runner.Line(number, text, size);
    };
    for (;;) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), in);
        if (got == 0) break;
        std::size_t start = 0;
        for (std::size_t i = 0; i < got; ++i) {
            if (chunk[i] != '\n') continue;
            if (pending.empty()) {
                line(chunk.data() + start, i - start);
            } else {
                pending.append(chunk.data() + start, i - start);
                line(pending.data(), pending.size());
                pending.clear();
            }
            start = i + 1;
        }
        pending.append(chunk.data() + start, got - start);
    }
    const bool readError = std::ferror(in) != 0;
    if (!pending.empty()) line(pending.data(), pending.size());
    if (!useStdin) std::fclose(in);
    runner.Flush();
    if (std::fflush(out) != 0 || runner.WriteErrno() != 0) {
        if (runner.WriteErrno() != 0) errno = runner.WriteErrno();
        return 2;
    }
    if (readError) {
        error = "reading \"" + options.batch + "\" failed";
        return 2;
    }
    return 0;
}
