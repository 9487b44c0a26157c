// quorvant-cli reading CSV files and workbooks: the same report as the tab-
// separated table, text files unchanged, and refused files as usage errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "cli_dir_test.h"
#include "reference_runs.h"
#include "run_process.h"
#ifdef QV_HAVE_WORKBOOK
#include "xlsx_fixture.h"
#endif

namespace fs = std::filesystem;

namespace {

class CliTableFormats : public CliDirTest {
protected:
    void SetUp() override {
        CliDirTest::SetUp();
        if (HasFatalFailure()) return;
        m_expected = ReadWholeFile((ReferenceRunDir("gm11-textbook") / "expected.out").string());
        ASSERT_FALSE(m_expected.empty());
    }

    std::string m_expected;  // gm11 --count 3 on 2.874 3.278 3.337 3.390 3.679
};

TEST_F(CliTableFormats, CsvFilesGiveTheTableReport) {
    const std::vector<std::pair<std::string, std::string>> files = {
        {"comma.csv", "2.874,3.278,3.337,3.390,3.679\r\n"},
        {"semicolon.CSV", "\xEF\xBB\xBF\"2.874\";3.278;3.337;3.390;3.679\n"},
        {"utf16.csv", std::string("\xFF\xFE"
                                  "2\0.\0"
                                  "8\0"
                                  "7\0"
                                  "4\0\t\0"
                                  "3\0.\0"
                                  "2\0"
                                  "7\0"
                                  "8\0\t\0"
                                  "3\0.\0"
                                  "3\0"
                                  "3\0"
                                  "7\0\t\0"
                                  "3\0.\0"
                                  "3\0"
                                  "9\0"
                                  "0\0\t\0"
                                  "3\0.\0"
                                  "6\0"
                                  "7\0"
                                  "9\0",
                                  2 + 2 * 29)},
    };
    for (const auto& [name, bytes] : files) {
        Write(name, bytes);
        const ProcessResult run = Run({"gm11", "--count", "3", name});
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
        EXPECT_EQ(run.out, m_expected) << name;
    }
}

#ifdef QV_HAVE_WORKBOOK
TEST_F(CliTableFormats, WorkbookKnownByContent) {
    ASSERT_TRUE(WriteNumberWorkbook((m_dir / "series.dat").string(), {{2.874, 3.278, 3.337, 3.390, 3.679}}));
    const ProcessResult run = Run({"gm11", "--count", "3", "series.dat"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The workbook holds the number 3.39, so the echo of the input shows it
    // as "3.39"; every computed line is the same.
    std::string expected = m_expected;
    const std::size_t at = expected.find("3.390        \t");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, 13, "3.39         ");
    EXPECT_EQ(run.out, expected);
}
#endif

// A text file with commas stays one cell per line, as before.
TEST_F(CliTableFormats, TextFilesReadAsBefore) {
    Write("series.txt", "2.874,3.278,3.337,3.390,3.679\n");
    const ProcessResult run = Run({"gm11", "series.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("四列"), std::string::npos) << run.err;
}

TEST_F(CliTableFormats, RefusedFilesGiveTheirMessageAlone) {
    Write("bad.xlsx", std::string("PK\x03\x04 not really", 15));
    Write("zeros.csv", std::string("1,2\0", 4));
    const std::vector<std::pair<std::string, std::string>> cases = {
#ifdef QV_HAVE_WORKBOOK
        {"bad.xlsx", "quorvant-cli: bad.xlsx: its zip archive is damaged\n"},
#else
        {"bad.xlsx", "quorvant-cli: bad.xlsx: workbooks (.xlsx) cannot be read by this build\n"},
#endif
        {"zeros.csv", "quorvant-cli: zeros.csv: holds binary data\n"},
    };
    for (const auto& [name, start] : cases) {
        const ProcessResult run = Run({"gm11", name});
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.err, start);
        EXPECT_TRUE(run.out.empty());
    }
    // A missing .csv is reported as any missing file is.
    const ProcessResult csv = Run({"gm11", "none.csv"});
    const ProcessResult tsv = Run({"gm11", "none.tsv"});
    EXPECT_EQ(csv.exitCode, 2);
    std::string renamed = tsv.err;
    renamed.replace(renamed.find("none.tsv"), 8, "none.csv");
    EXPECT_EQ(csv.err, renamed);
}

}  // namespace
