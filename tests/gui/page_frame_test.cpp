// The page frame: template layout, white pages, the parameter edits, the
// routing of button presses through a page's model, and message boxes.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include "ctab5.h"
#include "ctab6.h"
#include "edit.h"
#include "page_catalog.h"
#include "qt_string.h"
#include "winconst.h"
#include "window_driver.h"

namespace {
// A model that records how the page called it and answers with `outcome`.
class RecordingModel : public PageLogic {
public:
    explicit RecordingModel(int index, PageOutcome outcome) : m_outcome(outcome) { SetPageIndex(index); }
    PageOutcome OnCommand(int buttonId, PageIo& io) override {
        m_ids.push_back(buttonId);
        m_io = io;
        m_report = CString(L"from model");
        if (m_ask)
            m_answer =
                io.box->ShowMessage(CString(L"问题\r\n第二行"), CString(L"信息提示"), MB_YESNO | MB_ICONQUESTION);
        if (io.drawPlot) io.drawPlot();
        return m_outcome;
    }
    PageOutcome m_outcome;
    std::vector<int> m_ids;
    PageIo m_io;
    bool m_ask = false;
    int m_answer = 0;
};

QRect Dlu(int x, int y, int w, int h) { return DluToPixels(x, y, w, h, 8); }
}  // namespace

TEST_F(ShellTest, GridsSitAtTheirPageRectangles) {
    struct Case {
        int page;
        QRect grid;
        QRect grid2 = QRect();  // none but on the superiority page
        int rows, cols;
    };
    const Case cases[] = {
        {.page = PageIndexOf("relational"), .grid = QRect(0, 1, 707, 397), .rows = 20, .cols = 9},
        {.page = PageIndexOf("incidence"), .grid = QRect(0, 1, 707, 397), .rows = 20, .cols = 9},
        {.page = PageIndexOf("superiority"),
         .grid = QRect(15, 20, 675, 170),
         .grid2 = QRect(15, 220, 675, 170),
         .rows = 20,
         .cols = 9},
        {.page = PageIndexOf("gm11"), .grid = QRect(0, 1, 707, 397), .rows = 1, .cols = 15},
        {.page = PageIndexOf("gm1n"), .grid = QRect(0, 1, 707, 347), .rows = 15, .cols = 15},
        {.page = PageIndexOf("verhulst"), .grid = QRect(30, 300, 645, 45), .rows = 1, .cols = 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        QtModelPage* page = Page(c.page);
        EXPECT_EQ(page->Grid().geometry(), c.grid);
        EXPECT_EQ(page->Grid().GetNumberRows(), c.rows);
        EXPECT_EQ(page->Grid().GetNumberCols(), c.cols);
        EXPECT_EQ(page->Grid().parentWidget(), page);
        if (c.grid2.isNull()) {
            EXPECT_EQ(page->Grid2(), nullptr);
        } else {
            ASSERT_NE(page->Grid2(), nullptr);
            EXPECT_EQ(page->Grid2()->geometry(), c.grid2);
            EXPECT_EQ(page->Grid2()->GetNumberRows(), c.rows);
        }
    }
}

TEST_F(ShellTest, ControlsFitThePageAndOverlapNeitherGridsNorThePlot) {
    const QRect plotFrame(QPoint(50, 20), QPoint(649, 269));
    for (int i : ModelPageIndexes()) {
        SCOPED_TRACE(i);
        QtModelPage* page = Page(i);
        const QRect templateRect = Dlu(0, 0, 471, 263);
        std::vector<QRect> grids = {page->Grid().geometry()};
        if (page->Grid2()) grids.push_back(page->Grid2()->geometry());
        if (i == PageIndexOf("verhulst")) grids.push_back(plotFrame);
        for (const QRect& g : grids) EXPECT_TRUE(templateRect.contains(g));
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (dynamic_cast<grid_control*>(child) || qobject_cast<QGroupBox*>(child)) continue;
            EXPECT_TRUE(templateRect.contains(child->geometry())) << child->metaObject()->className();
            for (const QRect& g : grids)
                EXPECT_FALSE(g.intersects(child->geometry())) << child->metaObject()->className();
        }
    }
    // The superiority grids lie inside their group boxes.
    const auto boxes = Page("superiority")->findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[0]->geometry().contains(Page("superiority")->Grid().geometry()));
    EXPECT_TRUE(boxes[1]->geometry().contains(Page("superiority")->Grid2()->geometry()));
}

