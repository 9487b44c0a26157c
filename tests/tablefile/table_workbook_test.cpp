// The .xlsx writer of result tables, read back with the project's own
// workbook reader: one sheet a table (each sheet read by pointing the reader
// at it), the caption in the first row, numbers stored as numbers, the note
// under the last row; sheet names within Excel's rules; tables made in English
// saved in English; a failed save leaves the file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "cstring.h"
#include "table_file.h"
#include "table_workbook.h"
#include "workbook_reader.h"

#if defined(QV_HAVE_WORKBOOK) && defined(QV_HAVE_XLSX_WRITER)
#include <minizip/unzip.h>
#endif

namespace fs = std::filesystem;

namespace {

ResultTables Sample() {
    ResultTable errors;
    errors.title = "GM(1,1) 模型误差检验";
    errors.headers = {"序号", "实际数据", "相对误差/%"};
    errors.rows = {{TableCell::Count(2), TableCell::Number(3.278), TableCell::Number(1.40214)},
                   {TableCell::Count(3), TableCell::Number(-0.5), TableCell::Text(std::string("=1+1"))}};
    errors.note = "注：一行注释";
    ResultTable ranking;
    ranking.title = "灰色关联度排序 [a/b]:*?";
    ranking.headers = {"名次", "序列"};
    ranking.rows = {{TableCell::Count(1), TableCell::Text(std::string("<img src=x onerror=alert(1)>"))}};
    ResultTables tables = {errors, ranking};
    NumberTables(tables);
    return tables;
}

class TableWorkbook : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("qvtw-" + std::to_string(std::random_device()()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(TableWorkbook, SheetNamesKeepExcelsRules) {
    ResultTable t;
    t.number = 12;
    t.title = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    const std::string name = WorkbookSheetName(t);
    EXPECT_EQ(name.rfind("表12 一二", 0), 0u);
    EXPECT_EQ(CString::FromUtf8(name).GetLength(), 31);
    t.title = "a[b]:c*d?e/f\\g'";
    EXPECT_EQ(WorkbookSheetName(t), "表12 a_b__c_d_e_f_g");

    // A table made in English: its title when it fits whole, else the number alone, never a cut word.
    const ScopedLanguage english(Language::English);
    EXPECT_EQ(WorkbookSheetName(t), "表12 a_b__c_d_e_f_g");  // made in Chinese, named so
    ResultTable e;
    e.number = 2;
    e.title = "Weights";
    EXPECT_EQ(WorkbookSheetName(e), "Table 2 Weights");
    e.title = "Accuracy checks of the GM(1,1) model";
    EXPECT_EQ(WorkbookSheetName(e), "Table 2");
}

#if defined(QV_HAVE_WORKBOOK) && defined(QV_HAVE_XLSX_WRITER)

// Every part of a zip archive, by name.
std::map<std::string, std::string> ZipParts(const fs::path& path) {
    std::map<std::string, std::string> parts;
    unzFile zip = unzOpen64(path.string().c_str());
    if (!zip) return parts;
    for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string bytes(static_cast<std::size_t>(info.uncompressed_size), '\0');
        unzOpenCurrentFile(zip);
        unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        unzCloseCurrentFile(zip);
        parts[name] = bytes;
    }
    unzClose(zip);
    return parts;
}

// Sheet `n` (1-based) read by the project's reader, served in place of the first.
WorkbookCells ReadSheet(const std::map<std::string, std::string>& parts, int n) {
    const WorkbookPartReader reader = [&](const std::string& name, const WorkbookPartSink& sink, std::string&) {
        std::string wanted = name;
        if (name == "xl/worksheets/sheet1.xml") wanted = "xl/worksheets/sheet" + std::to_string(n) + ".xml";
        const auto it = parts.find(wanted);
        if (it == parts.end()) return TableFileProblem::NotWorkbook;
        sink(it->second);
        return TableFileProblem::None;
    };
    WorkbookCells cells;
    std::string detail;
    EXPECT_EQ(ReadWorkbookParts(reader, {}, cells, detail), TableFileProblem::None) << detail;
    return cells;
}

TEST_F(TableWorkbook, OneSheetATableReadBackByTheProjectsReader) {
    const fs::path path = m_dir / "结果.xlsx";
    std::string error;
    ASSERT_TRUE(CanSaveTablesWorkbook());
    const std::u8string name = path.u8string();
    ASSERT_TRUE(SaveTablesWorkbook(std::string(name.begin(), name.end()), Sample(), 4, error)) << error;
    EXPECT_FALSE(fs::exists(m_dir / "结果.xlsx.partial"));
    // The test's own unzip opens files by their narrow name: a copy under a plain one.
    fs::copy_file(path, m_dir / "plain.xlsx");
    const std::map<std::string, std::string> parts = ZipParts(m_dir / "plain.xlsx");
    ASSERT_TRUE(parts.count("xl/worksheets/sheet2.xml"));
    EXPECT_FALSE(parts.count("xl/worksheets/sheet3.xml"));
    // The first sheet as any reader of the file sees it.
    const TableFile file = LoadTableFile(std::string(name.begin(), name.end()));
    ASSERT_EQ(file.problem, TableFileProblem::None) << file.detail;
    const WorkbookCells first = ReadSheet(parts, 1);
    EXPECT_EQ(file.cells, first);
    // Numbers come back as the numbers written (not the shown "3.2780"), texts as typed, never formulas.
    EXPECT_EQ(first, (WorkbookCells{{"表 1 GM(1,1) 模型误差检验"},
                                    {"序号", "实际数据", "相对误差/%"},
                                    {"2", "3.278", "1.40214"},
                                    {"3", "-0.5", "=1+1"},
                                    {"注：一行注释"}}));
    EXPECT_EQ(
        ReadSheet(parts, 2),
        (WorkbookCells{{"表 2 灰色关联度排序 [a/b]:*?"}, {"名次", "序列"}, {"1", "<img src=x onerror=alert(1)>"}}));
    // The chosen decimals as the number format; bold headers.
    const std::string& styles = parts.at("xl/styles.xml");
    EXPECT_NE(styles.find("formatCode=\"0.0000\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("<b/>"), std::string::npos);
    EXPECT_NE(parts.at("xl/worksheets/sheet1.xml").find("<col "), std::string::npos);  // widths set
}

TEST_F(TableWorkbook, TablesMadeInEnglishAreSavedInEnglishOnAnyThread) {
    ResultTables tables;
    {
        const ScopedLanguage english(Language::English);
        tables = Sample();
        tables[0].title = "Error check of the GM(1,1) model";
        tables[1].title = "Weights";
    }
    const fs::path path = m_dir / "english.xlsx";
    std::string error;
    ASSERT_TRUE(SaveTablesWorkbook(path.string(), tables, 4, error)) << error;
    const std::map<std::string, std::string> parts = ZipParts(path);
    EXPECT_EQ(ReadSheet(parts, 1).front(), std::vector<std::string>{"Table 1 Error check of the GM(1,1) model"});
    EXPECT_EQ(ReadSheet(parts, 2).front(), std::vector<std::string>{"Table 2 Weights"});
    // The sheet names: the number alone where the whole title does not fit.
    const std::string& book = parts.at("xl/workbook.xml");
    EXPECT_NE(book.find("name=\"Table 1\""), std::string::npos) << book;
    EXPECT_NE(book.find("name=\"Table 2 Weights\""), std::string::npos) << book;
}

TEST_F(TableWorkbook, AFailedSaveLeavesTheFileAsItWas) {
    const fs::path path = m_dir / "kept.xlsx";
    std::ofstream(path) << "before";
    std::string error;
    EXPECT_FALSE(SaveTablesWorkbook(path.string(), {}, 4, error));  // nothing to save
    EXPECT_FALSE(SaveTablesWorkbook((m_dir / "no-such-folder" / "x.xlsx").string(), Sample(), 4, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "before");
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
}

#endif

}  // namespace
