// Workbook parts to cells: package and workbook relationships, the sheet
// list, shared strings and the first worksheet's cells (see workbook_reader.h).
#include "workbook_reader.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>
#include <map>

namespace {

constexpr std::size_t kMaxRows = 1048576, kMaxCols = 16384;  // the sheet size of the format

std::string_view Local(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? std::string_view(colon + 1) : std::string_view(name);
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

pugi::xml_node Child(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_element && Local(child.name()) == name) return child;
    return {};
}

// The relationship id attribute ("r:id" under any prefix).
const char* RelationId(pugi::xml_node node) {
    for (pugi::xml_attribute attr : node.attributes())
        if (Local(attr.name()) == "id" && std::strchr(attr.name(), ':')) return attr.value();
    return "";
}

// Resolves a relationship target against the folder of the part that holds it.
std::string ResolvePart(const std::string& folder, const std::string& target) {
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string segment = path.substr(start, slash - start);
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    std::string joined;
    for (const std::string& s : segments) joined += (joined.empty() ? "" : "/") + s;
    return joined;
}

std::string FolderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

struct Relation {
    std::string type, target;
};

TableFileProblem LoadXml(const WorkbookPartReader& part, const std::string& name, pugi::xml_document& doc,
                         std::string& detail) {
    std::string content;
    const TableFileProblem problem = part(name, content, detail);
    if (problem != TableFileProblem::None) return problem;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(content.data(), content.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!parsed) {
        detail = "its part " + name + " is damaged";
        return TableFileProblem::Corrupt;
    }
    return TableFileProblem::None;
}

// The relationships of `source` by id; none when it has no relationship part.
std::map<std::string, Relation> LoadRelations(const WorkbookPartReader& part, const std::string& source) {
    std::map<std::string, Relation> relations;
    const std::string folder = FolderOf(source);
    const std::string name = folder + "_rels/" + source.substr(folder.size()) + ".rels";
    pugi::xml_document doc;
    std::string detail;
    if (LoadXml(part, name, doc, detail) != TableFileProblem::None) return relations;
    for (pugi::xml_node rel : Child(doc, "Relationships").children()) {
        if (Local(rel.name()) != "Relationship") continue;
        relations[rel.attribute("Id").value()] = {rel.attribute("Type").value(),
                                                  ResolvePart(folder, rel.attribute("Target").value())};
    }
    return relations;
}

// The text of a shared or inline string: its own <t> and the <t> of each run;
// phonetic runs are left out.
std::string StringItemText(pugi::xml_node item) {
    std::string text;
    for (pugi::xml_node child : item.children()) {
        if (Local(child.name()) == "t") text += child.child_value();
        if (Local(child.name()) == "r") text += Child(child, "t").child_value();
    }
    return text;
}

// "AB12" -> column 27, row 11 (from 0); false when it is not a cell reference.
bool ParseCellRef(std::string_view ref, std::size_t& col, std::size_t& row) {
    std::size_t i = 0, c = 0, r = 0;
    while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
        c = c * 26 + static_cast<std::size_t>((ref[i] | 0x20) - 'a' + 1);
        if (c > kMaxCols) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9') return false;
        r = r * 10 + static_cast<std::size_t>(ref[i] - '0');
        if (r > kMaxRows) return false;
    }
    if (r == 0) return false;
    col = c - 1;
    row = r - 1;
    return true;
}

std::string CellText(pugi::xml_node cell, const std::vector<std::string>& shared) {
    const std::string_view type = cell.attribute("t").value();
    const char* value = Child(cell, "v").child_value();
    if (type == "inlineStr") return StringItemText(Child(cell, "is"));
    if (type == "s") {
        std::size_t index = 0;
        const auto [end, ec] = std::from_chars(value, value + std::strlen(value), index);
        return ec == std::errc() && *end == '\0' && index < shared.size() ? shared[index] : std::string();
    }
    if (type == "b") return *value == '\0' ? std::string() : (std::string_view(value) == "0" ? "FALSE" : "TRUE");
    if (type.empty() || type == "n") {
        double number = 0;
        const char* last = value + std::strlen(value);
        const auto [end, ec] = std::from_chars(value, last, number);
        if (ec == std::errc() && end == last) return ShortestNumberText(number);
    }
    // Formula strings, errors, dates and numbers that do not parse: as written.
    return value;
}

}  // namespace

std::string ShortestNumberText(double value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

TableFileProblem ReadWorkbookParts(const WorkbookPartReader& part, WorkbookCells& cells, std::string& detail) {
    cells.clear();
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, rel] : LoadRelations(part, ""))
        if (EndsWith(rel.type, "/officeDocument")) workbookPart = rel.target;
    pugi::xml_document workbook;
    TableFileProblem problem = LoadXml(part, workbookPart, workbook, detail);
    if (problem == TableFileProblem::NotWorkbook) detail = "holds no workbook";
    if (problem != TableFileProblem::None) return problem;

    const auto relations = LoadRelations(part, workbookPart);
    std::string sheetPart, sharedPart;
    for (const auto& [id, rel] : relations)
        if (EndsWith(rel.type, "/sharedStrings")) sharedPart = rel.target;
    for (pugi::xml_node sheet : Child(Child(workbook, "workbook"), "sheets").children()) {
        const auto found = relations.find(RelationId(sheet));
        if (found != relations.end() && EndsWith(found->second.type, "/worksheet")) {
            sheetPart = found->second.target;
            break;
        }
    }
    if (sheetPart.empty()) {
        detail = "holds no worksheet";
        return TableFileProblem::Corrupt;
    }

    std::vector<std::string> shared;
    if (!sharedPart.empty()) {
        pugi::xml_document strings;
        problem = LoadXml(part, sharedPart, strings, detail);
        if (problem != TableFileProblem::None && problem != TableFileProblem::NotWorkbook) return problem;
        for (pugi::xml_node item : Child(strings, "sst").children())
            if (Local(item.name()) == "si") shared.push_back(StringItemText(item));
    }

    pugi::xml_document sheet;
    problem = LoadXml(part, sheetPart, sheet, detail);
    if (problem == TableFileProblem::NotWorkbook) {
        detail = "lacks its worksheet " + sheetPart;
        problem = TableFileProblem::Corrupt;
    }
    if (problem != TableFileProblem::None) return problem;

    std::size_t nextRow = 0;
    for (pugi::xml_node row : Child(Child(sheet, "worksheet"), "sheetData").children()) {
        if (Local(row.name()) != "row") continue;
        std::size_t rowIndex = nextRow;
        const std::size_t number = row.attribute("r").as_ullong(0);
        if (number >= 1 && number <= kMaxRows) rowIndex = number - 1;
        if (rowIndex >= kMaxRows) break;
        nextRow = rowIndex + 1;
        std::size_t nextCol = 0;
        for (pugi::xml_node cell : row.children()) {
            if (Local(cell.name()) != "c") continue;
            std::size_t col = nextCol, cellRow = rowIndex;
            if (!ParseCellRef(cell.attribute("r").value(), col, cellRow)) cellRow = rowIndex;
            nextCol = col + 1;
            if (col >= kMaxCols) continue;
            std::string text = CellText(cell, shared);
            if (text.empty()) continue;
            if (cells.size() <= cellRow) cells.resize(cellRow + 1);
            if (cells[cellRow].size() <= col) cells[cellRow].resize(col + 1);
            cells[cellRow][col] = std::move(text);
        }
    }
    return TableFileProblem::None;
}
