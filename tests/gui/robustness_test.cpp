// The window at the edges: a result that would show inf or nan is refused
// with one message, cells stop at 4,096 characters (editor and paste), the
// paste of a huge text looks only at what lands in the grid, and a long cell
// is drawn from its visible part only.
#include <QLineEdit>
#include <QStyleOptionViewItem>

#include "paste_text.h"
#include "ug_cell_paint.h"
#include "window_driver.h"

namespace {

const wchar_t kNonFinite[] =
    L"计算结果中出现了无穷大或非数值，说明表中数据的差异过大，超出了计算范围，无法给出可靠的结果，请检查表中的数据！";

int RedPixels(const QImage& image) {
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    return red;
}

class RobustnessTest : public WindowDriver {};

TEST_F(RobustnessTest, NonFiniteResultShowsOneMessageAndKeepsTheResultsPage) {
    const struct {
        int page;
        const char* table;
        const char* count;
    } cases[] = {
        {PageIndexOf("gm1n"), "1\t2\t3\t4\t5\t6\t7\t8\n100\t107.8\t261.25\t366.15\t471.05\t575.95\t680.85\t785.75\t1\n",
         nullptr},
        {PageIndexOf("verhulst"), "1e-8\t13.2819\t114566\t.5", "15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ShowTab(c.page);
        PasteTable(Page(c.page)->Grid(), QString::fromUtf8(c.table));
        if (c.count) Page(c.page)->ParamEdit()->setText(QString::fromUtf8(c.count));
        Results()->SetResultText(QStringLiteral("last report"));
        m_boxes.clear();
        Click(c.page, IDC_COMPUTE);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, kNonFinite);
        EXPECT_EQ(m_boxes[0].caption, L"错误提示");
        EXPECT_EQ(m_boxes[0].flags, unsigned{MB_OK | MB_ICONWARNING});
        EXPECT_TRUE(m_spy.m_from.empty());
        EXPECT_EQ(ResultText(), QStringLiteral("last report"));
        EXPECT_EQ(VisiblePages(), std::vector<int>{c.page});
        EXPECT_TRUE(Page(c.page)->Model()->Report().IsEmpty());
    }
    // The Verhulst plot still shows the series that was read.
    QApplication::processEvents();
    EXPECT_GT(RedPixels(Page("verhulst")->grab().toImage()), 0);
}

TEST_F(RobustnessTest, CellsHoldAtMost4096Characters) {
    grid_control& grid = Page("relational")->Grid();
    SelectModelPage("relational");
    const QString fits(4096, QLatin1Char('7')), over(4097, QLatin1Char('7'));
    const struct {
        const char* name;
        QString text;
        bool taken;
    } cases[] = {
        {"4096 characters", fits, true},
        {"4097 characters", over, false},
        {"a long field on a later row", QStringLiteral("1\t2\n3\t") + over, false},
        {"a long field right of the grid", QStringLiteral("1") + QString(9, QLatin1Char('\t')) + over, true},
        {"a long field below the grid", QStringLiteral("1") + QString(20, QLatin1Char('\n')) + over, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid.ClearAllCells();
        grid.SetCellText(1, 1, CString(L"kept"));
        grid.GotoCell(0, 0);
        m_boxes.clear();
        QApplication::clipboard()->setText(c.text);
        QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
        if (c.taken) {
            EXPECT_TRUE(m_boxes.empty());
            EXPECT_FALSE(Cell(grid, 0, 0).empty());
            continue;
        }
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].caption, L"错误提示");
        EXPECT_NE(m_boxes[0].text.str().find(L"4096"), std::wstring::npos);
        EXPECT_EQ(Cell(grid, 0, 0), L"");
        EXPECT_EQ(Cell(grid, 1, 1), L"kept");
    }
    // The in-cell editor stops at the limit.
    grid.GotoCell(2, 2);
    QTest::keyClick(&grid, Qt::Key_5);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->maxLength(), 4096);
    editor->insert(over);
    EXPECT_EQ(editor->text().size(), 4096);
}

TEST(PasteClipping, WritesExactlyWhatTheWholeTextWould) {
    const QString texts[] = {
        QStringLiteral("1\t2\t3\n4\t5\t6\n"),
        QStringLiteral("a\r\nb\rc\n\nd\t"),
        QStringLiteral("\t7\t"),
        QStringLiteral("x\ty\tz\tw\tv\r\n1\t2\t3\t4\t5\r\nq\n"),
        QStringLiteral("only"),
        QString(),
    };
    for (const QString& text : texts) {
        for (int cols : {1, 2, 9}) {
            for (int rows : {1, 2, 20}) {
                bool tooLong = true;
                const QString clipped = ClipPasteText(text, cols, rows, 4096, &tooLong);
                EXPECT_FALSE(tooLong);
                std::vector<std::wstring> full, part;
                auto record = [](std::vector<std::wstring>& log) {
                    return [&log](int c, int r, std::wstring_view f) {
                        log.push_back(std::to_wstring(c) + L"," + std::to_wstring(r) + L"=" + std::wstring(f));
                    };
                };
                const PasteBlock a = PasteText(text.toStdWString(), 0, 0, cols, rows, record(full));
                const PasteBlock b = PasteText(clipped.toStdWString(), 0, 0, cols, rows, record(part));
                EXPECT_EQ(full, part) << text.toStdString() << " " << cols << "x" << rows;
                EXPECT_EQ(a.lastCol, b.lastCol);
                EXPECT_EQ(a.lastRow, b.lastRow);
            }
        }
    }
}

// Exposes the delegate's style option for one cell.
class ProbeDelegate : public UGCellDelegate {
public:
    using UGCellDelegate::initStyleOption;
    using UGCellDelegate::UGCellDelegate;
};

TEST_F(RobustnessTest, DrawingALongCellLaysOutOnlyWhatFits) {
    grid_control& grid = Page("relational")->Grid();
    grid.SetCellText(0, 0, CString(std::wstring(4096, L'8')));
    ProbeDelegate probe(4096, nullptr);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 75, 20);
    probe.initStyleOption(&option, grid.model()->index(0, 0));
    EXPECT_LE(option.text.size(), 77);
    EXPECT_TRUE(option.text.startsWith(QStringLiteral("888")));
}

}  // namespace
