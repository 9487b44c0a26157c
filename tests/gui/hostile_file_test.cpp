// Real hostile workbooks, written at test time, pasted into the window from
// the clipboard: the GUI thread keeps answering while they are read, the
// cell already in the grid stays, and the outcome is the cells that fit or
// one message with the limit's own reason.
#include "window_driver.h"

#ifdef QV_HAVE_WORKBOOK
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <algorithm>

#include "file_paste.h"
#include "hostile_workbook.h"

namespace {

class HostileFileTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }

    struct Pasted {
        qint64 longestGapMs = 0;  // between two ticks of a 10 ms timer, or the start or end of the read
    };

    // Puts the file's URL on the clipboard and pastes it at (col, row) with
    // Ctrl+V, with a timer ticking every 10 ms until the read is over.
    static Pasted PasteUrl(grid_control& grid, const QString& path, int col, int row) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        QApplication::clipboard()->setMimeData(data);
        grid.GotoCell(col, row);
        Pasted pasted;
        QElapsedTimer clock;
        qint64 last = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            pasted.longestGapMs = std::max(pasted.longestGapMs, clock.elapsed() - last);
            last = clock.elapsed();
        });
        timer.start(10);
        clock.start();
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsReadingFile(); }, 60000));
        pasted.longestGapMs = std::max(pasted.longestGapMs, clock.elapsed() - last);
        QApplication::processEvents();
        return pasted;
    }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir m_dir;
};

// About 100 ms is the goal; a sanitized build on a loaded machine gets a
// wide margin. The empty-node workbook takes seconds to read in that build, so
// a read on the GUI thread still shows as a gap past the bound.
constexpr qint64 kLongestGapMs = 1000;

TEST_F(HostileFileTest, WindowKeepsAnsweringAndTellsEachLimit) {
    SelectModelPage("gm11");  // GM(1,1): one row of cells
    grid_control& grid = Page("gm11")->Grid();
    PasteTable(grid, QStringLiteral("typed"));
    ASSERT_EQ(Cell(grid, 0, 0), L"typed");

    struct Case {
        const char* name;
        PartWriter sheet;
        std::wstring landed;  // cells (0, 0) and (1, 0) afterwards: the row reads the file's series
    };
    const std::vector<Case> cases = {
        // One cell in the last column on each of 100,000 rows (about 240 KB)
        // after a first row that fits.
        {"far-column.xlsx",
         [](const PartPut& put) {
             put(R"(<row r="1"><c r="A1"><v>1.5</v></c><c r="B1"><v>2</v></c></row>)");
             FarColumnRows(put, 2, 100000);
         },
         L"1.5|2|"},
        // A value followed by four million empty nodes in its row.
        {"empty-nodes.xlsx",
         [](const PartPut& put) {
             put("<row><c><v>3</v></c>");
             Repeat(put, "<c/>", 4u << 20);
             put("</row>");
         },
         L"3||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        ASSERT_TRUE(WriteWorkbook(Path(c.name).toStdString(), c.sheet));
        const Pasted pasted = PasteUrl(grid, Path(c.name), 2, 0);
        EXPECT_LT(pasted.longestGapMs, kLongestGapMs);
        EXPECT_TRUE(m_boxes.empty()) << (m_boxes.empty() ? "" : ToQString(m_boxes[0].text).toStdString());
        EXPECT_EQ(Cell(grid, 0, 0) + L"|" + Cell(grid, 1, 0) + L"|", c.landed);
        grid.GotoCell(2, 0);
        QTest::keyClick(&grid, Qt::Key_Z, Qt::ControlModifier);  // back to the typed cell alone
        QApplication::processEvents();
        EXPECT_EQ(Cell(grid, 0, 0), L"typed");
        EXPECT_EQ(Cell(grid, 1, 0), L"");
    }

    // A file of about 250 KB whose sheet unpacks past 256 MB: the message
    // names that limit, not the one on the file's size.
    m_boxes.clear();
    ASSERT_TRUE(WriteWorkbook(Path("unpack.xlsx").toStdString(), [](const PartPut& put) {
        put("<row>");
        Repeat(put, std::string(1024, ' '), 257u * 1024u);
        put("</row>");
    }));
    ASSERT_LT(QFileInfo(Path("unpack.xlsx")).size(), 16 << 20);
    const Pasted pasted = PasteUrl(grid, Path("unpack.xlsx"), 2, 0);
    EXPECT_LT(pasted.longestGapMs, kLongestGapMs);
    ASSERT_EQ(m_boxes.size(), 1u);
    const QString text = ToQString(m_boxes[0].text);
    EXPECT_TRUE(text.contains(QStringLiteral("“unpack.xlsx”：工作簿解压后太大（超过 256 MB）"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("16 MB"))) << text.toStdString();
    EXPECT_EQ(Cell(grid, 0, 0), L"typed");
    EXPECT_EQ(Cell(grid, 2, 0), L"");
}

}  // namespace

#endif
