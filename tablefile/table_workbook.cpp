// The .xlsx writer of result tables (see table_workbook.h).
#include "table_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <tuple>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Where a cell sits: the rules it carries.
enum class Place { Header, Body, Last };

// The formats of one workbook, made once per kind of cell.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : m_book(book) {}
    lxw_format* Caption() {
        if (!m_caption) {
            m_caption = workbook_add_format(m_book);
            format_set_bold(m_caption);
        }
        return m_caption;
    }
    // decimals < 0: a text cell.
    lxw_format* Cell(Place place, int decimals) {
        lxw_format*& f = m_cells[{place, decimals}];
        if (f) return f;
        f = workbook_add_format(m_book);
        if (place == Place::Header) {
            format_set_bold(f);
            format_set_align(f, LXW_ALIGN_CENTER);
            format_set_top(f, LXW_BORDER_MEDIUM);
            format_set_bottom(f, LXW_BORDER_THIN);
        }
        if (place == Place::Last) format_set_bottom(f, LXW_BORDER_MEDIUM);
        if (decimals >= 0) {
            const std::string pattern =
                decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(f, pattern.c_str());
        }
        return f;
    }

private:
    lxw_workbook* m_book;
    lxw_format* m_caption = nullptr;
    std::map<std::pair<Place, int>, lxw_format*> m_cells;
};

// The width of a text in Excel's character widths: two for a wide (CJK) character.
double TextWidth(const std::string& text) {
    double width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2.0 : 1.0;
        i += length;
    }
    return width;
}

bool WriteSheet(lxw_workbook* book, Formats& formats, const ResultTable& table, int decimals) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, WorkbookSheetName(table).c_str());
    if (!sheet) return false;
    worksheet_write_string(sheet, 0, 0, table.Caption().c_str(), formats.Caption());
    std::vector<double> widths(table.headers.size(), 4.0);
    for (std::size_t c = 0; c < table.headers.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        worksheet_write_string(sheet, 1, col, table.headers[c].c_str(), formats.Cell(Place::Header, -1));
        widths[c] = std::max(widths[c], TextWidth(table.headers[c]) + 2);
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r + 2);
        const Place place = r + 1 == table.rows.size() ? Place::Last : Place::Body;
        for (std::size_t c = 0; c < table.rows[r].size() && c < widths.size(); ++c) {
            const TableCell& cell = table.rows[r][c];
            const auto col = static_cast<lxw_col_t>(c);
            if (cell.IsNumber()) {
                const int d = std::min(cell.decimals >= 0 ? cell.decimals : decimals, kMaxDecimals);
                worksheet_write_number(sheet, row, col, cell.value, formats.Cell(place, d));
            } else {
                // Always a string, never a formula, whatever the text.
                worksheet_write_string(sheet, row, col, cell.text.c_str(), formats.Cell(place, -1));
            }
            widths[c] = std::max(widths[c], TextWidth(CellText(cell, decimals)) + 2);
        }
    }
    if (!table.note.empty())
        worksheet_write_string(sheet, static_cast<lxw_row_t>(table.rows.size() + 2), 0, table.note.c_str(), nullptr);
    for (std::size_t c = 0; c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), std::min(widths[c], 60.0),
                             nullptr);
    return true;
}

// A path from its UTF-8 bytes.
std::filesystem::path PathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

#ifdef _WIN32
// The library opens its file by an ANSI name: the name of `path` in the
// ANSI code page, or empty when a character of it has none there.
std::string NameForLibrary(const std::filesystem::path& path) {
    const std::wstring wide = path.wstring();
    BOOL lost = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
    if (size <= 1 || lost) return {};
    std::string name(static_cast<std::size_t>(size - 1), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, name.data(), size, nullptr, &lost);
    return lost ? std::string() : name;
}

