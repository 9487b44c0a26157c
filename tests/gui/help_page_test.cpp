// The F1 help page describes the window as it is, in each language: every
// model of the registry with its command-line name, every command of the menus
// and of the table exports, the comparison's models, and the ways of the
// grids, windows and pictures; an open help window follows a change of language.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>

#include "charts_window.h"
#include "help_window.h"
#include "main_menu.h"
#include "model_compare.h"
#include "model_list.h"
#include "ui_language.h"
#include "window_driver.h"

namespace {

// A menu entry's words as the page writes them: without its "(&X)" key,
// "&" and the trailing "…".
QString Words(QString text) {
    static const QRegularExpression key(QStringLiteral("\\(&.\\)|&|…|\\t.*$"));
    return text.remove(key).trimmed();
}

// The page's models, the menus' commands and the windows' 导出表格 entries, in
// the words the window shows in its language.
void ExpectDescribesTheWindow(const QString& help, QMenuBar* bar) {
    EXPECT_FALSE(help.contains(QStringLiteral("<!--")));
    const ScopedLanguage language(UiLanguage());
    for (const ModelEntry* row : AllModels()) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(row->cliName))) << row->cliName;
        EXPECT_TRUE(help.contains(QString::fromWCharArray(Tr(row->title)))) << row->cliName;
    }
    for (const auto& [name, title] : ComparableModels())
        EXPECT_TRUE(help.contains(QString::fromWCharArray(Tr(title.c_str())))) << name;
    for (QAction* menu : bar->actions()) {
        EXPECT_TRUE(help.contains(Words(menu->text()))) << menu->text().toStdString();
        for (QAction* entry : menu->menu()->actions()) {
            if (entry->isSeparator() || entry->text().isEmpty()) continue;
            EXPECT_TRUE(help.contains(Words(entry->text()))) << entry->text().toStdString();
        }
    }
    // The entries of the windows' 导出表格 menu (the decimals' digits aside).
    ChartsWindow charts;
    auto* exports = charts.findChild<QPushButton*>(QStringLiteral("tableExport"));
    ASSERT_TRUE(exports && exports->menu());
    EXPECT_TRUE(help.contains(exports->text()));
    for (QAction* entry : exports->menu()->actions())
        EXPECT_TRUE(help.contains(Words(entry->text()))) << entry->text().toStdString();
}

}  // namespace

TEST_F(WindowDriver, TheHelpPageDescribesTheModelsMenusAndWindowsAsTheyAre) {
    m_dlg.Menu()->HelpAction()->trigger();
    QApplication::processEvents();
    ASSERT_NE(m_dlg.Menu()->Help(), nullptr);
    const QString help = m_dlg.Menu()->Help()->Browser()->toPlainText();
    ExpectDescribesTheWindow(help, m_dlg.MenuBar());
    // What the grids, the windows and the pictures do now.
    for (const char* topic :
         {"Delete 或 Backspace 清除选中的单元格；Ctrl+D（清除内容）", "粘贴为一行", "读入第2列 产量 的 5 个数值",
          "在页面上任何地方按 Ctrl+Z", "按屏幕缩放比例分别记住", "随之变大，按钮留在右下角",
          "关闭图表与检验、模型比较、关联分析窗口", "PDF", "数据的数量级超出可计算的范围", "双击或按“显示全图”", "色标",
          "论文插图", "宽 15 厘米，PNG 300 dpi", "图片大小"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(topic))) << topic;
}

// An open help window shows the English page as soon as the window is in
// English, and the Chinese one again after the change back.
TEST_F(WindowDriver, TheHelpPageFollowsTheLanguage) {
    struct BackToChinese {
        ~BackToChinese() {
            MainMenu::ChooseLanguage(Language::Chinese);
            QSettings().clear();
        }
    } back;
    m_dlg.Menu()->HelpAction()->trigger();
    QApplication::processEvents();
    HelpWindow* window = m_dlg.Menu()->Help();
    ASSERT_NE(window, nullptr);
    const QString chinese = window->Browser()->toPlainText();
    MainMenu::ChooseLanguage(Language::English);
    const QString english = window->Browser()->toPlainText();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("User Guide - Quorvant"));
    EXPECT_TRUE(english.startsWith(QStringLiteral("Quorvant user guide"))) << english.left(80).toStdString();
    ExpectDescribesTheWindow(english, m_dlg.MenuBar());
    for (const char* topic :
         {"Delete or Backspace clears the selected cells; Ctrl+D (Clear Contents)", "Paste as a Row",
          "anywhere on a page undoes", "remembered for each scale factor", "Grey Clustering Evaluation window",
          "the data are out of the computable range", "a double-click or \"Show All\"", "colour scale",
          "15 cm wide, PNG at 300 dpi", "Picture Size", "class ratio test", "level ratio test",
          "posterior error ratio C", "small error probability P", "grey relational grade",
          "absolute / relative / synthetic degree of grey incidence"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(topic))) << topic;
    MainMenu::ChooseLanguage(Language::Chinese);
    EXPECT_EQ(window->Browser()->toPlainText(), chinese);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("使用说明 - Quorvant"));
}
