// The result document (see result_document.h): the tables through the
// three-line renderer, the images as base64 data, the report in a <pre>.
#include "result_document.h"

#include <algorithm>

#include "table_render.h"

namespace {

// The report's fixed-width fonts, 宋体 for its Chinese.
std::string MonoFonts(Language language) {
    return std::string("font-family:'Courier New',Consolas,") + SongFontName(language) +
           "SimSun,'Noto Sans Mono CJK SC','Noto Serif CJK SC',monospace";
}

// The widest an image is shown: an A4 page's text width at 96 px an inch.
constexpr int kMaxShownWidth = 600;

// The report's text with its line ends kept, as HTML text.
std::string ReportHtml(std::string_view report) {
    std::string out;
    for (char c : report) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r': break;
        default: out += c;
        }
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

unsigned Byte(char c) { return static_cast<unsigned char>(c); }

std::string Heading(const char* level, const std::string& text) {
    return std::string("<") + level + " style=\"" + SerifFonts(CurrentLanguage()) + "\">" + EscapeHtml(text) + "</" +
           level + ">\n";
}

}  // namespace

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = Byte(bytes[i]) << 16 | Byte(bytes[i + 1]) << 8 | Byte(bytes[i + 2]);
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += kDigits[v >> 6 & 63];
        out += kDigits[v & 63];
    }
    if (const std::size_t rest = bytes.size() - i) {
        unsigned v = Byte(bytes[i]) << 16;
        if (rest == 2) v |= Byte(bytes[i + 1]) << 8;
        out += kDigits[v >> 18 & 63];
        out += kDigits[v >> 12 & 63];
        out += rest == 2 ? kDigits[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

std::string ResultDocumentHtml(const ResultDocument& document, int decimals) {
    const ScopedLanguage language(document.language);
    std::string out = std::string("<!DOCTYPE html>\n<html lang=\"") + HtmlLanguage(document.language) +
                      "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
    out += EscapeHtml(document.title);
    // No body style: an editor opening the file would make it every paragraph's.
    out += "</title>\n</head>\n<body>\n";
    out += Heading("h1", document.title);
    if (!document.tables.empty()) {
        out += Heading("h2", TableText(L"结果表格"));
        out += TablesHtml(document.tables, decimals);
    }
    if (!document.images.empty()) {
        out += Heading("h2", TableText(L"图表"));
        for (const DocumentImage& image : document.images) {
            int width = image.width, height = image.height;
            if (width > kMaxShownWidth && height > 0) {
                height = static_cast<int>(static_cast<long long>(height) * kMaxShownWidth / width);
                width = kMaxShownWidth;
            }
            out += "<p style=\"text-align:center;margin:12pt 0 3pt 0\"><img src=\"data:image/png;base64,";
            out += Base64(image.png);
            out += "\"";
            if (width > 0 && height > 0)
                out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
            out += " alt=\"" + EscapeHtml(image.caption) + "\"></p>\n";
            if (!image.caption.empty())
                out += std::string("<p style=\"text-align:center;margin:3pt 0 12pt 0;font-size:10.5pt;") +
                       SerifFonts(document.language) + "\">" + EscapeHtml(image.caption) + "</p>\n";
        }
    }
    if (!document.report.empty()) {
        out += Heading("h2", TableText(L"计算报告"));
        out += std::string("<pre style=\"font-size:9pt;white-space:pre-wrap;") + MonoFonts(document.language) + "\">";
        out += ReportHtml(document.report);
        out += "</pre>\n";
    }
    return out + "</body>\n</html>\n";
}
