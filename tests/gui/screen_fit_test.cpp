// Every window fits the available screen, whatever the scaling: the main
// window (whose pages scroll when it is smaller than they are), the chart
// window and the help window. The build also runs this suite with
// QT_SCALE_FACTOR 1.5 and 2, where the offscreen screen of 800 x 600 pixels
// offers only 533 x 400 and 400 x 300.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTimer>

#include "charts_window.h"
#include "compare_window.h"
#include "gra_window.h"
#include "help_window.h"
#include "main_menu.h"
#include "window_driver.h"

namespace {

class ScreenFitTest : public WindowDriver {
protected:
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static void ExpectFits(QWidget* window, const char* what) {
        EXPECT_TRUE(Available().contains(window->frameGeometry()))
            << what << ": " << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
            << Available().width() << "x" << Available().height();
    }
};

TEST_F(ScreenFitTest, EveryWindowFitsAndTheComputeButtonCanBeReached) {
    m_dlg.FitToScreen();
    QApplication::processEvents();
    ExpectFits(&m_dlg, "main window");
    EXPECT_EQ(m_dlg.size(), m_dlg.NaturalSize().boundedTo(m_dlg.size()));

    // Each model page's 计 算 button comes into view by scrolling.
    auto* scroll = m_dlg.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (int page : ModelPageIndexes()) {
        ShowTab(page);
        QPushButton* compute = Button(page, IDC_COMPUTE);
        ASSERT_NE(compute, nullptr);
        scroll->ensureWidgetVisible(compute);
        QApplication::processEvents();
        const QRect shown(compute->mapTo(&m_dlg, QPoint(0, 0)), compute->size());
        EXPECT_TRUE(m_dlg.rect().contains(shown)) << "page " << page;
    }

    SelectModelPage("gm11");
    PasteTable(Page("gm11")->Grid(), QStringLiteral("2.874\t3.278\t3.337\t3.39\t3.679"));
    Click("gm11", IDC_COMPUTE);
    ChartsWindow* charts = Results()->OpenChartsWindow();
    ASSERT_NE(charts, nullptr);
    QApplication::processEvents();
    ExpectFits(charts, "chart window");
    QTest::keyClick(charts, Qt::Key_Escape);
    EXPECT_FALSE(charts->isVisible());

    m_dlg.Menu()->HelpAction()->trigger();
    QApplication::processEvents();
    ExpectFits(m_dlg.Menu()->Help(), "help window");

    // The companion windows; their buttons can be reached by scrolling.
    CompareWindow* compare = OpenCompareWindow(Page("gm11"), {QStringLiteral("1"), QStringLiteral("2")});
    GraWindow* gra = OpenGraWindow(Results(), QStringLiteral("1\t2\n3\t4\n"));
    QApplication::processEvents();
    ExpectFits(compare, "comparison window");
    ExpectFits(gra, "relational analysis window");
    QPushButton* save = gra->ButtonByText(QStringLiteral("保存报告…"));
    ASSERT_NE(save, nullptr);
    QScrollArea* around = nullptr;
    for (QWidget* w = save; w && !around; w = w->parentWidget()) around = qobject_cast<QScrollArea*>(w);
    if (around) around->ensureWidgetVisible(save);
    QApplication::processEvents();
    EXPECT_TRUE(gra->rect().contains(QRect(save->mapTo(gra, QPoint(0, 0)), save->size())));
}

// The window comes back at the size and place it was closed with, fitted to
// the screen, at the same scale factor: a run at another scale leaves the
// size remembered at 1 alone (and the reverse).
TEST_F(ScreenFitTest, SizeAndPlaceAreRememberedPerScale) {
    const bool atOne = QGuiApplication::primaryScreen()->devicePixelRatio() == 1.0;
    const QString other = atOne ? QStringLiteral("window/main-200") : QStringLiteral("window/main");
    const QByteArray elsewhere = QByteArrayLiteral("geometry remembered at another scale");
    QSettings().setValue(other, elsewhere);
    const QSize smaller = m_dlg.minimumSize().expandedTo(QSize(360, 260)).boundedTo(Available().size());
    QTimer::singleShot(0, &m_dlg, [&] {
        m_dlg.resize(smaller);
        m_dlg.move(Available().topLeft() + QPoint(3, 4));
        QApplication::processEvents();
        m_dlg.close();
    });
    m_dlg.DoModal();
    CDMAppDlg again;
    QTimer::singleShot(0, &again, [&] { again.close(); });
    again.DoModal();
    EXPECT_EQ(again.size(), smaller);
    EXPECT_EQ(QSettings().value(other).toByteArray(), elsewhere);
    EXPECT_TRUE(QSettings().contains(again.GeometryKey()));
    EXPECT_EQ(again.GeometryKey() == QStringLiteral("window/main"), atOne);
    QSettings().remove(again.GeometryKey());
    QSettings().remove(other);
}

}  // namespace
