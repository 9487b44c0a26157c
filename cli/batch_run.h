// quorvant-cli --batch: runs of many series.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "cli_args.h"

// Runs every non-empty line of options.batch as one series and writes CSV
// (or JSON Lines with --json) to `out` line by line. Returns 0, or 2 with
// `error` set when the file cannot be read.
int RunBatch(const CliOptions& options, std::FILE* out, std::string& error);

// The output of a batch run: lines are gathered and written in large
// pieces; the error of the first failed write is kept (later lines are then
// not worth computing).
class BatchWriter {
public:
    explicit BatchWriter(std::FILE* out) : m_out(out) {}
    // The text not yet written; a line is appended here, then Wrote() called.
    std::string& Text() { return m_text; }
    // A JSON Lines line: {"line":N, then the members of `object` (a whole object).
    void JsonLine(long long number, const std::string& object);
    // After a line: writes when enough has gathered.
    void Wrote();
    // Writes what has gathered; with `now` also flushes the stream.
    void Flush(bool now = false);
    // The error of the first failed write, 0 when none failed.
    int WriteErrno() const { return m_writeErrno; }
    // At the end: everything written and flushed; false (errno set) when a write failed.
    bool Finish();

private:
    std::FILE* m_out;
    std::string m_text;
    int m_writeErrno = 0;
};

// The lines of a batch file ("-": standard input), read in chunks as they
// come: each non-empty line (a first line's byte-order mark and a CR before
// the LF taken off) goes to `line`, a line longer than `maxLine` bytes to
// `refuse` unread (and its output is flushed at once); reading stops after a
// failed write. Returns 0, 1 when a line was refused, or 2: with `error` when
// the input cannot be read, without when the output could not be written.
using BatchLine = std::function<void(long long number, std::string_view text)>;
using BatchRefusal = std::function<void(long long number)>;
int ReadBatch(const std::string& path, std::size_t maxLine, BatchWriter& writer, const BatchLine& line,
              const BatchRefusal& refuse, std::string& error);

// A CSV field per RFC 4180: quoted (quotes doubled) when it holds a comma,
// a quote, CR or LF.
void AppendCsvField(std::string& out, const std::string& field);
