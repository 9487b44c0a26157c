// quorvant-cli --batch: one series per line, each run as the page runs it,
// written as CSV (numbers only, no report composed) or as JSON Lines (the
// single-run object plus the line number). Input and output stream.
#include "batch_run.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include "cli_result.h"
#include "json_out.h"
#include "line_source.h"
#include "memory_table.h"
#include "model_messages.h"
#include "model_result.h"
#include "number_format.h"
#include "page_catalog.h"
#include "paste_text.h"
#include "table_reading.h"
#include "winconst.h"

namespace {

constexpr std::size_t kChunk = 1 << 16;
// The longest line a series needs: every cell at its longest in 4-byte UTF-8
// characters, with its separator. A longer line is refused unread.
constexpr std::size_t kMaxLineBytes =
    static_cast<std::size_t>(kSequenceLength) * (4 * static_cast<std::size_t>(kMaxCellChars) + 1);
// A CSV line's fields after the message: n, a, b, the three figures, the
// level and at most 15 forecasts, each with its comma.
constexpr std::size_t kCsvFiguresRoom = 1 + 20 + 21 * (1 + kMaxNumberChars) + 1 + 11;

// The first tab or comma in [p, end), or end. Eight bytes are looked at a
// time: a byte equal to c has its high bit set in (x - 0x01..) & ~x of
// x = word ^ c..; a false hit can only follow a true one, so the lowest hit
// of the word is the first separator.
const char* NextSeparator(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        constexpr std::uint64_t kHigh = 0x8080808080808080u;
        for (; end - p >= 8; p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            const std::uint64_t tab = word ^ (kOnes * '\t');
            const std::uint64_t comma = word ^ (kOnes * ',');
            const std::uint64_t hit = (((tab - kOnes) & ~tab) | ((comma - kOnes) & ~comma)) & kHigh;
            if (hit) return p + (std::countr_zero(hit) >> 3);
        }
    }
    while (p < end && *p != '\t' && *p != ',') ++p;
    return p;
}

// Calls field(col, text, size) for the line's fields (tab or comma
// separated) as cells 0 ... 14 take them: the rest of a longer line is not
// read; returns how many there were.
template <class Field>
int ForEachField(const char* text, std::size_t size, Field field) {
    const char* const end = text + size;
    int col = 0;
    for (const char* p = text;;) {
        const char* const separator = NextSeparator(p, end);
        field(col++, p, static_cast<std::size_t>(separator - p));
        if (separator == end || col == kSequenceLength) return col;
        p = separator + 1;
    }
}

// The forecast count the edit text gives (1 ... 15), 0 when it gives none.
int ForecastColumns(const std::string& count) {
    if (count.empty() || count.size() > 2) return 0;
    int v = 0;
    for (char c : count) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v >= 1 && v <= kMaxPageForecasts ? v : 0;
}

class BatchRunner {
public:
    BatchRunner(const CliOptions& options, std::FILE* out)
        : m_options(options),
          m_writer(out),
          m_edit(CString::FromUtf8(options.count)),
          m_columns(ForecastColumns(options.count)) {
        // The numbers come first: a CSV run (and any model without a page)
        // fits the series itself; a JSON run of a page model runs the page
        // for the report it prints.
        const PageEntry* page = PageOf(*options.model);
        if (options.json && page) {
            m_page = page->create();
            m_page->SetReportDiscard(options.noReport);
        } else {
            m_series = options.model->create();
        }
        m_io.grid = &m_grid;
        m_io.edit = &m_edit;
        m_io.drawPlot = [] {};
        if (!options.json) {
            std::string& header = m_writer.Text();
            header = "line,ok,message,n,a,b,mean_relative_error,c,p,level";
            for (int i = 1; i <= m_columns; ++i) header += ",forecast_" + std::to_string(i);
            header += '\n';
        }
    }

    void Line(long long number, const char* text, std::size_t size) {
        AnsweringBoxes boxes(m_options.fill, m_options.json);
        bool ok = false;
        if (m_page) {
            SetCells(text, size);
            ok = PressAsUser(*m_page, IDC_COMPUTE, m_io, boxes) == PageOutcome::HandOver;
        } else {
            ok = FitLine(text, size, boxes);
        }
        if (m_options.json) JsonLine(number, ok, boxes.Shown());
        else CsvLine(number, ok, boxes.Shown());
    }

