// The 语言 / Language menu: the menus, tabs and pages change language at once
// and back, the choice is remembered, the first start is Chinese, and the
// report shown is computed again in the new language from the inputs it had,
// without asking its question again; its exported tables and the paste
// notice follow the language too.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QToolButton>

#include "main_menu.h"
#include "paste_notice.h"
#include "ui_text.h"
#include "window_driver.h"

namespace {

// Every text of the menu bar's menus, their own titles included, but the
// entries that name a language in its own words.
QStringList MenuTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->data().toString().isEmpty()) continue;
        texts << action->text();
        if (action->menu()) texts << MenuTexts(action->menu()->actions());
    }
    return texts;
}

class LanguageTest : public BackInChinese<WindowDriver> {
protected:
    QStringList TopMenus() const {
        QStringList titles;
        for (QAction* action : m_dlg.MenuBar()->actions()) titles << action->text();
        return titles;
    }
    QStringList PageTexts() {
        QStringList texts;
        for (int i : ModelPageIndexes()) {
            for (auto* button : Page(i)->findChildren<QAbstractButton*>()) texts << button->text();
            for (auto* label : Page(i)->findChildren<QLabel*>()) texts << label->text();
            for (auto* group : Page(i)->findChildren<QGroupBox*>()) texts << group->title();
        }
        return texts;
    }
    QString Expected(const char* run) {
        QString text;
        EXPECT_TRUE(ReadGoldenFile(ReferenceRunDir(run), QStringLiteral("expected.out"), &text)) << run;
        return text;
    }
};