TEST_F(ShellTest, ButtonsAndLabelsComeFromTheTemplates) {
    auto* compute = qobject_cast<QPushButton*>(Page("gm11")->GetDlgItem(IDC_COMPUTE));
    ASSERT_NE(compute, nullptr);
    EXPECT_EQ(compute->text(), QStringLiteral("计 算 (&R)"));
    EXPECT_EQ(compute->geometry(), Dlu(421, 249, 50, 14));
    auto* detailed = qobject_cast<QPushButton*>(Page("superiority")->GetDlgItem(IDC_DETAILED));
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(detailed->geometry(), Dlu(265, 249, 98, 14));
    EXPECT_NE(Page("verhulst")->GetDlgItem(IDC_PLOT), nullptr);
    EXPECT_EQ(Page("relational")->GetDlgItem(IDC_PLOT), nullptr);
    // Each page's template holds exactly the push buttons the page table gives its logic.
    for (int i : ModelPageIndexes()) {
        std::vector<int> listed, found;
        for (int id : FindPage(i)->buttons)
            if (id) listed.push_back(id);
        for (int id = 1000; id < 1100; ++id)
            if (qobject_cast<QPushButton*>(Page(i)->GetDlgItem(id))) found.push_back(id);
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(found, listed) << "page " << i;
    }
    // The long notes wrap inside their rectangles.
    for (int i : {PageIndexOf("gm1n"), PageIndexOf("verhulst")}) {
        bool wrapped = false;
        for (QLabel* label : Page(i)->findChildren<QLabel*>())
            if (label->text().size() > 100) wrapped = label->wordWrap();
        EXPECT_TRUE(wrapped) << i;
    }
}

TEST_F(ShellTest, ParameterEditsAreLimitedAndPreset) {
    struct Case {
        int page, limit;
        const char* text;
        bool frame;
    };
    for (const Case& c : {Case{.page = PageIndexOf("relational"), .limit = 5, .text = "5", .frame = false},
                          Case{.page = PageIndexOf("incidence"), .limit = 5, .text = "5", .frame = false},
                          Case{.page = PageIndexOf("superiority"), .limit = 5, .text = "5", .frame = false},
                          Case{.page = PageIndexOf("gm11"), .limit = 2, .text = "1", .frame = true},
                          Case{.page = PageIndexOf("verhulst"), .limit = 2, .text = "1", .frame = true}}) {
        SCOPED_TRACE(c.page);
        CEdit* edit = Page(c.page)->ParamEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), c.limit);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(edit->hasFrame(), c.frame);
        EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    }
    EXPECT_EQ(Page("gm1n")->ParamEdit(), nullptr);
    // Typing past the limit is refused; GetText cuts at its own limit.
    CEdit* rho = Page("relational")->ParamEdit();
    rho->clear();
    QTest::keyClicks(rho, QStringLiteral("1234567"));
    EXPECT_EQ(rho->text(), QStringLiteral("12345"));
    EXPECT_EQ(rho->GetText(3), L"123");
    rho->SelectAll();
    rho->ScrollCaret();
    EXPECT_EQ(rho->selectedText(), QStringLiteral("12345"));
}

TEST_F(ShellTest, PagesAndTheirTextsAreWhite) {
    for (int i = 0; i < tab_control::kPageCount; ++i) {
        QWidget* page = Tabs().GetPage(i);
        EXPECT_TRUE(page->autoFillBackground()) << i;
        EXPECT_EQ(page->palette().color(QPalette::Window), QColor(Qt::white)) << i;
        for (QLabel* label : page->findChildren<QLabel*>())
            EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white)) << i;
    }
    Tabs().TabBar()->setCurrentIndex(PageIndexOf("gm1n"));
    QApplication::processEvents();
    const QImage shot = Page("gm1n")->grab().toImage();
    // Below the grid and left of the note: plain page background.
    EXPECT_EQ(QColor(shot.pixel(5, shot.height() - 50)), QColor(Qt::white));
}

TEST_F(ShellTest, ButtonClicksRunTheModelWithThePageWidgets) {
    for (int i : ModelPageIndexes()) {
        SCOPED_TRACE(i);
        QtModelPage* page = Page(i);
        auto model = std::make_unique<RecordingModel>(i, PageOutcome::Nothing);
        RecordingModel* rec = model.get();
        page->ReplaceModel(std::move(model));
        Tabs().TabBar()->setCurrentIndex(i);
        auto* clear = qobject_cast<QPushButton*>(page->GetDlgItem(IDC_CLEAR));
        auto* compute = qobject_cast<QPushButton*>(page->GetDlgItem(IDC_COMPUTE));
        ASSERT_TRUE(clear && compute);
        QTest::mouseClick(clear, Qt::LeftButton);
        QTest::mouseClick(compute, Qt::LeftButton);
        EXPECT_EQ(rec->m_ids, (std::vector<int>{IDC_CLEAR, IDC_COMPUTE}));
        EXPECT_EQ(rec->m_io.grid, &page->Grid());
        EXPECT_EQ(rec->m_io.grid2, page->Grid2());
        EXPECT_EQ(rec->m_io.edit, page->ParamEdit());
        EXPECT_NE(rec->m_io.box, nullptr);
        EXPECT_TRUE(static_cast<bool>(rec->m_io.drawPlot));
        // Nothing handed over: the page stays.
        QApplication::processEvents();
        EXPECT_EQ(Tabs().GetCurSel(), i);
    }
}

