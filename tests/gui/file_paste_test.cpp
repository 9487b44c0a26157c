// Table files into the window's grids: drops at an offset and near the edge,
// a file copied to the clipboard, refused drops and unreadable files in either
// language, and a dropped workbook computed on the GM(1,1) page.
#include <QDir>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <cstring>

#include "file_paste.h"
#include "io_reason.h"
#include "main_menu.h"
#include "window_driver.h"
#ifdef QV_HAVE_WORKBOOK
#include "xlsx_fixture.h"
#endif

namespace {

class FilePasteTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Lets the read started by a drop or a paste finish (it runs off the GUI thread).
    static void Settle(grid_control& grid) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !grid.IsReadingFile(); }, 20000));
        QApplication::processEvents();
    }

    // Drags `paths` over the cell (col, row) of `grid` and drops them there.
    static bool Drop(grid_control& grid, const QStringList& paths, int col, int row) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        const QPoint at = grid.visualRect(grid.model()->index(row, col)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &drop);
        Settle(grid);
        return drop.isAccepted();
    }

    // Every cell of the grid, row by row, cells joined by "|".
    static std::wstring Cells(grid_control& grid) {
        std::wstring all;
        for (int r = 0; r < grid.GetNumberRows(); ++r) {
            for (int c = 0; c < grid.GetNumberCols(); ++c) all += Cell(grid, c, r) + L"|";
            all += L"\n";
        }
        return all;
    }

    static std::vector<std::wstring> Selected(grid_control& grid) {
        std::vector<std::wstring> cells;
        int c = 0, r = 0;
        for (bool more = grid.EnumFirstSelected(&c, &r); more; more = grid.EnumNextSelected(&c, &r))
            cells.push_back(std::to_wstring(c) + L"," + std::to_wstring(r));
        return cells;
    }

    QTemporaryDir m_dir;
};

// On a grid of several rows a drop pastes exactly what pasting the same text
// at the drop cell does (a one-row grid reads a series: row_series_test.cpp).
TEST_F(FilePasteTest, DropAtAnOffsetAndNearTheEdgeMatchesAPaste) {
    grid_control& grid = Page("relational")->Grid();  // 20 x 9
    grid_control& twin = Page("incidence")->Grid();   // the same size, filled by a paste
    const QString csv = Write(QStringLiteral("t.csv"), "1;\"2\";3\r\n;5;\"6\n7\"\r\n8\r\n");
    const QString pasted = QStringLiteral("1\t2\t3\n\t5\t6 7\n8");
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{{2, 3}, {7, 18}}) {
        for (grid_control* g : {&grid, &twin}) {
            PasteTable(*g, QStringLiteral("x\tx\tx\tx\tx\tx\tx\tx\tx\n").repeated(20));
        }
        ASSERT_TRUE(Drop(grid, {csv}, col, row));
        twin.GotoCell(col, row);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&twin, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Cells(grid), Cells(twin)) << "drop at " << col << "," << row;
        EXPECT_EQ(Selected(grid), Selected(twin));
        EXPECT_EQ(grid.GetCurrentCol(), col);
    }
    // The edge case: the cells right of column 8 and below row 19 are dropped.
    EXPECT_EQ(Cell(grid, 7, 18), L"1");
    EXPECT_EQ(Cell(grid, 8, 18), L"2");
    EXPECT_EQ(Cell(grid, 7, 19), L"");
    EXPECT_EQ(Cell(grid, 8, 19), L"5");
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(FilePasteTest, RefusedDropsAndUnreadableFilesChangeNothing) {
    grid_control& grid = Page("relational")->Grid();
    PasteTable(grid, QStringLiteral("a\tb\nc\td"));
    grid.GotoCell(1, 1);
    const std::wstring before = Cells(grid);
    const QString one = Write(QStringLiteral("1.txt"), "9\t9");
    const QString two = Write(QStringLiteral("2.txt"), "8\t8");
    const QString bad = Write(QStringLiteral("坏.xlsx"), QByteArray("PK\x03\x04 broken", 11));
    const QString binary = Write(QStringLiteral("b.dat"), QByteArray("\x01\x00\x02", 3));
    const QString big = Write(QStringLiteral("big.txt"), QByteArray(16 * 1024 * 1024 + 1, '1'));
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{one, two}, QStringLiteral("一次只能放入一个文件。")},
        {{m_dir.path()}, QStringLiteral("是文件夹")},
        {{bad}, QStringLiteral("无法读取文件“坏.xlsx”：工作簿已损坏。")},
        {{binary}, QStringLiteral("“b.dat”：文件不是表格")},
        {{big}, QStringLiteral("“big.txt”：文件太大（超过 16 MB）。")},
        {{m_dir.filePath(QStringLiteral("gone.csv"))}, QStringLiteral("“gone.csv”：文件不存在。")},
    };
    for (const auto& [paths, message] : cases) {
        m_boxes.clear();
        Drop(grid, paths, 4, 4);
        ASSERT_EQ(m_boxes.size(), 1u) << paths.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(ToQString(m_boxes[0].text).contains(message)) << ToQString(m_boxes[0].text).toStdString();
        EXPECT_EQ(ToQString(m_boxes[0].caption), QStringLiteral("错误提示"));
        EXPECT_EQ(m_boxes[0].flags, unsigned(MB_OK | MB_ICONWARNING));
        EXPECT_EQ(Cells(grid), before);
        EXPECT_EQ(grid.GetCurrentCol(), 1);
        EXPECT_EQ(grid.GetCurrentRow(), 1);
    }
}