    // A line not run: too long to be read.
    void Refuse(long long number, const std::string& text) {
        const std::vector<CliMessage> shown = {{"quorvant-cli", text, nullptr}};
        if (m_options.json) {
            m_writer.JsonLine(number, RunJson(*m_options.model, false, shown, "", LineResult(), !m_options.noReport));
        } else {
            CsvLine(number, false, shown);
        }
    }

    BatchWriter& Writer() { return m_writer; }

private:
    // The line's fields (tab or comma separated) read as cells 1 ... 15 are,
    // checked and fitted as the page does, pressed again after a Yes to the
    // fill question; false after the message that stopped it.
    bool FitLine(const char* text, std::size_t size, AnsweringBoxes& boxes) {
        double cells[kSequenceLength];
        int col = ForEachField(text, size, [&cells](int c, const char* field, std::size_t length) {
            cells[c] = ConvertCellUtf8(std::string_view(field, length));
        });
        for (; col < kSequenceLength; ++col) cells[col] = EMPTY_MARKER;
        // Pressed as the user would: again after a Yes filled the cells.
        const auto press = [&] { return Press(cells, boxes) ? PageOutcome::HandOver : PageOutcome::Nothing; };
        return PressAsUser(press, [&boxes] { return boxes.TakeSaidYes(); }) == PageOutcome::HandOver;
    }

    // One press on the line's cells: the page's checks, the fit, and the
    // refusal of a result that is not finite (as PageLogic::Press).
    bool Press(double* cells, AnsweringBoxes& boxes) {
        int n = 0;
        bool filled = false;
        if (!CheckSequence(cells, n, boxes, *m_options.model->texts, filled)) return false;
        const unsigned long long before = NonFiniteFormatCount();
        if (!m_series->Fit(cells, n, m_options, boxes, m_fit)) return false;
        if (NonFiniteFormatCount() != before || !ForecastIsFinite(m_fit)) {
            ShowError(boxes, kNonFiniteResult);
            return false;
        }
        return true;
    }

    // The result of the line just run.
    ResultView LineResult() const { return m_page ? m_page->Result() : ResultView(&m_fit); }

    // The report of the line just run, as the results page shows it.
    std::string LineReport() const {
        if (m_page) return ToOutputText(ComposeResult(m_page->PageIndex(), m_page->Report()));
        CString text(m_options.model->title);
        text += L"\r\n";
        text += m_series->Report(m_fit, m_options);
        text += kReportEndMarker;
        return ToOutputText(text);
    }

    // The line's fields (tab or comma separated) as the texts of cells 1 ... 15.
    void SetCells(const char* text, std::size_t size) {
        int col = ForEachField(text, size,
                               [this](int c, const char* field, std::size_t length) { SetCell(c, field, length); });
        for (; col < kSequenceLength; ++col) SetCell(col, "", 0);
    }

    void SetCell(int col, const char* text, std::size_t size) {
        std::wstring& cell = m_cell.str();
        cell.clear();
        bool ascii = true;
        for (std::size_t i = 0; i < size && ascii; ++i) ascii = static_cast<unsigned char>(text[i]) < 0x80;
        if (ascii) {
            for (std::size_t i = 0; i < size; ++i) cell += static_cast<wchar_t>(text[i]);
        } else {
            m_cell = CString::FromUtf8(std::string_view(text, size));
        }
        m_grid.SetCellText(col, 0, m_cell);
    }

    void CsvLine(long long number, bool ok, const std::vector<CliMessage>& shown) {
        std::string& out = m_writer.Text();
        out += std::to_string(number);
        out += ok ? ",true," : ",false,";
        if (!ok && !shown.empty()) AppendCsvField(out, shown.front().text);
        const ForecastResult* f = ok ? AsForecast(LineResult()) : nullptr;
        if (f) {
            // The CSV line shows no class-ratio figure or per-time list, and the grade depends on neither.
            ComputeAccuracyChecks(m_checks, f->actual.data(), f->fitted.data(),
                                  std::min(f->actual.size(), f->fitted.size()), false, false);
            // The fields are written into one piece and appended at once.
            char line[kCsvFiguresRoom];
            char* at = line;
            const auto figure = [&at](const Figure& v) {
                *at++ = ',';
                if (v) at = WriteNumber(at, *v);
            };
            *at++ = ',';
            at = std::to_chars(at, at + 20, f->actual.size()).ptr;
            figure(f->a);
            figure(f->b.empty() ? Figure() : Figure(f->b[0]));
            figure(m_checks.meanRelativeError);
            figure(m_checks.c);
            figure(m_checks.p);
            *at++ = ',';
            if (m_checks.level) at = std::to_chars(at, at + 11, *m_checks.level).ptr;
            for (std::size_t i = 0; i < static_cast<std::size_t>(m_columns); ++i)
                figure(i < f->forecast.size() ? Figure(f->forecast[i]) : Figure());
            out.append(line, at);
        } else {
            out.append(7 + static_cast<std::size_t>(m_columns), ',');
        }
        out += '\n';
    }

