// Chooses the reader for a FILE of quorvant-cli (see table_formats.h). Every
// input is opened and read once: a pipe, a FIFO or /dev/stdin cannot be read
// a second time, so the bytes that decide the format are the bytes parsed.
#include "table_formats.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <sys/stat.h>

#include "line_source.h"
#include "paste_text.h"
#include "table_file.h"
#include "table_input.h"

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// Reads the rest of `fd` after `bytes`, up to one byte past the table file
// limit (so that a larger file is known as one). False on a read error.
bool ReadRest(int fd, std::string& bytes, std::string& reason) {
    std::vector<char> chunk(kChunkBytes);
    while (bytes.size() <= kMaxTableFileBytes) {
        const long long got = ReadSome(fd, chunk.data(), chunk.size());
        if (got < 0) {
            reason = std::strerror(errno);
            return false;
        }
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return true;
}

// The values of a workbook or CSV file a paste into rows x cols leaves out,
// counted among the cells the window reads of a file (its default region);
// nothing when even those cannot be kept.
PasteOverflow CountCells(const std::string& name, const std::string& bytes, int rows, int cols) {
    const TableFile file = ParseTableBytes(bytes, name);
    if (file.problem != TableFileProblem::None) return {};
    const std::string paste = PasteTextOf(file);
    PasteTextCollector counter(rows, cols, static_cast<std::size_t>(kMaxCellChars), true);
    counter.Feed(paste.data(), paste.size());
    counter.Finish();
    return counter.Overflow();
}

// The cells of a workbook or CSV file as a paste would take them.
bool CollectCells(const std::string& name, const std::string& bytes, int rows, int cols, std::wstring& text,
                  std::string& error) {
    const TableFile file =
        ParseTableBytes(bytes, name, TableRegion{static_cast<std::size_t>(rows), static_cast<std::size_t>(cols)});
    if (file.problem != TableFileProblem::None) {
        error = DescribeProblem(name, file);
        return false;
    }
    // The cells go through the same paste collection as a text file: the
    // grid's edges and the cell length limit apply alike.
    const std::string paste = PasteTextOf(file);
    PasteTextCollector collector(rows, cols, static_cast<std::size_t>(kMaxCellChars));
    if (!collector.Feed(paste.data(), paste.size()) || !collector.Finish()) {
        error = name + ": " + collector.Error();
        return false;
    }
    text = collector.Text();
    return true;
}

}  // namespace

bool ReadAnyTableFile(const std::string& path, int rows, int cols, std::wstring& text, std::string& error,
                      PasteOverflow* overflow) {
    const std::string name = InputName(path);
    const int fd = OpenTableInput(path, error);
    if (fd < 0) return false;
    std::string reason;
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    if (statted && S_ISDIR(st.st_mode)) {
        CloseInput(fd);
        error = name + ": is a directory";
        return false;
    }
    // Only regular files may be workbooks or CSV files; everything else is
    // read as tab-separated text, as a stream.
    const bool regular = path != "-" && statted && S_ISREG(st.st_mode);
    PasteTextCollector collector(rows, cols, static_cast<std::size_t>(kMaxCellChars), overflow != nullptr);
    std::string head;
    bool ok = true;
    if (regular) {
        head.resize(kChunkBytes);
        const long long got = ReadSome(fd, head.data(), head.size());
        if (got < 0) {
            error = name + ": " + std::strerror(errno);
            CloseInput(fd);
            return false;
        }
        head.resize(static_cast<std::size_t>(got));
        if (HasZipSignature(head) || HasCsvName(path)) {
            ok = ReadRest(fd, head, reason);
            CloseInput(fd);
            if (!ok) {
                error = name + ": " + reason;
                return false;
            }
            if (!CollectCells(path, head, rows, cols, text, error)) return false;
            if (overflow) *overflow = CountCells(path, head, rows, cols);
            return true;
        }
        if (!collector.Feed(head.data(), head.size())) {
            error = name + ": " + collector.Error();
            ok = false;
        }
    }
    if (ok) ok = CollectTableText(fd, name, collector, error);
    CloseInput(fd);
    if (ok) text = collector.Text();
    if (ok && overflow) *overflow = collector.Overflow();
    return ok;
}
