// The six model pages in the real window: compute with the reference inputs,
// failed checks, the clear buttons, the parameter edits, the unread rows of
// the superiority grids and the Verhulst plot.
#include <QImage>

#include "page_logic_access.h"
#include "page_run.h"
#include "ui_language.h"
#include "window_driver.h"

namespace {

// One reference run: which page and button, what goes into the widgets, what must come out.
struct GoldenRun {
    QString name;
    int page = -1;
    int button = IDC_COMPUTE;
    QString param;  // the edit's text when paramGiven, else its default
    bool paramGiven = false;
    Language language = Language::Chinese;
    bool fill = false;
    QString table, child, out, err;
    int exit = -1;
};

bool LoadGolden(const ReferenceRun& ref, GoldenRun* run, QString* why) {
    QString exitText;
    run->name = QString::fromStdString(ref.name);
    if (!ReadGoldenFile(ref.dir, QStringLiteral("expected.out"), &run->out) ||
        !ReadGoldenFile(ref.dir, QStringLiteral("expected.err"), &run->err) ||
        !ReadGoldenFile(ref.dir, QStringLiteral("expected.exit"), &exitText)) {
        *why = QStringLiteral("missing files");
        return false;
    }
    run->exit = exitText.trimmed().toInt();
    const ReferenceArgs args = ReadReferenceArgs(ref.dir);
    if (args.model.empty()) {
        *why = QStringLiteral("empty args");
        return false;
    }
    run->page = PageIndexOf(args.model);
    run->param = QString::fromStdString(args.param);
    run->paramGiven = args.paramGiven;
    ParseLanguage(args.lang, &run->language);
    run->button = args.detailed ? IDC_DETAILED : IDC_COMPUTE;
    run->fill = args.fill;
    QStringList files;
    for (const std::string& file : args.files) files << QString::fromStdString(file);
    if (run->page < 0 || files.isEmpty() || run->exit == 2 || args.toolOutput) {
        *why = QStringLiteral("not a page run");
        return false;
    }
    if (!ReadGoldenFile(ref.dir, files[0], &run->table) ||
        (files.size() > 1 && !ReadGoldenFile(ref.dir, files[1], &run->child))) {
        *why = QStringLiteral("cannot read ") + files.join(QLatin1Char(' '));
        return false;
    }
    return true;
}

// The boxes as the command-line tool prints them on stderr.
QString BoxLog(const std::vector<ShownBox>& boxes, std::size_t from) {
    QString log;
    for (std::size_t i = from; i < boxes.size(); ++i) {
        QString text = ToQString(boxes[i].text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        log += ToQString(boxes[i].caption) + QStringLiteral(": ") + text;
        if ((boxes[i].flags & MB_TYPEMASK) == MB_YESNO)
            log += boxes[i].answer == IDYES ? QStringLiteral(" -> yes") : QStringLiteral(" -> no");
        log += QLatin1Char('\n');
    }
    return log;
}

int RedPixels(const QImage& image, const QRect& area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0) ? 1 : 0;
    return red;
}

const QRect kPlotFrame(QPoint(50, 20), QPoint(649, 269));
const QColor kFrameFill(220, 230, 255);

class ModelPagesTest : public WindowDriver {
protected:
    // Fills every cell of the page's grids with `text`.
    void FillPage(int page, const wchar_t* text) {
        for (grid_control* grid : {&Page(page)->Grid(), Page(page)->Grid2()})
            if (grid)
                for (int r = 0; r < grid->GetNumberRows(); ++r)
                    for (int c = 0; c < grid->GetNumberCols(); ++c) grid->SetCellText(c, r, CString(text));
    }
    // Puts the run's inputs into the page, presses its button (again after a
    // Yes to a fill question, as the command-line tool does).
    void Run(const GoldenRun& run) {
        QtModelPage* page = Page(run.page);
        ShowTab(run.page);
        PasteTable(page->Grid(), run.table);
        if (page->Grid2()) PasteTable(*page->Grid2(), run.child);
        if (CEdit* edit = page->ParamEdit()) edit->setText(run.paramGiven ? run.param : DefaultParamText(run.page));
        m_answerQuestion = [fill = run.fill] { return fill ? IDYES : IDNO; };
        std::size_t seen = m_boxes.size();
        PressAsUser(
            [&] {
                Click(run.page, run.button);
                return PageOutcome::Nothing;  // the hand-over shows on the results page
            },
            [&] {
                bool filled = false;
                for (std::size_t i = seen; i < m_boxes.size(); ++i) filled |= m_boxes[i].answer == IDYES;
                seen = m_boxes.size();
                return filled;
            });
    }
};

TEST_F(ModelPagesTest, ReferenceRunsGiveTheSameResultsAndMessagesInTheWindow) {
    int runs = 0;
    for (const ReferenceRun& ref : ReferenceRuns()) {
        GoldenRun run;
        QString why;
        if (!LoadGolden(ref, &run, &why)) {
            // Runs the window cannot replay (usage errors, standard input, the tool's own output) are left
            // out; any other failure to load is a fault.
            if (why != QStringLiteral("not a page run")) ADD_FAILURE() << ref.name << ": " << why.toStdString();
            continue;
        }
        SCOPED_TRACE(ref.name);
        ++runs;
        // The window in the run's language (Chinese again after the last run).
        SetUiLanguage(run.language);
        Results()->SetResultText(QStringLiteral("previous report"));
        m_boxes.clear();
        m_spy.m_from.clear();
        Run(run);
        const ScopedLanguage language(run.language);

        EXPECT_EQ(BoxLog(m_boxes, 0).toStdString(), run.err.toStdString());
        if (run.exit == 0) {
            EXPECT_EQ(ResultText().toStdString(), run.out.toStdString());
            EXPECT_EQ(ResultText(), ShownResult(run.page, Page(run.page)->Model()->Report()));
            EXPECT_EQ(m_spy.m_from, std::vector<int>{run.page});
            EXPECT_EQ(Tabs().GetCurSel(), ResultsPage());
            EXPECT_EQ(VisiblePages(), std::vector<int>{ResultsPage()});
            EXPECT_EQ(m_dlg.focusWidget(), Results()->ResultEdit());
            for (int i : ModelPageIndexes())
                EXPECT_EQ(Page(i)->Model()->Report().IsEmpty(), i != run.page) << "report of page " << i;
        } else {
            EXPECT_EQ(ResultText(), QStringLiteral("previous report"));
            EXPECT_TRUE(m_spy.m_from.empty());
            EXPECT_EQ(Tabs().GetCurSel(), run.page);
            EXPECT_EQ(VisiblePages(), std::vector<int>{run.page});
        }
    }
    SetUiLanguage(Language::Chinese);
    EXPECT_GE(runs, 6);
}

TEST_F(ModelPagesTest, FillAnswerWritesZerosIntoTheHolesAndStops) {
    // GM(1,1): a hole before the last value; Yes fills it and stops without a
    // report, No leaves the grid as it was.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        SelectModelPage("gm11");
        PasteTable(Page("gm11")->Grid(), QStringLiteral("3\t\t5\t-2\t9\t\t"));
        Results()->SetResultText(QStringLiteral("kept"));
        m_boxes.clear();
        m_answerQuestion = [answer] { return answer; };
        Click("gm11", IDC_COMPUTE);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].flags, MB_YESNO | MB_ICONQUESTION);
        const wchar_t* hole = answer == IDYES ? L"0" : L"";
        EXPECT_EQ(Cell(Page("gm11")->Grid(), 1, 0), hole);
        EXPECT_EQ(Cell(Page("gm11")->Grid(), 3, 0), answer == IDYES ? L"0" : L"-2");
        EXPECT_EQ(Cell(Page("gm11")->Grid(), 4, 0), L"9");
        EXPECT_EQ(Cell(Page("gm11")->Grid(), 5, 0), L"");  // after the last value: no hole
        EXPECT_EQ(ResultText(), QStringLiteral("kept"));
        EXPECT_TRUE(m_spy.m_from.empty());
    }
}