// In English the same refusals read in English, the system's reasons worded alike.
TEST_F(FilePasteTest, RefusalsAreWordedInTheWindowsLanguage) {
    struct BackToChinese {
        ~BackToChinese() {
            MainMenu::ChooseLanguage(Language::Chinese);
            QSettings().clear();
        }
    } back;
    MainMenu::ChooseLanguage(Language::English);
    grid_control& grid = Page("relational")->Grid();
    const QString one = Write(QStringLiteral("1.txt"), "9\t9");
    const QString two = Write(QStringLiteral("2.txt"), "8\t8");
    const QString bad = Write(QStringLiteral("坏.xlsx"), QByteArray("PK\x03\x04 broken", 11));
    const QString big = Write(QStringLiteral("big.txt"), QByteArray(16 * 1024 * 1024 + 1, '1'));
    const std::vector<std::pair<QStringList, QString>> cases = {
        {{one, two}, QStringLiteral("Drop only one file at a time.")},
        {{m_dir.path()}, QStringLiteral("” is a folder. Drop a file instead.")},
        {{bad}, QStringLiteral("Cannot read the file “坏.xlsx”: The workbook is damaged.")},
        {{big}, QStringLiteral("“big.txt”: The file is too large (over 16 MB).")},
        {{m_dir.filePath(QStringLiteral("gone.csv"))}, QStringLiteral("“gone.csv”: The file does not exist.")},
    };
    for (const auto& [paths, message] : cases) {
        m_boxes.clear();
        Drop(grid, paths, 4, 4);
        ASSERT_EQ(m_boxes.size(), 1u) << paths.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(ToQString(m_boxes[0].text).contains(message)) << ToQString(m_boxes[0].text).toStdString();
        EXPECT_EQ(ToQString(m_boxes[0].caption), QStringLiteral("Error"));
    }
    const QString full = QStringLiteral("Cannot open x: ") + QString::fromLocal8Bit(std::strerror(ENOSPC));
    EXPECT_EQ(IoReason(full), QStringLiteral("Cannot open x: Not enough disk space"));
    MainMenu::ChooseLanguage(Language::Chinese);
    EXPECT_EQ(IoReason(full), QStringLiteral("Cannot open x: 磁盘空间不足"));
}

// A file copied in a file manager (a URL, no text) pastes from the current
// cell through Ctrl+V and the menu's 粘贴; clipboard text pastes as always.
TEST_F(FilePasteTest, FileOnTheClipboard) {
    grid_control& grid = Page("relational")->Grid();
    grid.ClearAllCells();
    const QString txt = Write(QStringLiteral("s.txt"), QByteArray("\xEF\xBB\xBF"
                                                                  "7,5\t8\r\n9"));
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(txt)});
    QApplication::clipboard()->setMimeData(data);
    grid.GotoCell(3, 2);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    Settle(grid);
    EXPECT_EQ(Cell(grid, 3, 2), L"7,5");  // a text file keeps the paste format
    EXPECT_EQ(Cell(grid, 4, 2), L"8");
    EXPECT_EQ(Cell(grid, 3, 3), L"9");
    EXPECT_EQ(Selected(grid), (std::vector<std::wstring>{L"3,2", L"4,2", L"3,3", L"4,3"}));

    // File managers offer the path as text beside the URL, or only their own
    // format: an existing file is read. Text with a URL that names no file is text.
    struct Case {
        const char* what;
        QList<QUrl> urls;
        QByteArray gnome;
        QString text;
        std::wstring first;  // cell (0, 0) afterwards
    };
    const QUrl url = QUrl::fromLocalFile(txt);
    const std::vector<Case> cases = {
        {"URL and path text", {url}, {}, txt, L"7,5"},
        {"GNOME format and path text", {}, "copy\n" + url.toEncoded() + "\n", txt, L"7,5"},
        {"KDE URL without text", {url}, {}, {}, L"7,5"},
        {"missing file",
         {QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("no.txt")))},
         {},
         QStringLiteral("t"),
         L"t"},
        {"web address", {QUrl(QStringLiteral("https://example.org/a.csv"))}, {}, QStringLiteral("u"), L"u"},
    };
    for (const Case& c : cases) {
        grid.ClearAllCells();
        auto* offered = new QMimeData;
        if (!c.urls.isEmpty()) offered->setUrls(c.urls);
        if (!c.gnome.isEmpty()) offered->setData(QStringLiteral("x-special/gnome-copied-files"), c.gnome);
        if (!c.text.isEmpty()) offered->setText(c.text);
        QApplication::clipboard()->setMimeData(offered);
        grid.GotoCell(0, 0);
        PasteTextOrFile(&grid);
        Settle(grid);
        EXPECT_EQ(Cell(grid, 0, 0), c.first) << c.what;
    }
    EXPECT_TRUE(m_boxes.empty());
}

#ifdef QV_HAVE_WORKBOOK
TEST_F(FilePasteTest, DroppedWorkbookComputesOnTheGm11Page) {
    const QString book = m_dir.filePath(QStringLiteral("序列.xlsx"));
    ASSERT_TRUE(WriteNumberWorkbook(book.toStdString(), {{2.874, 3.278, 3.337, 3.390, 3.679}}));
    SelectModelPage("gm11");
    grid_control& grid = Page("gm11")->Grid();
    grid.ClearAllCells();
    ASSERT_TRUE(Drop(grid, {book}, 0, 0));
    EXPECT_EQ(Cell(grid, 3, 0), L"3.39");
    // The whole drop is one undo step.
    grid.Undo();
    EXPECT_EQ(Cell(grid, 0, 0), L"");
    grid.Redo();
    Click("gm11", IDC_COMPUTE);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(ResultText().startsWith(QStringLiteral("GM(1,1)模型\n")));
    EXPECT_TRUE(ResultText().contains(QStringLiteral("a = -0.037204")));
}
#endif

}  // namespace
