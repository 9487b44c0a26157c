// Result tables as LaTeX (booktabs), Markdown and tab-separated text, and the
// choice of format (see table_render.h).
#include "table_render.h"

namespace {

struct FormatName {
    const char* name;
    TableExport format;
};
const FormatName kFormats[] = {{"html", TableExport::Html},
                               {"latex", TableExport::Latex},
                               {"markdown", TableExport::Markdown},
                               {"tsv", TableExport::Tsv}};

// Greek letters of the headers in math mode: the Latin text fonts have none.
struct Greek {
    const char* utf8;
    const char* latex;
};
const Greek kGreek[] = {
    {"Δ\xCC\x84", "$\\bar{\\Delta}$"},  // Δ with a combining macron
    {"Δ", "$\\Delta$"},
    {"ε", "$\\varepsilon$"},
    {"λ", "$\\lambda$"},
    {"ρ", "$\\rho$"},
    {"σ", "$\\sigma$"},
    {"δ", "$\\delta$"},
    {"θ", "$\\theta$"},
    {"η", "$\\eta$"},
    {"ξ", "$\\xi$"},
    {"α", "$\\alpha$"},
    {"γ", "$\\gamma$"},
};

// A number in LaTeX: its minus sign in math mode, so it is a minus and not a hyphen.
std::string LatexNumber(const std::string& text) {
    return !text.empty() && text[0] == '-' ? "$-$" + text.substr(1) : text;
}

void AppendLatex(std::string& out, const ResultTable& table, int decimals) {
    out += "\\begin{table}[htbp]\n\\centering\n\\caption{" + EscapeLatex(table.title) + "}\n\\begin{tabular}{";
    for (std::size_t c = 0; c < table.headers.size(); ++c) out += IsNumberColumn(table, c) ? 'r' : 'l';
    out += "}\n\\toprule\n";
    for (std::size_t c = 0; c < table.headers.size(); ++c) out += (c ? " & " : "") + EscapeLatex(table.headers[c]);
    out += " \\\\\n\\midrule\n";
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out += (c ? " & " : "") +
                   (row[c].IsNumber() ? LatexNumber(CellText(row[c], decimals)) : EscapeLatex(row[c].text));
        out += " \\\\\n";
    }
    out += "\\bottomrule\n\\end{tabular}\n";
    if (!table.note.empty()) out += "\n\\smallskip\n{\\footnotesize " + EscapeLatex(table.note) + "}\n";
    out += "\\end{table}\n";
}

void AppendMarkdown(std::string& out, const ResultTable& table, int decimals) {
    out += "**" + EscapeMarkdown(table.Caption()) + "**\n\n|";
    for (const std::string& header : table.headers) out += " " + EscapeMarkdown(header) + " |";
    out += "\n|";
    for (std::size_t c = 0; c < table.headers.size(); ++c) out += IsNumberColumn(table, c) ? " ---: |" : " :--- |";
    out += "\n";
    for (const auto& row : table.rows) {
        out += "|";
        for (const TableCell& cell : row)
            out += " " + (cell.IsNumber() ? CellText(cell, decimals) : EscapeMarkdown(cell.text)) + " |";
        out += "\n";
    }
    if (!table.note.empty()) out += "\n" + EscapeMarkdown(table.note) + "\n";
}

void AppendTsv(std::string& out, const ResultTable& table, int decimals) {
    out += EscapeTsv(table.Caption()) + "\n";
    for (std::size_t c = 0; c < table.headers.size(); ++c) out += (c ? "\t" : "") + EscapeTsv(table.headers[c]);
    out += "\n";
    for (const auto& row : table.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            out += (c ? "\t" : "") + (row[c].IsNumber() ? CellText(row[c], decimals) : EscapeTsv(row[c].text));
        out += "\n";
    }
    if (!table.note.empty()) out += EscapeTsv(table.note) + "\n";
}

}  // namespace

std::optional<TableExport> FindTableExport(std::string_view name) {
    for (const FormatName& f : kFormats)
        if (name == f.name) return f.format;
    return std::nullopt;
}

const char* TableExportNames() { return "html|latex|markdown|tsv"; }

std::string RenderTables(TableExport format, std::span<const ResultTable> tables, int decimals) {
    switch (format) {
    case TableExport::Html: return TablesHtml(tables, decimals);
    case TableExport::Latex: return TablesLatex(tables, decimals);
    case TableExport::Markdown: return TablesMarkdown(tables, decimals);
    default: return TablesTsv(tables, decimals);
    }
}

std::string EscapeLatex(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool greek = false;
        for (const Greek& g : kGreek) {
            const std::string_view letter(g.utf8);
            if (text.substr(i, letter.size()) == letter) {
                out += g.latex;
                i += letter.size();
                greek = true;
                break;
            }
        }
        if (greek) continue;
        const char c = text[i++];
        switch (c) {
        case '\\': out += "\\textbackslash{}"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '$': out += "\\$"; break;
        case '&': out += "\\&"; break;
        case '#': out += "\\#"; break;
        case '%': out += "\\%"; break;
        case '_': out += "\\_"; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '<': out += "\\textless{}"; break;
        case '>': out += "\\textgreater{}"; break;
        case '|': out += "\\textbar{}"; break;
        case '\r':
        case '\n':
        case '\t': out += ' '; break;
        default: out += c;
        }
    }
    return out;
}

std::string EscapeMarkdown(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\t') {
            out += ' ';
            continue;
        }
        // The characters a Markdown reader may take as markup (links, emphasis, HTML, entities), the pipe among them.
        if (std::string_view("\\`*_{}[]()<>#|~!$&").find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string EscapeTsv(std::string_view text) {
    std::string out;
    for (char c : text) out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    // A text a spreadsheet would take as a formula stays text.
    if (!out.empty() && std::string_view("=+-@").find(out[0]) != std::string_view::npos) out.insert(0, 1, '\'');
    return out;
}

std::string TablesLatex(std::span<const ResultTable> tables, int decimals) {
    std::string out = "% \\usepackage{booktabs}; Chinese with ctex (xelatex or lualatex)\n";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i) out += "\n";
        AppendLatex(out, tables[i], decimals);
    }
    return out;
}

std::string TablesMarkdown(std::span<const ResultTable> tables, int decimals) {
    std::string out;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i) out += "\n";
        AppendMarkdown(out, tables[i], decimals);
    }
    return out;
}

std::string TablesTsv(std::span<const ResultTable> tables, int decimals) {
    std::string out;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i) out += "\n";
        AppendTsv(out, tables[i], decimals);
    }
    return out;
}