TEST_F(ModelPagesTest, EmptyGridStopsWithOneMessageAndKeepsTheResults) {
    struct Press {
        int page, button;
    };
    for (Press press : {Press{.page = PageIndexOf("relational"), .button = IDC_COMPUTE},
                        {.page = PageIndexOf("incidence"), .button = IDC_COMPUTE},
                        {.page = PageIndexOf("superiority"), .button = IDC_COMPUTE},
                        {.page = PageIndexOf("superiority"), .button = IDC_DETAILED},
                        {.page = PageIndexOf("gm11"), .button = IDC_COMPUTE},
                        {.page = PageIndexOf("gm1n"), .button = IDC_COMPUTE},
                        {.page = PageIndexOf("verhulst"), .button = IDC_COMPUTE},
                        {.page = PageIndexOf("verhulst"), .button = IDC_PLOT}}) {
        SCOPED_TRACE(std::to_string(press.page) + "/" + std::to_string(press.button));
        ShowTab(press.page);
        Results()->SetResultText(QStringLiteral("last report"));
        m_boxes.clear();
        Click(press.page, press.button);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].flags & MB_TYPEMASK, MB_OK);
        EXPECT_EQ(ResultText(), QStringLiteral("last report"));
        EXPECT_EQ(Tabs().GetCurSel(), press.page);
        EXPECT_EQ(VisiblePages(), std::vector<int>{press.page});
        EXPECT_TRUE(m_spy.m_from.empty());
    }
}