TEST_F(ShellTest, AHandOverClickIsRoutedAfterTheHandlerReturns) {
    auto model = std::make_unique<RecordingModel>(PageIndexOf("verhulst"), PageOutcome::HandOver);
    Page("verhulst")->ReplaceModel(std::move(model));
    Tabs().TabBar()->setCurrentIndex(PageIndexOf("verhulst"));
    Page("verhulst")->OnCommand(IDC_COMPUTE);
    EXPECT_EQ(Tabs().GetCurSel(), PageIndexOf("verhulst"));  // still on the page: the message is queued
    QApplication::processEvents();
    EXPECT_EQ(Tabs().GetCurSel(), ResultsPage());
    EXPECT_EQ(Tabs().GetResultsPage()->ResultText(),
              QStringLiteral("GM(Verhulst)模型\nfrom model\n\n****计算结束****"));
}

TEST_F(ShellTest, TheVerhulstPagePaintsItsPlotFrame) {
    Tabs().TabBar()->setCurrentIndex(PageIndexOf("verhulst"));
    QApplication::processEvents();
    const QImage shot = Page("verhulst")->grab().toImage();
    // Inside the frame the fill colour, outside it the white page.
    EXPECT_EQ(QColor(shot.pixel(300, 150)), QColor(220, 230, 255));
    EXPECT_EQ(QColor(shot.pixel(30, 150)), QColor(Qt::white));
}

TEST_F(ShellTest, BoxesGoThroughTheHookWithTextCaptionAndFlags) {
    auto model = std::make_unique<RecordingModel>(PageIndexOf("relational"), PageOutcome::Nothing);
    model->m_ask = true;
    RecordingModel* rec = model.get();
    Page("relational")->ReplaceModel(std::move(model));
    for (int answer : {IDYES, IDNO}) {
        m_answerQuestion = [answer] { return answer; };
        Page("relational")->OnCommand(IDC_COMPUTE);
        EXPECT_EQ(rec->m_answer, answer);
    }
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].text, L"问题\r\n第二行");
    EXPECT_EQ(m_boxes[0].caption, L"信息提示");
    EXPECT_EQ(m_boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(Page("gm11")->ShowMessage(CString(L"错"), CString(L"错误提示"), MB_OK | MB_ICONWARNING), IDOK);
    EXPECT_EQ(m_boxes.size(), 3u);
}

TEST(MessageBoxTest, FlagsChooseIconButtonsAndAnswers) {
    auto warning = BuildMessageBox(nullptr, CString(L"第一行\r\n第二行"), CString(L"错误提示"), MB_OK | MB_ICONWARNING);
    EXPECT_EQ(warning->icon(), QMessageBox::Warning);
    EXPECT_EQ(warning->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(warning->windowTitle(), QStringLiteral("错误提示"));
    EXPECT_EQ(warning->text(), QStringLiteral("第一行\n第二行"));
    EXPECT_EQ(warning->textFormat(), Qt::PlainText);

    auto question = BuildMessageBox(nullptr, CString(L"<b>?</b>"), CString(L"信息提示"), MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(question->icon(), QMessageBox::Question);
    EXPECT_EQ(question->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question->text(), QStringLiteral("<b>?</b>"));

    EXPECT_EQ(AnswerForButton(QMessageBox::Yes), IDYES);
    EXPECT_EQ(AnswerForButton(QMessageBox::No), IDNO);
    EXPECT_EQ(AnswerForButton(QMessageBox::Ok), IDOK);
}

TEST(MessageBoxTest, WithoutHookAModalBoxIsShownAndAnswered) {
    SetMessageBoxHook(nullptr);
    QWidget owner;
    owner.show();
    // Answer the modal box from inside its own event loop.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ShowMessageBox(&owner, CString(L"q"), CString(L"信息提示"), MB_YESNO | MB_ICONQUESTION), IDNO);
}
