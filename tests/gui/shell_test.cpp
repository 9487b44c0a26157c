// The main window: tabs, page switching, the report hand-over to the results
// page, the keys that must not close it, the about page and message boxes.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "ctab6.h"
#include "ctab7.h"
#include "edit.h"
#include "page_logic_access.h"
#include "posted_message.h"
#include "qt_string.h"
#include "winconst.h"
#include "window_driver.h"

namespace {
const QString kTitles[8] = {QStringLiteral("灰关联定理1"), QStringLiteral("灰关联定理2"),
                            QStringLiteral("优势分析"),    QStringLiteral("GM(1,1)模型"),
                            QStringLiteral("GM(1,N)模型"), QStringLiteral("GM(Verhulst)模型"),
                            QStringLiteral("计算结果"),    QStringLiteral("关于信息")};
const QString kEnd = QStringLiteral("\n****计算结束****");
}  // namespace

TEST_F(ShellTest, TabsCarryTheEightTitlesInOrderAndStartOnTheFirstPage) {
    QTabBar* bar = Tabs().TabBar();
    ASSERT_EQ(bar->count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bar->tabText(i), kTitles[i]) << i;
    EXPECT_EQ(Tabs().GetCurSel(), PageIndexOf("relational"));
    EXPECT_EQ(VisiblePages(), std::vector<int>{PageIndexOf("relational")});
    EXPECT_EQ(m_dlg.windowTitle(), QStringLiteral("Quorvant V1.0.2.1"));
    // Resizable, starting at the size the pages need.
    EXPECT_LT(m_dlg.minimumSize().width(), m_dlg.maximumSize().width());
    EXPECT_EQ(m_dlg.size(), m_dlg.NaturalSize());
    EXPECT_FALSE(m_dlg.windowIcon().isNull());
}

TEST_F(ShellTest, EachTabShowsExactlyItsPageInsideTheFrame) {
    const QRect client = Tabs().rect();
    for (int i : {PageIndexOf("gm11"), AboutPage(), PageIndexOf("incidence"), ResultsPage(), PageIndexOf("relational"),
                  PageIndexOf("verhulst"), PageIndexOf("superiority"), PageIndexOf("gm1n")}) {
        Tabs().TabBar()->setCurrentIndex(i);
        EXPECT_EQ(VisiblePages(), std::vector<int>{i}) << i;
        const QRect page = Tabs().GetPage(i)->geometry();
        EXPECT_EQ(page.left(), client.left() + 1) << i;
        EXPECT_EQ(page.top(), client.top() + 22) << i;
        EXPECT_EQ(page.x() + page.width(), client.width() - 3) << i;
        EXPECT_EQ(page.y() + page.height(), client.height() - 3) << i;
        // The page rectangle holds a whole page template (buttons at the bottom included).
        EXPECT_GE(page.width(), 707) << i;
        EXPECT_GE(page.height(), 427) << i;
    }
    // The tab control and its frame fit inside the fixed-size dialog.
    EXPECT_TRUE(m_dlg.rect().contains(Tabs().geometry()));
}

TEST_F(ShellTest, HandOverFromEachModelPageComposesTheResultsPage) {
    for (int from : ModelPageIndexes()) {
        SCOPED_TRACE(from);
        Tabs().TabBar()->setCurrentIndex(from);
        for (int i : ModelPageIndexes())
            PageLogicTestAccess::Report(*Page(i)->Model()) = CString(L"report ") + CString(std::to_wstring(i));
        const QString before = Tabs().GetResultsPage()->ResultText();

        PostWindowMessage(&Tabs(), WM_PAGE_RESULT, 0, from);
        // Posted, not sent: nothing happens before the event loop runs.
        EXPECT_EQ(Tabs().GetResultsPage()->ResultText(), before);
        EXPECT_EQ(Tabs().GetCurSel(), from);
        QApplication::processEvents();

        QString expected = kTitles[from] + QStringLiteral("\nreport %1\n").arg(from);
        if (from == PageIndexOf("verhulst")) expected += QStringLiteral("\n");  // Verhulst: one more line break
        expected += kEnd.mid(1);
        EXPECT_EQ(Tabs().GetResultsPage()->ResultText(), expected);
        for (int i : ModelPageIndexes()) EXPECT_EQ(Page(i)->Model()->Report().IsEmpty(), i != from) << i;
        EXPECT_EQ(Tabs().GetCurSel(), ResultsPage());
        EXPECT_EQ(VisiblePages(), std::vector<int>{ResultsPage()});
        EXPECT_EQ(m_dlg.focusWidget(), Tabs().GetResultsPage()->ResultEdit());
    }
}

