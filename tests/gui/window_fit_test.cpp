// The windows on any screen: the fit with the window manager's frame on the
// screens people have, the pages growing with the main window, and the
// companion windows' Esc and mouse wheel.
#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QWheelEvent>

#include "compare_window.h"
#include "dialog_templates.h"
#include "gra_window.h"
#include "window_driver.h"
#include "window_fit.h"

namespace {

class WindowFitTest : public WindowDriver {
protected:
    // Every direct child of the page with its rectangle.
    static std::vector<std::pair<QWidget*, QRect>> Controls(QWidget* page) {
        std::vector<std::pair<QWidget*, QRect>> controls;
        for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isHidden()) controls.emplace_back(child, child->geometry());
        return controls;
    }
    void ResizeWindow(const QSize& size) {
        m_dlg.resize(size);
        QApplication::processEvents();
    }
    static void Wheel(QWidget* target, int steps) {
        const QPoint at = target->rect().center();
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        QApplication::processEvents();
    }
};

// The main window at its natural size and a restored 1000 x 700 (or any
// other), and a companion window, on each screen and scaling, with a frame
// like a window manager's: the frame stays inside the screen, and a window
// that fits keeps its size.
TEST(WindowFit, EveryWindowFitsTheScreensPeopleHave) {
    const QSize screens[] = {{1280, 800}, {1366, 768}, {1920, 1080}};
    const double scales[] = {1, 1.25, 1.5, 2};
    const QSize windows[] = {{722, 488}, {1000, 700}, {1180, 700}};
    for (const QSize& screen : screens) {
        for (const double scale : scales) {
            // A task bar of 40 pixels at the bottom; the frame drawn in pixels.
            const QRect available(0, 0, qFloor(screen.width() / scale), qFloor((screen.height() - 40) / scale));
            const int border = qCeil(4 / scale), title = qCeil(26 / scale);
            const QMargins frame(border, title, border, border);
            for (const QSize& window : windows) {
                for (const QPoint at : {QPoint(0, 0), QPoint(300, 200), QPoint(-50, -20)}) {
                    const QRect fitted = FitIntoArea(available, frame, QRect(at, window), QSize(320, 225));
                    const QString what = QStringLiteral("%1x%2 at %3: %4x%5")
                                             .arg(screen.width())
                                             .arg(screen.height())
                                             .arg(scale)
                                             .arg(window.width())
                                             .arg(window.height());
                    EXPECT_TRUE(available.contains(fitted.marginsAdded(frame))) << what.toStdString();
                    const bool fits = window.width() + frame.left() + frame.right() <= available.width() &&
                                      window.height() + frame.top() + frame.bottom() <= available.height();
                    if (fits) EXPECT_EQ(fitted.size(), window) << what.toStdString();
                    else EXPECT_LT(fitted.width() * fitted.height(), window.width() * window.height());
                }
            }
        }
    }
}

// At the natural size every control of a model page is where its template
// and page put it; a larger window gives the extra room to the grids (two
// grids half each, their group boxes with them), the controls below follow
// the bottom edge and the buttons the bottom right corner; back at the
// natural size nothing has moved.
TEST_F(WindowFitTest, PagesGrowWithTheWindowAnchoredAtTheirEdges) {
    constexpr int kWider = 300, kTaller = 200;
    for (int index : ModelPageIndexes()) {
        ShowTab(index);
        ResizeWindow(m_dlg.NaturalSize());
        QtModelPage* page = Page(index);
        const DlgTemplate& tmpl = *FindDialogTemplate(FindPage(index)->dialogId);
        for (int i = 0; i < tmpl.count; ++i) {
            const DlgControl& c = tmpl.controls[i];
            if (c.id == -1 || c.kind == ControlKind::GroupBox) continue;
            EXPECT_EQ(page->GetDlgItem(c.id)->geometry(), DluToPixels(c.x, c.y, c.w, c.h, tmpl.fontPt))
                << "page " << index << " control " << c.id;
        }
        const auto natural = Controls(page);
        const QSize pageSize = page->size();
        ResizeWindow(m_dlg.NaturalSize() + QSize(kWider, kTaller));
        ASSERT_EQ(page->size(), pageSize + QSize(kWider, kTaller)) << "page " << index;

        grid_control* grids[] = {&page->Grid(), page->Grid2()};
        const int gridCount = grids[1] ? 2 : 1;
        int gridsBottom = 0;
        for (const auto& [control, was] : natural) gridsBottom = qMax(gridsBottom, was.bottom());
        int grown = 0;
        for (int g = 0; g < gridCount; ++g) {
            const auto it = std::find_if(natural.begin(), natural.end(), [&](auto& n) { return n.first == grids[g]; });
            ASSERT_NE(it, natural.end());
            EXPECT_EQ(grids[g]->width(), it->second.width() + kWider) << "page " << index;
            EXPECT_EQ(grids[g]->y(), it->second.y() + grown) << "page " << index;
            grown += grids[g]->height() - it->second.height();
        }
        // The Verhulst page's one row under its plot only widens.
        EXPECT_EQ(grown, index == PageOf("verhulst")->index ? 0 : kTaller) << "page " << index;
        const QRect lastGrid = grids[gridCount - 1]->geometry();
        for (const auto& [control, was] : natural) {
            const QRect now = control->geometry();
            if (qobject_cast<grid_control*>(control) || qobject_cast<QGroupBox*>(control)) continue;
            if (qobject_cast<QPushButton*>(control)) {
                EXPECT_EQ(now, was.translated(kWider, kTaller)) << "page " << index << " button";
            } else {
                EXPECT_EQ(now, was.translated(0, kTaller)) << "page " << index << " control below the grid";
            }
            EXPECT_GT(now.top(), lastGrid.bottom()) << "page " << index;
        }
        ResizeWindow(m_dlg.NaturalSize());
        for (const auto& [control, was] : natural) EXPECT_EQ(control->geometry(), was) << "page " << index;
    }
    // The results page's report takes the whole page.
    ShowTab(ResultsPage());
    ResizeWindow(m_dlg.NaturalSize() + QSize(kWider, kTaller));
    EXPECT_EQ(Results()->ResultEdit()->geometry(), Results()->rect());
    EXPECT_EQ(Results()->size(), Tabs().PageRect().size());
}

