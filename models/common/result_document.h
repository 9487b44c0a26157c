// One run as a single HTML file that Word and WPS open and a browser prints:
// a heading, the result tables as three-line tables, the charts as PNG
// images embedded as data: URIs and the report as preformatted text. Every
// text is escaped, so labels from the user's files stay text. Standard C++
// only; UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "result_table.h"

// A chart as the document embeds it: the PNG file's bytes, its caption
// ("图 1 …", may be empty) and the width in CSS pixels it is shown at.
struct DocumentImage {
    std::string png;
    std::string caption;
    int width = 0;
    int height = 0;
};

struct ResultDocument {
    std::string title;   // the heading and the document's title
    std::string report;  // the report text; CR LF or LF line ends
    ResultTables tables;
    std::vector<DocumentImage> images;
    // The language of the thread that made it, which its own headings are written in.
    Language language = CurrentLanguage();
};

// The whole HTML file.
std::string ResultDocumentHtml(const ResultDocument& document, int decimals = kDefaultDecimals);

// Standard base64 with padding.
std::string Base64(std::string_view bytes);
