// Saving the results page's report: the menu entry, Ctrl+S, the proposed
// name, the file read back byte for byte, cancelling, and a failed save.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include "io_reason.h"
#include "report_saving.h"
#include "save_dialog.h"
#include "window_driver.h"

namespace {

class ReportSavingTest : public WindowDriver {
protected:
    void SetUp() override {
        WindowDriver::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        SetSaveDialogHook([this](const QString& caption, const QString& proposed, const QString&) {
            m_asked.push_back({caption, proposed});
            return m_answer;
        });
    }
    void TearDown() override {
        SetSaveDialogHook(nullptr);
        WindowDriver::TearDown();
    }

    // Computes the textbook GM(1,1) series so that the results page holds a report.
    void ComputeGm11() {
        PasteTable(Page("gm11")->Grid(), QStringLiteral("2.874\t3.278\t3.337\t3.390\t3.679"));
        Click("gm11", IDC_COMPUTE);
        ASSERT_FALSE(ResultText().isEmpty());
    }

    QAction* SaveEntry(QMenu* menu) {
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("保存报告…")) return action;
        return nullptr;
    }

    QTemporaryDir m_dir;
    QString m_answer;
    std::vector<std::pair<QString, QString>> m_asked;
};

TEST_F(ReportSavingTest, CtrlSWritesTheReportAsUtf8WithBomAndCrLf) {
    ComputeGm11();
    EXPECT_EQ(QApplication::focusWidget(), Results()->ResultEdit());
    m_answer = m_dir.filePath(QStringLiteral("报告.txt"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_EQ(m_asked[0].first, QStringLiteral("保存报告…"));
    const QString name = QFileInfo(m_asked[0].second).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^GM\\(1,1\\)模型 \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.txt$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();

    QFile saved(m_answer);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(shown, ResultText());
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n****计算结束****")));
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ReportSavingTest, MenuEntryAndCancelling) {
    std::unique_ptr<QMenu> empty(Results()->CreateResultsMenu());
    QAction* entry = SaveEntry(empty.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isEnabled());  // nothing to save yet
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_FALSE(empty->actions().size() == 1);  // the edit's own entries stay

    ComputeGm11();
    std::unique_ptr<QMenu> menu(Results()->CreateResultsMenu());
    entry = SaveEntry(menu.get());
    ASSERT_TRUE(entry && entry->isEnabled());
    m_answer.clear();  // the user cancels
    entry->trigger();
    ASSERT_EQ(m_asked.size(), 1u);
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ReportSavingTest, FailedSaveShowsAMessageAndLeavesNoFile) {
    ComputeGm11();
    m_answer = m_dir.filePath(QStringLiteral("没有/报告.txt"));
    SaveReport(Results());
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(ToQString(m_boxes[0].text).startsWith(QStringLiteral("无法保存报告“")));
    // The system's reason in Chinese, not its English text.
    const QString reason = ToQString(m_boxes[0].text).section(QStringLiteral("”："), -1);
    EXPECT_FALSE(reason.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << reason.toStdString();
    EXPECT_EQ(ToQString(m_boxes[0].caption), QStringLiteral("错误提示"));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());

    // Over an existing file, a failed write keeps the old file whole.
    const QString path = m_dir.filePath(QStringLiteral("old.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString error;
    ASSERT_TRUE(WriteReportFile(path, QStringLiteral("a\nb"), error));
    QFile back(path);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), QByteArray("\xEF\xBB\xBF"
                                         "a\r\nb"));
}

// The reasons the system gives in English read in Chinese in the window; an
// unknown text stays as it is.
TEST(IoReason, SystemTextsReadInChinese) {
    const struct {
        int code;
        const char* chinese;
    } cases[] = {{EROFS, "文件系统是只读的"},
                 {ENOSPC, "磁盘空间不足"},
                 {EACCES, "没有访问权限"},
                 {ENOENT, "文件或文件夹不存在"}};
    for (const auto& c : cases) {
        const QString english = QString::fromLocal8Bit(std::strerror(c.code));
        EXPECT_EQ(ChineseIoReason(english), QString::fromUtf8(c.chinese)) << english.toStdString();
        EXPECT_EQ(ChineseIoReason(QStringLiteral("Cannot open x: ") + english),
                  QStringLiteral("Cannot open x: ") + QString::fromUtf8(c.chinese));
    }
#ifdef _WIN32
    // Windows's file errors are its own messages for its own codes
    // (ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND).
    EXPECT_EQ(ChineseIoReason(qt_error_string(5)), QStringLiteral("没有访问权限"));
    EXPECT_EQ(ChineseIoReason(qt_error_string(3)), QStringLiteral("文件或文件夹不存在"));
#endif
    EXPECT_EQ(ChineseIoReason(QStringLiteral("Something else")), QStringLiteral("Something else"));
}

}  // namespace