// A window narrower than the pages scrolls them sideways, but the tab bar
// keeps to the part in view, so that every tab can be reached.
TEST_F(WindowFitTest, TheTabsStayInViewInANarrowWindow) {
    for (const int width : {m_dlg.minimumWidth(), 480, m_dlg.NaturalSize().width()}) {
        ResizeWindow(QSize(width, m_dlg.NaturalSize().height()));
        QTabBar* tabs = Tabs().TabBar();
        const QRect shown(tabs->mapTo(&m_dlg, QPoint(0, 0)), tabs->size());
        EXPECT_LE(shown.right(), m_dlg.width() - 1) << "window width " << width;
    }
    // At the natural size the tab bar spans the tab control, as it always did.
    EXPECT_EQ(Tabs().TabBar()->width(), Tabs().width() - 4);
}

// Esc closes the comparison and the relational analysis windows from any of
// their controls; an open cell editor takes the first Esc (its typing is
// dropped) and the next one closes the window.
TEST_F(WindowFitTest, EscClosesTheCompanionWindows) {
    CompareWindow* compare = OpenCompareWindow(Page("gm11"), {QStringLiteral("1"), QStringLiteral("2")});
    QApplication::processEvents();
    ASSERT_TRUE(compare->isVisible());
    QTest::keyClick(compare->Holdout(), Qt::Key_Escape);
    EXPECT_FALSE(compare->isVisible());

    GraWindow* gra = OpenGraWindow(Results(), QStringLiteral("1\t2\n3\t4\n"));
    QApplication::processEvents();
    ASSERT_TRUE(gra->isVisible());
    QTest::keyClick(gra->Rho(), Qt::Key_Escape);
    EXPECT_FALSE(gra->isVisible());

    gra = OpenGraWindow(Results());
    QApplication::processEvents();
    grid_control* table = gra->Table();
    table->GotoCell(1, 1);
    const QString typedOver = table->CellText(1, 1);
    QTest::keyClick(table, Qt::Key_9);
    ASSERT_NE(table->Editor(), nullptr);
    QTest::keyClick(table->Editor(), Qt::Key_Escape);
    EXPECT_TRUE(gra->isVisible());
    EXPECT_EQ(table->Editor(), nullptr);
    EXPECT_EQ(table->CellText(1, 1), typedOver);
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(gra->isVisible());
}

// The wheel over a spin box without the focus scrolls the window and leaves
// the value alone; once the box has the focus the wheel changes its value.
TEST_F(WindowFitTest, TheWheelChangesOnlyTheFocusedSpinBox) {
    const QStringList series = QStringLiteral("2.874 3.278 3.337 3.390 3.679 3.802 4.012 4.198").split(u' ');
    CompareWindow* compare = OpenCompareWindow(Page("gm11"), series);
    compare->resize(compare->width(), 260);
    QApplication::processEvents();
    auto* scroll = compare->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    GraWindow* gra = OpenGraWindow(Results());
    QApplication::processEvents();
    QAbstractSpinBox* boxes[] = {compare->Holdout(), compare->Count(), gra->Rho()};
    scroll->verticalScrollBar()->setValue(0);
    for (QAbstractSpinBox* box : boxes) {
        box->clearFocus();
        const QString before = box->text();
        Wheel(box, 1);
        EXPECT_EQ(box->text(), before) << box->window()->windowTitle().toStdString();
        EXPECT_FALSE(box->hasFocus());
    }
    EXPECT_GT(scroll->verticalScrollBar()->value(), 0);

    QSpinBox* holdout = compare->Holdout();
    gra->close();
    compare->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(compare));
    holdout->setFocus();
    const int k = holdout->value();
    ASSERT_TRUE(holdout->hasFocus());
    Wheel(holdout, -1);
    EXPECT_EQ(holdout->value(), k + 1);
}

}  // namespace