TEST_F(ModelPagesTest, ClearButtonsEmptyTheirCellsAndResetTheirEdits) {
    struct Case {
        int page, button;
        bool second = false;  // the child grid of the superiority page
        int rowsCleared;
        const wchar_t* edit = nullptr;  // the edit's text afterwards; null: no edit
        bool reportEmptied = false;
    };
    const Case cases[] = {
        {.page = PageIndexOf("relational"), .button = IDC_CLEAR, .rowsCleared = 20, .edit = L"5"},
        {.page = PageIndexOf("incidence"), .button = IDC_CLEAR, .rowsCleared = 20, .edit = L"5"},
        {.page = PageIndexOf("superiority"), .button = IDC_CLEAR_MOTHER, .rowsCleared = 9, .edit = L"3"},
        {.page = PageIndexOf("superiority"), .button = IDC_CLEAR, .second = true, .rowsCleared = 9, .edit = L"3"},
        {.page = PageIndexOf("gm11"), .button = IDC_CLEAR, .rowsCleared = 1, .edit = L"1"},
        {.page = PageIndexOf("gm1n"), .button = IDC_CLEAR, .rowsCleared = 15, .reportEmptied = true},
        {.page = PageIndexOf("verhulst"), .button = IDC_CLEAR, .rowsCleared = 1, .edit = L"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.button));
        QtModelPage* page = Page(c.page);
        ShowTab(c.page);
        FillPage(c.page, L"7");
        if (page->ParamEdit()) page->ParamEdit()->setText(QStringLiteral("3"));
        PageLogicTestAccess::Report(*page->Model()) = CString(L"kept report");
        Results()->SetResultText(QStringLiteral("last report"));
        m_boxes.clear();

        Click(c.page, c.button);
        grid_control& cleared = c.second ? *page->Grid2() : page->Grid();
        for (int r = 0; r < cleared.GetNumberRows(); ++r)
            for (int col = 0; col < cleared.GetNumberCols(); ++col)
                ASSERT_EQ(Cell(cleared, col, r), r < c.rowsCleared ? L"" : L"7") << col << "," << r;
        if (page->Grid2()) {
            grid_control& other = c.second ? page->Grid() : *page->Grid2();
            for (int r = 0; r < other.GetNumberRows(); ++r)
                for (int col = 0; col < other.GetNumberCols(); ++col) ASSERT_EQ(Cell(other, col, r), L"7");
        }
        if (c.edit) {
            ASSERT_NE(page->ParamEdit(), nullptr);
            EXPECT_EQ(page->ParamEdit()->text(), QString::fromWCharArray(c.edit));
        } else {
            EXPECT_EQ(page->ParamEdit(), nullptr);
        }
        EXPECT_EQ(page->Model()->Report().IsEmpty(), c.reportEmptied);
        EXPECT_TRUE(m_boxes.empty());
        EXPECT_EQ(ResultText(), QStringLiteral("last report"));
        EXPECT_EQ(Tabs().GetCurSel(), c.page);
        EXPECT_TRUE(m_spy.m_from.empty());
    }
}

TEST_F(ModelPagesTest, ParameterEditsStartWithTheirDefaultAndTakeOnlyTheirLimit) {
    struct Case {
        int page, limit;
        const char* initial;
    };
    for (Case c : {Case{.page = PageIndexOf("relational"), .limit = 5, .initial = "5"},
                   {.page = PageIndexOf("incidence"), .limit = 5, .initial = "5"},
                   {.page = PageIndexOf("superiority"), .limit = 5, .initial = "5"},
                   {.page = PageIndexOf("gm11"), .limit = 2, .initial = "1"},
                   {.page = PageIndexOf("verhulst"), .limit = 2, .initial = "1"}}) {
        SCOPED_TRACE(c.page);
        CEdit* edit = Page(c.page)->ParamEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.initial));
        EXPECT_EQ(edit->maxLength(), c.limit);
        ShowTab(c.page);
        edit->clear();
        QTest::keyClicks(edit, "1234567");
        EXPECT_EQ(edit->text(), QStringLiteral("1234567").left(c.limit));
    }
    EXPECT_EQ(Page("gm1n")->ParamEdit(), nullptr);
}

