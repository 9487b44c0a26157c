// The F1 help page describes the window as it is: every model of the
// registry with its command-line name, every command of the menus and of the table exports, the
// comparison's models, and the ways of the grids, windows and pictures.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include "charts_window.h"
#include "help_window.h"
#include "main_menu.h"
#include "model_compare.h"
#include "model_list.h"
#include "window_driver.h"

namespace {

// A menu entry's words as the page writes them: without its "(&X)" key,
// "&" and the trailing "…".
QString Words(QString text) {
    static const QRegularExpression key(QStringLiteral("\\(&.\\)|&|…|\\t.*$"));
    return text.remove(key).trimmed();
}

}  // namespace

TEST_F(WindowDriver, TheHelpPageDescribesTheModelsMenusAndWindowsAsTheyAre) {
    m_dlg.Menu()->HelpAction()->trigger();
    QApplication::processEvents();
    ASSERT_NE(m_dlg.Menu()->Help(), nullptr);
    const QString help = m_dlg.Menu()->Help()->Browser()->toPlainText();
    EXPECT_FALSE(help.contains(QStringLiteral("<!--")));
    for (const ModelEntry* row : AllModels()) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(row->cliName))) << row->cliName;
        EXPECT_TRUE(help.contains(QString::fromWCharArray(row->title))) << row->cliName;
    }
    for (const auto& [name, title] : ComparableModels())
        EXPECT_TRUE(help.contains(QString::fromStdWString(title))) << name;
    for (QAction* menu : m_dlg.MenuBar()->actions()) {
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
    // What the grids, the windows and the pictures do now.
    for (const char* topic :
         {"Delete 或 Backspace 清除选中的单元格；Ctrl+D（清除内容）", "粘贴为一行", "读入第2列 产量 的 5 个数值",
          "在页面上任何地方按 Ctrl+Z", "按屏幕缩放比例分别记住", "随之变大，按钮留在右下角",
          "关闭图表与检验、模型比较、关联分析窗口", "PDF", "数据的数量级超出可计算的范围", "双击或按“显示全图”", "色标",
          "论文插图", "宽 15 厘米，PNG 300 dpi", "图片大小"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(topic))) << topic;
}
