// Chunked reading of table files for quorvant-cli (see table_input.h).
#include "table_input.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "line_source.h"

#include "paste_text.h"

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

PasteTextCollector::PasteTextCollector(int rows, int cols, std::size_t maxCellChars, bool count)
    : m_rows(rows), m_cols(cols), m_maxCellChars(maxCellChars), m_count(count) {}

void PasteTextCollector::EndField() {
    if (m_fieldHasValue) ++(m_row < m_rows && m_col < m_cols ? m_overflow.kept : m_overflow.dropped);
    m_fieldHasValue = false;
}

// Below the grid only the fields are counted: TAB and line breaks end them,
// and any byte but an ASCII space is a value (nothing is decoded there).
void PasteTextCollector::CountRest(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c == '\t' || c == '\r' || c == '\n') EndField();
        else if (c >= 0x80 || !IsPasteBlank(c)) m_fieldHasValue = true;
    }
}

bool PasteTextCollector::Fail(const std::string& what) {
    if (m_error.empty()) m_error = what;
    return false;
}

void PasteTextCollector::LineBreak() {
    EndField();
    m_text += L'\n';
    ++m_row;
    m_col = 0;
    m_cellChars = 0;
}

bool PasteTextCollector::Put(char32_t cp) {
    const bool first = m_first;
    m_first = false;
    if (first && cp == 0xFEFF) return true;
    if (m_pendingCr) {
        m_pendingCr = false;
        if (cp == U'\n') return true;
    }
    if (Done()) return true;
    switch (cp) {
    case 0: return Fail("holds a NUL character at byte " + std::to_string(m_seqStart));
    case U'\r':
        m_pendingCr = true;
        LineBreak();
        return true;
    case U'\n': LineBreak(); return true;
    case U'\t':
        EndField();
        // The count stops one past the last column: however many tabs a
        // line holds, the fields beyond the grid are all dropped alike.
        if (m_col < m_cols) ++m_col;
        m_cellChars = 0;
        if (m_col < m_cols) m_text += L'\t';
        return true;
    default: break;
    }
    if (!IsPasteBlank(cp)) m_fieldHasValue = true;
    if (m_col >= m_cols) return true;
    if (++m_cellChars > m_maxCellChars)
        return Fail("a cell is longer than " + std::to_string(m_maxCellChars) + " characters (row " +
                    std::to_string(m_row + 1) + ", column " + std::to_string(m_col + 1) + ")");
    if constexpr (sizeof(wchar_t) == 2) {
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            m_text += static_cast<wchar_t>(0xD800 + (v >> 10));
            m_text += static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
            return true;
        }
    }
    m_text += static_cast<wchar_t>(cp);
    return true;
}

bool PasteTextCollector::Feed(const char* data, std::size_t size) {
    if (!m_error.empty()) return false;
    if (Done()) {
        if (m_count) CountRest(data, size);
        return true;
    }
    for (std::size_t i = 0; i < size && !Done(); ++i, ++m_offset) {
        // Fast path through the fields right of the grid: plain ASCII and tabs,
        // which cannot end the line, are dropped without decoding.
        if (m_col >= m_cols && m_needed == 0 && !m_pendingCr) {
            while (i < size) {
                const unsigned char c = static_cast<unsigned char>(data[i]);
                if ((c < 0x20 && c != '\t') || c >= 0x7F) break;
                if (c == '\t') EndField();
                else if (c != ' ') m_fieldHasValue = true;
                ++i, ++m_offset;
            }
            if (i == size) break;
        }
        const unsigned char b = static_cast<unsigned char>(data[i]);
        if (m_needed > 0) {
            if ((b & 0xC0) != 0x80) return Fail("is not valid UTF-8 at byte " + std::to_string(m_offset));
            m_cp = (m_cp << 6) | (b & 0x3F);
            if (--m_needed > 0) continue;
            if (m_cp < m_min || m_cp > 0x10FFFF || (m_cp >= 0xD800 && m_cp <= 0xDFFF))
                return Fail("is not valid UTF-8 at byte " + std::to_string(m_seqStart));
            if (!Put(m_cp)) return false;
            continue;
        }
        m_seqStart = m_offset;
        if (b < 0x80) {
            if (!Put(b)) return false;
        } else if ((b & 0xE0) == 0xC0) {
            m_cp = b & 0x1F, m_needed = 1, m_min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            m_cp = b & 0x0F, m_needed = 2, m_min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            m_cp = b & 0x07, m_needed = 3, m_min = 0x10000;
        } else {
            return Fail("is not valid UTF-8 at byte " + std::to_string(m_offset));
        }
        if (Done() && m_count) {
            CountRest(data + i + 1, size - i - 1);
            break;
        }
    }
    return true;
}

bool PasteTextCollector::Finish() {
    if (!m_error.empty()) return false;
    if (m_needed > 0 && !Done()) return Fail("ends inside a UTF-8 sequence");
    EndField();
    return true;
}

bool CollectTableText(int fd, const std::string& name, PasteTextCollector& collector, std::string& error) {
    std::vector<char> buffer(kChunkBytes);
    while (collector.Wants()) {
        const long long got = ReadSome(fd, buffer.data(), buffer.size());
        // Below the grid the bytes are only counted: a read error there ends the count.
        if (got < 0 && collector.Done()) break;
        if (got < 0) {
            error = name + ": " + std::strerror(errno);
            return false;
        }
        if (got == 0) break;
        if (!collector.Feed(buffer.data(), static_cast<std::size_t>(got))) {
            error = name + ": " + collector.Error();
            return false;
        }
    }
    if (!collector.Finish()) {
        error = name + ": " + collector.Error();
        return false;
    }
    return true;
}

bool ReadTableFile(const std::string& path, int rows, int cols, std::wstring& text, std::string& error) {
    const std::string name = InputName(path);
    const int fd = OpenTableInput(path, error);
    if (fd < 0) return false;
    PasteTextCollector collector(rows, cols, static_cast<std::size_t>(kMaxCellChars));
    const bool ok = CollectTableText(fd, name, collector, error);
    CloseInput(fd);
    if (ok) text = collector.Text();
    return ok;
}
