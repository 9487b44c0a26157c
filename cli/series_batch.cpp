// quorvant-cli MODEL --batch FILE for the single-series models: each
// non-empty line (tab- or comma-separated) is one series; CSV rows or JSON
// Lines stream out as the lines are read.
#include <cstdio>

#include "batch_run.h"
#include "model_messages.h"
#include "number_format.h"
#include "series_cli.h"
#include "series_output.h"
#include "series_reading.h"

namespace {

// The longest line read: the most values, each with its separator in
// kValueBytes. A longer line is refused unread, so an endless one costs no memory.
constexpr std::size_t kValueBytes = 64;
constexpr std::size_t kMaxLineBytes = static_cast<std::size_t>(kMaxSeriesLength) * kValueBytes;

class SeriesBatch {
public:
    SeriesBatch(const SeriesCliOptions& o, std::FILE* out) : m_o(o), m_writer(out) {
        if (o.json) return;
        std::string& header = m_writer.Text();
        header = "line,ok,message,n";
        for (const char* name : o.model->parameterNames) header += std::string(",") + name;
        header += ",mean_relative_error,c,p,level";
        if (o.run.holdout > 0) header += ",holdout_mean_relative_error";
        if (o.run.rolling > 0) header += ",rolling_mean_relative_error,rolling_rmse";
        for (int i = 1; i <= o.run.count; ++i) header += ",forecast_" + std::to_string(i);
        header += '\n';
    }

    void Line(long long number, const char* text, std::size_t size) {
        std::wstring message;
        const CString line = CString::FromUtf8(std::string_view(text, size));
        SeriesRun run;
        if (ReadSeriesLine(line.str(), m_series, message)) run = RunSeriesModel(*m_o.model, m_series, m_o.run);
        else run.message = message;
        if (m_o.json) JsonLine(number, run);
        else CsvLine(number, run);
    }

    // A line not run: too long to be read.
    void Refuse(long long number, const std::string& text) {
        SeriesRun run;
        run.message = CString::FromUtf8(text).str();
        if (m_o.json) JsonLine(number, run, L"quorvant-cli");
        else CsvLine(number, run);
    }

    BatchWriter& Writer() { return m_writer; }

private:
    void CsvLine(long long number, const SeriesRun& run) {
        std::string& out = m_writer.Text();
        out += std::to_string(number);
        out += run.Ok() ? ",true," : ",false,";
        const std::size_t columns = m_o.model->parameterNames.size() + 5 + (m_o.run.holdout > 0 ? 1 : 0) +
                                    (m_o.run.rolling > 0 ? 2 : 0) + static_cast<std::size_t>(m_o.run.count);
        if (!run.Ok()) {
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
        if (m_o.run.holdout > 0) AppendCsvNumber(out, run.holdoutMeanRelativeError);
        if (run.rolling) {
            AppendCsvNumber(out, run.rolling->meanRelativeError);
            AppendCsvNumber(out, run.rolling->rmse);
        }
        for (double v : run.forecast) AppendCsvNumber(out, v);
        out += '\n';
    }

    void JsonLine(long long number, const SeriesRun& run, const wchar_t* caption = kErrorCaption) {
        if (run.Ok()) {
            m_writer.JsonLine(number, m_o.noReport ? SeriesRunJson(run, "", false)
                                                   : SeriesRunJson(run, ToOutputText(ComposeSeriesResult(run))));
        } else {
            const std::vector<CliMessage> messages{{CString(caption).ToUtf8(), CString(run.message).ToUtf8(), nullptr}};
            m_writer.JsonLine(number, SeriesFailureJson(m_o.model->name, messages, !m_o.noReport));
        }
    }

    const SeriesCliOptions& m_o;
    BatchWriter m_writer;
    std::vector<double> m_series;
};

}  // namespace

int RunSeriesBatch(const SeriesCliOptions& options, std::FILE* out, std::string& error) {
    SeriesBatch runner(options, out);
    return ReadBatch(
        options.batch, kMaxLineBytes, runner.Writer(),
        [&runner](long long number, std::string_view text) { runner.Line(number, text.data(), text.size()); },
        [&runner](long long number) {
            runner.Refuse(number, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes, the most " +
                                      std::to_string(kMaxSeriesLength) + " values of up to " +
                                      std::to_string(kValueBytes - 1) + " bytes can take; the rest of it is skipped");
        },
        error);
}