    void JsonLine(long long number, bool ok, const std::vector<CliMessage>& shown) {
        const std::string report = ok && !m_options.noReport ? LineReport() : "";
        m_writer.JsonLine(number, RunJson(*m_options.model, ok, shown, report, LineResult(), !m_options.noReport));
    }

    const CliOptions& m_options;
    BatchWriter m_writer;
    std::unique_ptr<PageLogic> m_page;      // a JSON run of a page model
    std::unique_ptr<SeriesModel> m_series;  // every other run
    ForecastResult m_fit;
    MemoryTable m_grid{1, kSequenceLength};
    MemoryEdit m_edit;
    PageIo m_io;
    CString m_cell;
    AccuracyChecks m_checks;
    int m_columns;
};

}  // namespace

void BatchWriter::JsonLine(long long number, const std::string& object) {
    m_text += "{\"line\":" + std::to_string(number) + ",";
    m_text.append(object, 1);
    m_text += '\n';
}

void BatchWriter::Wrote() {
    if (m_text.size() >= kChunk) Flush();
}

void BatchWriter::Flush(bool now) {
    if (!m_text.empty() && std::fwrite(m_text.data(), 1, m_text.size(), m_out) != m_text.size() && m_writeErrno == 0)
        m_writeErrno = errno;
    m_text.clear();
    if (now && std::fflush(m_out) != 0 && m_writeErrno == 0) m_writeErrno = errno;
}

bool BatchWriter::Finish() {
    Flush();
    if (std::fflush(m_out) == 0 && m_writeErrno == 0) return true;
    // The caller reports the failed write, with this error, from the stream's error flag.
    if (m_writeErrno != 0) errno = m_writeErrno;
    return false;
}

void AppendCsvField(std::string& out, const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

int ReadBatch(const std::string& path, std::size_t maxLine, BatchWriter& writer, const BatchLine& line,
              const BatchRefusal& refuse, std::string& error) {
    const std::string name = InputName(path);
    std::string reason;
    const int fd = OpenInput(path, reason);
    if (fd < 0) {
        error = "cannot read \"" + name + "\": " + reason;
        return 2;
    }
    LineSplitter splitter(maxLine);
    bool refused = false;
    const int readErrno = ReadLines(fd, splitter, [&](const LineSplitter::Event& e) {
        if (e.kind == LineSplitter::Kind::TooLong) {
            refuse(e.number);
            // Shown at once: on an endless line nothing else may ever follow.
            writer.Flush(true);
            refused = true;
        } else {
            std::string_view text = e.text;
            // A file saved as "CSV UTF-8" starts with a byte-order mark.
            if (e.number == 1 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (!text.empty()) {
                line(e.number, text);
                writer.Wrote();
            }
        }
        // After a failed write the remaining lines are not computed.
        return writer.WriteErrno() == 0;
    });
    CloseInput(fd);
    // Nothing goes to the output when the input could not be read at all.
    if (readErrno > 0 && splitter.LinesSeen() == 0 && !refused) {
        error = "cannot read \"" + name + "\": " + std::strerror(readErrno);
        return 2;
    }
    if (!writer.Finish()) return 2;
    if (readErrno > 0) {
        error = "reading \"" + name + "\" failed after line " + std::to_string(splitter.LinesSeen()) + ": " +
                std::strerror(readErrno);
        return 2;
    }
    return refused ? 1 : 0;
}

int RunBatch(const CliOptions& options, std::FILE* out, std::string& error) {
    BatchRunner runner(options, out);
    return ReadBatch(
        options.batch, kMaxLineBytes, runner.Writer(),
        [&runner](long long number, std::string_view text) { runner.Line(number, text.data(), text.size()); },
        [&runner](long long number) {
            runner.Refuse(number, "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes, the most " +
                                      std::to_string(kSequenceLength) + " cells of " + std::to_string(kMaxCellChars) +
                                      " characters can take; the rest of it is skipped");
        },
        error);
}