TEST_F(ModelPagesTest, SuperiorityIgnoresGridRowsTenToTwenty) {
    QString mothers, children;
    ASSERT_TRUE(ReadGoldenFile(ReferenceRunDir("superiority-detailed"), QStringLiteral("table.tsv"), &mothers) &&
                ReadGoldenFile(ReferenceRunDir("superiority-detailed"), QStringLiteral("child.tsv"), &children))
        << "no reference run superiority-detailed";
    QtModelPage* page = Page("superiority");
    auto compute = [&](int button) {
        SelectModelPage("superiority");
        Click("superiority", button);
        return ResultText();
    };
    PasteTable(page->Grid(), mothers);
    PasteTable(*page->Grid2(), children);
    const QString keySteps = compute(IDC_COMPUTE), detailed = compute(IDC_DETAILED);
    ASSERT_TRUE(m_boxes.empty());
    ASSERT_EQ(m_spy.m_from, (std::vector<int>{PageIndexOf("superiority"), PageIndexOf("superiority")}));

    // Anything in rows 10 to 20, even texts a reading would refuse.
    const wchar_t* junk[] = {L"1", L"abc", L"9999999", L"-4", L"0", L"3.5", L""};
    for (grid_control* grid : {&page->Grid(), page->Grid2()})
        for (int r = 9; r < 20; ++r)
            for (int c = 0; c < 9; ++c) grid->SetCellText(c, r, CString(junk[(r * 9 + c) % 7]));
    EXPECT_EQ(compute(IDC_COMPUTE), keySteps);
    EXPECT_EQ(compute(IDC_DETAILED), detailed);
    EXPECT_TRUE(m_boxes.empty());

    // Neither clear button touches those rows.
    Click("superiority", IDC_CLEAR_MOTHER);
    Click("superiority", IDC_CLEAR);
    for (grid_control* grid : {&page->Grid(), page->Grid2()})
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 9; ++c)
                ASSERT_EQ(Cell(*grid, c, r), r < 9 ? L"" : junk[(r * 9 + c) % 7]) << c << "," << r;
}

TEST_F(ModelPagesTest, VerhulstPlotDrawsTheSeriesAndClearLeavesTheFrame) {
    QtModelPage* page = Page("verhulst");
    SelectModelPage("verhulst");
    auto grab = [&] { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    // At start only the filled frame.
    QImage image = grab();
    EXPECT_EQ(image.pixelColor(300, 150), kFrameFill);
    EXPECT_EQ(RedPixels(image, image.rect()), 0);

    PasteTable(page->Grid(), QStringLiteral("4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39"));
    Click("verhulst", 1007);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(m_spy.m_from.empty());
    EXPECT_EQ(Tabs().GetCurSel(), PageIndexOf("verhulst"));
    image = grab();
    EXPECT_GT(RedPixels(image, kPlotFrame), 8);

    // Too few values: the reading's message; a repaint shows what that
    // reading left, three values, too few for a curve.
    PasteTable(page->Grid(), QStringLiteral("1\t2\t3"));
    Click("verhulst", 1007);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(RedPixels(grab(), image.rect()), 0);

    Click("verhulst", 1006);
    image = grab();
    EXPECT_EQ(image.pixelColor(300, 150), kFrameFill);
    EXPECT_EQ(image.pixelColor(51, 21), kFrameFill);
    EXPECT_EQ(image.pixelColor(648, 268), kFrameFill);
    EXPECT_EQ(RedPixels(image, image.rect()), 0);
    EXPECT_EQ(page->ParamEdit()->text(), QStringLiteral("1"));

    // A calculation draws the series too; it stays when the page comes back.
    PasteTable(page->Grid(), QStringLiteral("4.93\t5.33\t5.87\t6.35\t6.63\t7.15\t7.37\t7.39\t7.81\t8.35"));
    Click("verhulst", 1001);
    ASSERT_EQ(m_spy.m_from, std::vector<int>{PageIndexOf("verhulst")});
    SelectModelPage("verhulst");
    EXPECT_GT(RedPixels(grab(), kPlotFrame), 8);
}

}  // namespace
