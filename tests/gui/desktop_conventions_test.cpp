// The window behaves like a desktop program: an ordinary top-level window,
// Qt's standard texts in Chinese, message boxes wide enough for whole lines,
// group box frames around the superiority grids, and a clear word without a display.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <memory>

#include "display_check.h"
#include "gm1n_texts.h"
#include "model_messages.h"
#include "qt_string.h"
#include "standard_texts.h"
#include "window_driver.h"

namespace {

TEST_F(ShellTest, MainWindowIsAnOrdinaryResizableTopLevelWindow) {
    EXPECT_EQ(m_dlg.windowType(), Qt::Window);
    const Qt::WindowFlags flags = m_dlg.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(m_dlg.minimumSize(), m_dlg.maximumSize());
    EXPECT_FALSE(m_dlg.windowIcon().isNull());
    ASSERT_NE(m_dlg.windowHandle(), nullptr);
    EXPECT_EQ(m_dlg.windowHandle()->transientParent(), nullptr);
    EXPECT_EQ(m_dlg.windowHandle()->type(), Qt::Window);
    // Running it does not make it modal.
    bool modal = true;
    QTimer::singleShot(0, &m_dlg, [&] {
        modal = m_dlg.isModal() || m_dlg.windowModality() != Qt::NonModal ||
                m_dlg.windowHandle()->modality() != Qt::NonModal || QApplication::activeModalWidget() != nullptr;
        m_dlg.close();
    });
    m_dlg.DoModal();
    EXPECT_FALSE(modal);
    EXPECT_FALSE(m_dlg.isVisible());
}

TEST(StandardTexts, ButtonsAndEditMenusReadChineseUnderTheCLocale) {
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    std::unique_ptr<QTranslator> translator(InstallChineseStandardTexts(qApp));
    QLocale::setDefault(before);
    ASSERT_NE(translator, nullptr) << "qtbase_zh_CN.qm not found";
    auto question = BuildMessageBox(nullptr, CString(L"q"), CString(kInfoCaption), kQuestionFlags);
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
    auto warning = BuildMessageBox(nullptr, CString(L"w"), CString(kErrorCaption), kErrorFlags);
    EXPECT_EQ(warning->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) texts << action->text();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("复制")))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("全选")));
    QCoreApplication::removeTranslator(translator.get());
}

TEST(MessageBoxLayout, EveryLineOfTheLongestMessagesShowsOnOneLine) {
    for (const wchar_t* text : {gm1n::kExtraColumn, gm1n::kTooFewColumns, gm1n::kTooFewRows, kZeroA}) {
        auto box = BuildMessageBox(nullptr, CString(text), CString(kErrorCaption), kErrorFlags);
        box->show();
        QApplication::processEvents();
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        QString body = QString::fromWCharArray(text);
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QFontMetrics metrics(label->font());
        for (const QString& line : body.split(QLatin1Char('\n')))
            EXPECT_GE(label->contentsRect().width(), metrics.horizontalAdvance(line)) << line.toStdString();
        // No wrapped line: the label is as tall as its own lines.
        EXPECT_LE(label->height(), metrics.lineSpacing() * (body.count(QLatin1Char('\n')) + 1) + 4);
        box->hide();
    }
}

TEST_F(ShellTest, SuperiorityGroupBoxFramesSurroundTheirGrids) {
    Tabs().TabBar()->setCurrentIndex(PageIndexOf("superiority"));
    QApplication::processEvents();
    const auto boxes = Page("superiority")->findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 2);
    const QRect grids[2] = {Page("superiority")->Grid().geometry(), Page("superiority")->Grid2()->geometry()};
    EXPECT_EQ(grids[0], QRect(15, 20, 675, 170));
    EXPECT_EQ(grids[1], QRect(15, 220, 675, 170));
    for (int i = 0; i < 2; ++i) {
        QGroupBox* box = boxes[i];
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame = box->style()
                                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box)
                                .translated(box->pos());
        const QRect label = box->style()
                                ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box)
                                .translated(box->pos());
        // Inside the frame lines, clear of the title, within the page.
        EXPECT_TRUE(frame.adjusted(2, 2, -2, -2).contains(grids[i])) << i;
        EXPECT_FALSE(label.intersects(grids[i])) << i;
        EXPECT_TRUE(Page("superiority")->rect().contains(box->geometry())) << i;
    }
    EXPECT_FALSE(boxes[0]->geometry().intersects(boxes[1]->geometry()));
}

TEST(DisplayCheck, WithoutAnyDisplayOneLineSaysWhatIsMissing) {
    const std::string line = MissingDisplayMessage(nullptr, nullptr, "", false);
#if defined(_WIN32) || defined(__APPLE__)
    EXPECT_TRUE(line.empty());
#else
    EXPECT_NE(line.find("DISPLAY"), std::string::npos);
    EXPECT_NE(line.find("WAYLAND_DISPLAY"), std::string::npos);
    EXPECT_NE(line.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
    EXPECT_EQ(line.find('\n'), std::string::npos);
#endif
    EXPECT_TRUE(MissingDisplayMessage("offscreen", nullptr, nullptr, false).empty());
    EXPECT_TRUE(MissingDisplayMessage(nullptr, ":0", nullptr, false).empty());
    EXPECT_TRUE(MissingDisplayMessage(nullptr, nullptr, "wayland-0", false).empty());
    EXPECT_TRUE(MissingDisplayMessage(nullptr, nullptr, nullptr, true).empty());
}

// DISPLAY naming a server that does not answer: one line instead of Qt's abort.
TEST(DisplayCheck, DisplayWithoutAServerGivesOneLine) {
    const DisplayProbe none = [](const char*) { return false; };
    const DisplayProbe there = [](const char*) { return true; };
    const std::string line = MissingDisplayMessage(nullptr, ":99", nullptr, false, none);
#if defined(_WIN32) || defined(__APPLE__)
    EXPECT_TRUE(line.empty());
#else
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_NE(line.find("cannot connect to the display \":99\""), std::string::npos);
    EXPECT_TRUE(MissingDisplayMessage(nullptr, ":0", nullptr, false, there).empty());
    // A named platform or a Wayland display decides without the probe.
    EXPECT_TRUE(MissingDisplayMessage("offscreen", ":99", nullptr, false, none).empty());
    EXPECT_TRUE(MissingDisplayMessage(nullptr, ":99", "wayland-0", false, none).empty());
    EXPECT_FALSE(XDisplayAnswers(":4711"));
#endif
}

}  // namespace