TEST_F(LanguageTest, FirstStartIsChineseAndTheChoiceIsRemembered) {
    EXPECT_EQ(MainMenu::SavedLanguage(), Language::Chinese);
    EXPECT_EQ(UiLanguage(), Language::Chinese);
    MainMenu::ChooseLanguage(Language::English);
    EXPECT_EQ(QSettings().value(QStringLiteral("window/language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(MainMenu::SavedLanguage(), Language::English);
}

TEST_F(LanguageTest, MenusTabsAndPagesChangeAtOnceAndBack) {
    const QStringList chineseMenus = TopMenus(), chinesePages = PageTexts(),
                      chineseAll = MenuTexts(m_dlg.MenuBar()->actions());
    EXPECT_TRUE(chineseMenus.contains(QStringLiteral("语言(&L)")));
    MainMenu::ChooseLanguage(Language::English);
    EXPECT_EQ(TopMenus(), (QStringList{"&File", "&Edit", "&Tools", "&Language", "&Help"}));
    for (const QString& text : MenuTexts(m_dlg.MenuBar()->actions()))
        EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    for (const QString& text : PageTexts()) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    for (int i = 0; i < Tabs().TabBar()->count(); ++i)
        EXPECT_FALSE(HasChinese(Tabs().TabBar()->tabText(i))) << Tabs().TabBar()->tabText(i).toStdString();
    EXPECT_EQ(Tabs().TabBar()->tabText(PageIndexOf("gm11")), QStringLiteral("GM(1,1)"));
    EXPECT_EQ(Button("gm11", IDC_COMPUTE)->text(), QStringLiteral("&Run"));
    const QLabel* about = Tabs().GetPage(AboutPage())->findChild<QLabel*>();
    ASSERT_NE(about, nullptr);
    const QImage englishAbout = about->pixmap().toImage();
    EXPECT_EQ(englishAbout, QImage(QStringLiteral(":/res/about_en.bmp")).convertToFormat(englishAbout.format()));

    MainMenu::ChooseLanguage(Language::Chinese);
    EXPECT_EQ(TopMenus(), chineseMenus);
    EXPECT_EQ(PageTexts(), chinesePages);
    EXPECT_EQ(MenuTexts(m_dlg.MenuBar()->actions()), chineseAll);
    EXPECT_EQ(Tabs().TabBar()->tabText(PageIndexOf("gm11")), QStringLiteral("GM(1,1)模型"));
    EXPECT_NE(about->pixmap().toImage(), englishAbout);
}

TEST_F(LanguageTest, TheShownReportIsComputedAgainFromItsInputsWithoutAskingAgain) {
    // The superiority run whose question was answered Yes, and a plain GM(1,1) run.
    for (const auto& [zh, en] : {std::pair{"superiority-unequal-fill", "superiority-en-unequal-fill"},
                                 std::pair{"gm11-textbook", "gm11-en-textbook"}}) {
        SCOPED_TRACE(zh);
        const std::filesystem::path dir = ReferenceRunDir(zh);
        const ReferenceArgs args = ReadReferenceArgs(dir);
        const int page = PageIndexOf(args.model);
        QString table, child;
        ASSERT_TRUE(ReadGoldenFile(dir, QString::fromStdString(args.files[0]), &table));
        if (args.files.size() > 1) {
            ASSERT_TRUE(ReadGoldenFile(dir, QString::fromStdString(args.files[1]), &child));
        }
        ShowTab(page);
        PasteTable(Page(page)->Grid(), table);
        if (Page(page)->Grid2()) PasteTable(*Page(page)->Grid2(), child);
        if (CEdit* edit = Page(page)->ParamEdit())
            edit->setText(args.paramGiven ? QString::fromStdString(args.param) : DefaultParamText(page));
        m_answerQuestion = [] { return IDYES; };
        m_boxes.clear();
        m_spy.m_from.clear();
        // A Yes fills the grid and stops the page: the user presses again.
        for (int press = 0; press < 2 && m_spy.m_from.empty(); ++press)
            Click(page, args.detailed ? IDC_DETAILED : IDC_COMPUTE);
        ASSERT_EQ(ResultText(), Expected(zh));
        const std::size_t asked = m_boxes.size();

        // What the grid holds now is not what the report was computed from.
        ShowTab(page);
        PasteTable(Page(page)->Grid(), QStringLiteral("9\t8\t7\t6\t5"));
        MainMenu::ChooseLanguage(Language::English);
        EXPECT_EQ(ResultText(), Expected(en));
        MainMenu::ChooseLanguage(Language::Chinese);
        EXPECT_EQ(ResultText(), Expected(zh));
        EXPECT_EQ(m_boxes.size(), asked) << "a question was asked again";
    }
}

// The results page exports the last report's tables in the window's
// language, and in Chinese again after a change back.
TEST_F(LanguageTest, TheResultsPageExportsItsTablesInTheWindowsLanguage) {
    const auto copied = [this] {
        QMenu* menu = Results()->CreateResultsMenu();
        QString html;
        for (QAction* action : menu->actions())
            if (action->text() == UiText("导出表格") && action->menu()) {
                QApplication::clipboard()->clear();
                action->menu()->actions().front()->trigger();  // 复制为三线表
                html = QApplication::clipboard()->mimeData()->html();
            }
        delete menu;
        return html;
    };
    MainMenu::ChooseLanguage(Language::English);
    SelectModelPage("gm11");
    PasteTable(Page("gm11")->Grid(), QStringLiteral("2.874\t3.278\t3.337\t3.390\t3.679"));
    Click("gm11", IDC_COMPUTE);
    const QString english = copied();
    EXPECT_TRUE(english.contains(QStringLiteral(">Table 1 Error check of the GM(1,1) model</p>")))
        << english.toStdString();
    EXPECT_FALSE(HasChinese(english));
    MainMenu::ChooseLanguage(Language::Chinese);
    EXPECT_TRUE(copied().contains(QStringLiteral(">表 1 GM(1,1) 模型误差检验</p>")));
}

// The grid's menu is built in the language of the moment it opens; the paste
// notice's close button follows a change while it exists.
TEST_F(LanguageTest, TheGridMenuAndPasteNoticeFollowTheLanguage) {
    grid_control& grid = Page("gm11")->Grid();
    auto menu = [&grid] {
        QStringList texts;
        for (QAction* a : grid.PrepareContextMenu(0, 0, CUGCtrl::AreaCells)->actions()) texts << a->text();
        return texts;
    };
    QApplication::clipboard()->setText(QStringLiteral("值\n2.874\n3.278\n3.337"));
    grid.GotoCell(0, 0);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(grid.Notice(), nullptr);
    const QToolButton* close = grid.Notice()->findChild<QToolButton*>();
    ASSERT_NE(close, nullptr);
    const QStringList chinese = menu();
    ASSERT_TRUE(chinese.contains(QStringLiteral("粘贴为一行")));
    MainMenu::ChooseLanguage(Language::English);
    const QStringList english = menu();
    ASSERT_EQ(english.size(), chinese.size());
    EXPECT_TRUE(english.front().startsWith(QStringLiteral("Clear Contents"))) << english.front().toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("Paste as a Row")));
    for (const QString& text : english) EXPECT_FALSE(HasChinese(text)) << text.toStdString();
    EXPECT_EQ(close->toolTip(), QStringLiteral("Close"));
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(grid.Notice()->Text().contains(QStringLiteral(">Paste as a Row</a>")))
        << grid.Notice()->Text().toStdString();
    EXPECT_TRUE(grid.Notice()->Text().startsWith(QStringLiteral("Of the 4 values pasted, 3 lie outside the table")))
        << grid.Notice()->Text().toStdString();
    EXPECT_FALSE(HasChinese(grid.Notice()->Text().section(QStringLiteral("&nbsp;"), 0, 0)));
    MainMenu::ChooseLanguage(Language::Chinese);
    EXPECT_EQ(menu(), chinese);
    EXPECT_EQ(close->toolTip(), QStringLiteral("关闭"));
}

}  // namespace
