// Reads a table file (UTF-8, the grid's paste format) in chunks and keeps
// only what a paste at the top-left cell of a rows x cols grid would use.
#pragma once

#include <cstddef>
#include <string>

#include "paste_text.h"

// Turns UTF-8 bytes into paste text for a grid of rows x cols: fields right
// of the last column are dropped, line breaks become LF, and nothing after
// the line break that ends the last row is kept. A leading byte-order mark
// is skipped. Feed bytes in any chunks; stop feeding once Done() unless it
// counts: then it also counts the values (non-blank fields) the paste leaves
// out, below the grid too, to the end of the input, never failing there.
class PasteTextCollector {
public:
    PasteTextCollector(int rows, int cols, std::size_t maxCellChars, bool count = false);

    // Consumes bytes; false once the text is found invalid (see Error()).
    bool Feed(const char* data, std::size_t size);
    // Ends the input; false when it ends inside a UTF-8 sequence.
    bool Finish();
    // True once the rows passed the grid's bottom: later bytes cannot matter.
    bool Done() const { return m_row >= m_rows; }
    // True while more bytes can matter: before Done(), or to the end when counting.
    bool Wants() const { return !Done() || m_count; }

    // The values kept and left out so far (all of them after Finish()).
    const PasteOverflow& Overflow() const { return m_overflow; }

    const std::wstring& Text() const { return m_text; }
    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& what);
    bool Put(char32_t cp);
    void LineBreak();
    void EndField();
    void CountRest(const char* data, std::size_t size);

    int m_rows, m_cols;
    std::size_t m_maxCellChars;
    int m_row = 0, m_col = 0;
    std::size_t m_cellChars = 0;
    bool m_pendingCr = false;  // a CR was the last character: an LF now belongs to it
    bool m_first = true;       // no character decoded yet (for the byte-order mark)
    bool m_count;
    bool m_fieldHasValue = false;  // the current field holds a character other than white space
    PasteOverflow m_overflow;
    // UTF-8 decoder state.
    char32_t m_cp = 0;
    int m_needed = 0;            // continuation bytes still expected
    char32_t m_min = 0;          // smallest code point the sequence may encode
    std::size_t m_offset = 0;    // bytes consumed so far
    std::size_t m_seqStart = 0;  // offset of the current sequence's lead byte
    std::wstring m_text;
    std::string m_error;
};

// Feeds what is left of the stream `fd` to `collector` until it ends or the
// grid is full. On failure returns false with "NAME: reason" in `error`.
bool CollectTableText(int fd, const std::string& name, PasteTextCollector& collector, std::string& error);

// Reads `path` ("-" = standard input) for a rows x cols grid. On failure
// returns false with a short description in `error`.
bool ReadTableFile(const std::string& path, int rows, int cols, std::wstring& text, std::string& error);