// Where the library writes: beside the target when its name has an ANSI
// form, else a file of the temporary folder whose name has one (empty: none).
std::filesystem::path LibraryPath(const std::filesystem::path& partial) {
    if (!NameForLibrary(partial).empty()) return partial;
    wchar_t folder[MAX_PATH + 1];
    if (GetTempPathW(MAX_PATH + 1, folder) == 0) return {};
    const std::filesystem::path temporary =
        std::filesystem::path(folder) / ("quorvant-" + std::to_string(GetCurrentProcessId()) + ".xlsx.partial");
    return NameForLibrary(temporary).empty() ? std::filesystem::path() : temporary;
}

bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
    if (MoveFileExW(from.wstring().c_str(), to.wstring().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
        return true;
    ec = std::error_code(static_cast<int>(GetLastError()), std::system_category());
    return false;
}
#else
std::string NameForLibrary(const std::filesystem::path& path) { return path.string(); }
std::filesystem::path LibraryPath(const std::filesystem::path& partial) { return partial; }
bool Replace(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& ec) {
    std::filesystem::rename(from, to, ec);
    return !ec;
}
#endif

}  // namespace

bool CanSaveTablesWorkbook() { return true; }

std::string WorkbookSheetName(const ResultTable& table) {
    const ScopedLanguage language(table.language);
    const std::string label = TableText(L"表") + std::to_string(table.number);
    std::u32string name;
    const std::string text = label + " " + table.title;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = static_cast<char32_t>(length == 1 ? c : c & (0xFFu >> (length + 1)));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<char32_t>(static_cast<unsigned char>(text[i + k])) & 0x3Fu);
        i += length;
        if (std::u32string_view(U"[]:*?/\\").find(code) != std::u32string_view::npos) code = U'_';
        // Excel counts UTF-16 units: a character beyond the BMP takes two.
        if (name.size() + (code > 0xFFFF ? 2 : 1) > 31) {
            // An English title cut in a word reads badly: the number alone then.
            if (table.language == Language::English) return label;
            break;
        }
        name += code;
    }
    while (!name.empty() && (name.back() == U' ' || name.back() == U'\'')) name.pop_back();
    std::string out;
    for (char32_t code : name) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

bool SaveTablesWorkbook(const std::string& path, std::span<const ResultTable> tables, int decimals,
                        std::string& error) {
    if (tables.empty()) {
        error = "no tables to save";
        return false;
    }
    const std::filesystem::path target = PathOf(path);
    const std::filesystem::path partial = PathOf(path + ".partial");
    {
        // Whether the file can be made at all, in words of our own (the library prints its own otherwise).
#ifdef _WIN32
        std::FILE* probe = _wfopen(partial.wstring().c_str(), L"wb");
#else
        std::FILE* probe = std::fopen(partial.c_str(), "wb");
#endif
        if (!probe) {
            error = "cannot write \"" + path + "\": " + std::strerror(errno);
            return false;
        }
        std::fclose(probe);
    }
    std::error_code ec;
    const std::filesystem::path written = LibraryPath(partial);
    if (written != partial) std::filesystem::remove(partial, ec);
    lxw_workbook* book = written.empty() ? nullptr : workbook_new(NameForLibrary(written).c_str());
    if (!book) {
        std::filesystem::remove(partial, ec);
        error = "cannot write \"" + path + "\": the workbook cannot be created";
        return false;
    }
    Formats formats(book);
    bool sheets = true;
    for (const ResultTable& table : tables) sheets = sheets && WriteSheet(book, formats, table, decimals);
    const lxw_error closed = workbook_close(book);
    if (!sheets || closed != LXW_NO_ERROR) {
        std::filesystem::remove(written, ec);
        error = "cannot write \"" + path + "\": " + (closed != LXW_NO_ERROR ? lxw_strerror(closed) : "sheet error");
        return false;
    }
    if (!Replace(written, target, ec)) {
        std::filesystem::remove(written, ec);
        error = "cannot write \"" + path + "\": " + ec.message();
        return false;
    }
    return true;
}
