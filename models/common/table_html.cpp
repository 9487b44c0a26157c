// Result tables as three-line HTML tables (see table_render.h). The rules sit
// on the cells, not on the table, and every style is inline: that is what
// Word and WPS keep when they paste HTML as a table.
#include "table_render.h"

namespace {

// 宋体 by its own name, which Chinese Word and WPS know it by.
constexpr char kSong[] = "宋体";

// The serif fonts with Word's own names for them, for the caption, the table and the note.
std::string Fonts(Language language) {
    return SerifFonts(language) + ";mso-fareast-font-family:" +
           (language == Language::English ? std::string("SimSun") : std::string("'") + kSong + "'") +
           ";mso-ascii-font-family:'Times New Roman';mso-hansi-font-family:'Times New Roman'";
}
constexpr const char* kThick = "1.5pt solid #000";
constexpr const char* kThin = "0.75pt solid #000";

// The inline style of one cell: its padding, alignment and rules.
std::string CellStyle(Language language, bool number, bool header, bool firstRow, bool lastRow) {
    std::string style = "padding:1.5pt 6pt;white-space:nowrap;border:none;";
    style += header ? "text-align:center;font-weight:normal;" : number ? "text-align:right;" : "text-align:left;";
    if (firstRow) style += std::string("border-top:") + kThick + ";";
    if (header) style += std::string("border-bottom:") + kThin + ";";
    if (lastRow) style += std::string("border-bottom:") + kThick + ";";
    // The fonts on every cell too: an editor's import does not pass the table's on to its cells.
    return style + "font-size:10.5pt;" + SerifFonts(language);
}

// One cell with its style.
std::string Cell(const char* tag, const std::string& style, const std::string& text) {
    return std::string("<") + tag + " style=\"" + style + "\">" + EscapeHtml(text) + "</" + tag + ">";
}

void AppendTable(std::string& out, const ResultTable& table, int decimals) {
    const std::string fonts = Fonts(table.language);
    out += "<p style=\"margin:12pt 0 3pt 0;text-align:center;font-size:10.5pt;";
    out += fonts;
    out += "\">" + EscapeHtml(table.Caption()) + "</p>\n";
    out +=
        "<table align=\"center\" style=\"border-collapse:collapse;border:none;margin-left:auto;margin-right:auto;font-size:10.5pt;";
    out += fonts;
    // The cells' own padding for browsers and Word; cellpadding for importers
    // that read no cell padding from the style (LibreOffice), so columns never touch.
    out += "\" cellspacing=\"0\" cellpadding=\"3\">\n<thead><tr>";
    const bool empty = table.rows.empty();
    // Headers are centred, as theses set them.
    for (const std::string& header : table.headers)
        out += Cell("th", CellStyle(table.language, false, true, true, empty), header);
    out += "</tr></thead>\n<tbody>\n";
    std::vector<bool> numbers;
    for (std::size_t c = 0; c < table.headers.size(); ++c) numbers.push_back(IsNumberColumn(table, c));
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out += "<tr>";
        for (std::size_t c = 0; c < table.rows[r].size(); ++c)
            out += Cell(
                "td",
                CellStyle(table.language, c < numbers.size() && numbers[c], false, false, r + 1 == table.rows.size()),
                CellText(table.rows[r][c], decimals));
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
    if (!table.note.empty()) {
        out += "<p style=\"margin:3pt 0 12pt 0;text-align:center;font-size:9pt;";
        out += fonts;
        out += "\">" + EscapeHtml(table.note) + "</p>\n";
    }
}

}  // namespace

std::string SongFontName(Language language) {
    return language == Language::English ? std::string() : std::string("'") + kSong + "',";
}

const std::string& SerifFonts(Language language) {
    static const auto fonts = [](Language l) {
        return std::string("font-family:'Times New Roman',Times,") + SongFontName(l) +
               "SimSun,'Songti SC','Noto Serif CJK SC','Source Han Serif SC','AR PL UMing CN',serif";
    };
    static const std::string chinese = fonts(Language::Chinese), english = fonts(Language::English);
    return language == Language::English ? english : chinese;
}

const char* HtmlLanguage(Language language) { return language == Language::English ? "en" : "zh-CN"; }

std::string EscapeHtml(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        case '\r':
        case '\n':
        case '\t': out += ' '; break;
        default: out += c;
        }
    }
    return out;
}

std::string TablesHtml(std::span<const ResultTable> tables, int decimals) {
    std::string out;
    for (const ResultTable& table : tables) AppendTable(out, table, decimals);
    return out;
}

std::string TablesHtmlDocument(std::span<const ResultTable> tables, const std::string& title, int decimals) {
    const Language language = tables.empty() ? CurrentLanguage() : tables.front().language;
    std::string out = std::string("<!DOCTYPE html>\n<html lang=\"") + HtmlLanguage(language) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    out += EscapeHtml(title);
    // The body carries no style: an editor that opens the file would take it as its every paragraph's.
    out += "</title>\n</head>\n<body>\n";
    out += TablesHtml(tables, decimals);
    return out + "</body>\n</html>\n";
}
