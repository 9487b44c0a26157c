// Lines of a byte stream (file, pipe, FIFO, terminal) read in chunks with a
// bounded buffer: a line longer than the limit is reported once and the rest
// of it is skipped without being stored, so an endless line costs no memory.
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Splits bytes into lines at LF. The reading itself is done by the caller
// (Feed) or by LineSource below, so the splitting can be driven with any
// chunk boundaries.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t maxLineBytes);

    enum class Kind { Line, TooLong };
    struct Event {
        Kind kind;
        long long number;       // from 1; empty lines count
        std::string_view text;  // Line: without its LF (a CR before it stays)
    };

    // Consumes `data`; calls `sink(const Event&)` for each line it completes.
    // Returns false (having consumed nothing more) when the sink returns false.
    template <class Sink>
    bool Feed(const char* data, std::size_t size, Sink&& sink);
    // Ends the input: the last line, when it has no LF.
    template <class Sink>
    bool Finish(Sink&& sink);

    // Bytes held of the line not ended yet (never more than the limit).
    std::size_t PendingBytes() const { return m_pending.size(); }
    // Lines ended so far (refused ones included).
    long long LinesSeen() const { return m_number; }

private:
    std::size_t m_max;
    std::string m_pending;    // the start of a line not ended yet (at most m_max bytes)
    bool m_skipping = false;  // the current line passed the limit: drop to its LF
    long long m_number = 0;   // lines completed so far
};

template <class Sink>
bool LineSplitter::Feed(const char* data, std::size_t size, Sink&& sink) {
    std::size_t start = 0;
    while (start < size) {
        const void* lf = std::char_traits<char>::find(data + start, size - start, '\n');
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : size;
        if (!m_skipping && m_pending.size() + (end - start) > m_max) {
            // Over the limit: say so now, once, and drop the rest of the line.
            m_skipping = true;
            m_pending.clear();
            if (!sink(Event{Kind::TooLong, m_number + 1, {}})) return false;
        }
        if (!lf) {
            if (!m_skipping) m_pending.append(data + start, end - start);
            return true;
        }
        ++m_number;
        if (!m_skipping) {
            bool go = true;
            if (m_pending.empty()) {
                go = sink(Event{Kind::Line, m_number, std::string_view(data + start, end - start)});
            } else {
                m_pending.append(data + start, end - start);
                go = sink(Event{Kind::Line, m_number, m_pending});
                m_pending.clear();
            }
            if (!go) return false;
        }
        m_skipping = false;
        start = end + 1;
    }
    return true;
}

template <class Sink>
bool LineSplitter::Finish(Sink&& sink) {
    if (m_skipping || m_pending.empty()) return true;
    ++m_number;
    const bool go = sink(Event{Kind::Line, m_number, m_pending});
    m_pending.clear();
    return go;
}

// Opens `path` for reading ("-": standard input). Returns the descriptor, or
// -1 with the system's reason in `error`.
int OpenInput(const std::string& path, std::string& error);
// How messages name `path`: "standard input" for "-".
std::string InputName(const std::string& path);
// OpenInput for a table file: on failure -1 with "NAME: reason" in `error`.
int OpenTableInput(const std::string& path, std::string& error);
// Closes a descriptor OpenInput returned (standard input stays open).
void CloseInput(int fd);

// Reads `fd` to its end in chunks through a LineSplitter. Returns 0 at the
// end of the input, the errno of a failed read, or -1 when the sink stopped.
template <class Sink>
int ReadLines(int fd, LineSplitter& splitter, Sink&& sink);

// One read of up to `size` bytes, retried on EINTR: the count, 0 at the end,
// -1 with errno set on failure.
long long ReadSome(int fd, char* data, std::size_t size);

template <class Sink>
int ReadLines(int fd, LineSplitter& splitter, Sink&& sink) {
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const long long got = ReadSome(fd, chunk.data(), chunk.size());
        if (got < 0) return errno;
        if (got == 0) return splitter.Finish(sink) ? 0 : -1;
        if (!splitter.Feed(chunk.data(), static_cast<std::size_t>(got), sink)) return -1;
    }
}