TEST_F(ShellTest, HandOverReplacesTheWholePreviousReport) {
    PageLogicTestAccess::Report(*Page("gm11")->Model()) = CString(L"first\r\nsecond line");
    Tabs().OnPageResult(0, PageIndexOf("gm11"));
    EXPECT_EQ(Tabs().GetResultsPage()->ResultText(),
              kTitles[PageIndexOf("gm11")] + QStringLiteral("\nfirst\nsecond line") + kEnd);
    PageLogicTestAccess::Report(*Page("relational")->Model()) = CString(L"x");
    Tabs().OnPageResult(0, PageIndexOf("relational"));
    EXPECT_EQ(Tabs().GetResultsPage()->ResultText(), kTitles[PageIndexOf("relational")] + QStringLiteral("\nx") + kEnd);
    // The report of the page that reported first has been emptied.
    EXPECT_TRUE(Page("gm11")->Model()->Report().IsEmpty());
}

TEST_F(ShellTest, IndexOutsideTheModelPagesOnlySwitchesToTheResults) {
    for (long long index : {static_cast<long long>(ResultsPage()), static_cast<long long>(AboutPage()), -1LL, 1000LL}) {
        SCOPED_TRACE(index);
        Tabs().GetResultsPage()->SetResultText(QStringLiteral("kept"));
        Tabs().TabBar()->setCurrentIndex(PageIndexOf("superiority"));
        PageLogicTestAccess::Report(*Page("superiority")->Model()) = CString(L"mine");
        PostWindowMessage(&Tabs(), WM_PAGE_RESULT, 0, index);
        QApplication::processEvents();
        EXPECT_EQ(Tabs().GetResultsPage()->ResultText(), QStringLiteral("kept"));
        EXPECT_EQ(Page("superiority")->Model()->Report(), L"mine");
        EXPECT_EQ(Tabs().GetCurSel(), ResultsPage());
        EXPECT_EQ(VisiblePages(), std::vector<int>{ResultsPage()});
    }
}

TEST_F(ShellTest, ResultsOnTopEvenWhenTheAboutPageStaysShown) {
    Tabs().TabBar()->setCurrentIndex(AboutPage());
    Tabs().OnPageResult(0, 42);
    // The about page is not hidden by the hand-over, but the results page covers it.
    EXPECT_TRUE(Tabs().GetAboutPage()->isVisible());
    EXPECT_EQ(Tabs().childAt(Tabs().PageRect().center()), Tabs().GetResultsPage()->ResultEdit()->viewport());
}

TEST_F(ShellTest, ResultsEditIsReadOnlyUnwrappedAndScrollsBothWays) {
    QPlainTextEdit* edit = Tabs().GetResultsPage()->ResultEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
    PageLogicTestAccess::Report(*Page("gm1n")->Model()) = CString(std::wstring(600, L'7') + std::wstring(200, L'\n'));
    Tabs().OnPageResult(0, PageIndexOf("gm1n"));
    QApplication::processEvents();
    EXPECT_GT(edit->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(edit->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(edit->geometry(), Tabs().GetResultsPage()->rect());
}

TEST_F(ShellTest, EnterAndEscapeLeaveTheWindowOpenAndUnchanged) {
    Tabs().TabBar()->setCurrentIndex(PageIndexOf("gm11"));
    CEdit* count = Page("gm11")->ParamEdit();
    ASSERT_NE(count, nullptr);
    const std::vector<QWidget*> targets = {&m_dlg, Tabs().TabBar(),       Page("gm11"),
                                           count,  &Page("gm11")->Grid(), Tabs().GetResultsPage()->ResultEdit()};
    for (QWidget* target : targets) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(target, key);
            QApplication::processEvents();
            EXPECT_TRUE(m_dlg.isVisible()) << target->metaObject()->className() << " " << key;
        }
    }
    EXPECT_EQ(count->text(), QStringLiteral("1"));
    EXPECT_EQ(Tabs().GetCurSel(), PageIndexOf("gm11"));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ShellTest, TheCloseBoxEndsTheModalLoop) {
    QTimer::singleShot(0, &m_dlg, [this] { m_dlg.close(); });
    m_dlg.DoModal();
    EXPECT_FALSE(m_dlg.isVisible());
}

TEST_F(ShellTest, AboutPageShowsThePictureAtNaturalSize) {
    Tabs().TabBar()->setCurrentIndex(AboutPage());
    CTab7* about = Tabs().GetAboutPage();
    ASSERT_NE(about, nullptr);
    QLabel* picture = about->Picture();
    ASSERT_NE(picture, nullptr);
    ASSERT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(picture->pixmap().size(), QSize(669, 307));
    // 11, 31 dialog units of the 8-point page font.
    EXPECT_EQ(picture->geometry(), QRect(17, 50, 669, 307));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_TRUE(about->rect().contains(picture->geometry()));
}
