// tab_control: page switching and the routing of reports to the results page.
#include "tab_control.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "ctab6.h"
#include "ctab7.h"
#include "page_catalog.h"
#include "posted_message.h"
#include "qt_model_page.h"
#include "qt_string.h"
#include "ui_language.h"
#include "winconst.h"

namespace {
constexpr int kTabBarHeight = 22;
}  // namespace

tab_control::tab_control(QWidget* parent) : QWidget(parent), m_tabBar(new QTabBar(this)) {
    // The report shown is written again in the new language, from the inputs it was computed from.
    OnUiLanguageChanged(this, [this] {
        for (QtModelPage* page : m_modelPages)
            if (page && page->RerunInUiLanguage() && m_results) {
                const ScopedLanguage language(UiLanguage());
                m_results->SetResultText(ToQString(ComposeResult(page->PageIndex(), page->Report())));
                m_results->HandOverCharts(page->ResultSnapshot());
            }
    });
    m_tabBar->setExpanding(false);
    m_tabBar->setDrawBase(false);
    m_tabBar->setUsesScrollButtons(true);
    // Compact tabs, so that all eight titles fit the tab control's width.
    m_tabBar->setStyleSheet(QStringLiteral(
        "QTabBar::tab { padding: 2px 7px; min-height: 16px; border: 1px solid #a0a0a0; border-bottom: none;"
        " border-top-left-radius: 2px; border-top-right-radius: 2px; background: #e6e6e6; margin-right: -1px; }"
        "QTabBar::tab:selected { background: white; }"
        "QTabBar::tab:!selected { margin-top: 2px; }"));
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int) { OnSelChange(); });
}

tab_control::~tab_control() {
    for (CDialog*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

void tab_control::InsertItem(int index, const QString& title) { m_tabBar->insertTab(index, title); }

int tab_control::GetCurSel() const { return m_tabBar->currentIndex(); }

void tab_control::SetCurSel(int index) {
    const QSignalBlocker quiet(m_tabBar);
    m_tabBar->setCurrentIndex(index);
}

QRect tab_control::PageRect() const {
    const QRect client = rect();
    return QRect(QPoint(client.left() + 1, client.top() + kTabBarHeight),
                 QPoint(client.right() - 3, client.bottom() - 3));
}

void tab_control::SetPages(const std::vector<QtModelPage*>& modelPages, CTab6* results, CTab7* about) {
    m_results = results;
    m_about = about;
    for (QtModelPage* page : modelPages) {
        const auto at = static_cast<std::size_t>(page->PageIndex());
        m_modelPages[at] = page;
        m_pages[at] = page;
    }
    m_pages[static_cast<std::size_t>(ResultsPage())] = results;
    m_pages[static_cast<std::size_t>(AboutPage())] = about;
}

CDialog* tab_control::GetPage(int index) const {
    return index >= 0 && index < kPageCount ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

QtModelPage* tab_control::GetModelPage(int index) const {
    return index >= 0 && index < kPageCount ? m_modelPages[static_cast<std::size_t>(index)] : nullptr;
}

void tab_control::ShowPage(int index) {
    CDialog* page = m_pages[static_cast<std::size_t>(index)];
    if (!page) return;
    page->setGeometry(PageRect());
    page->show();
    // Pages share one rectangle; the shown page goes on top of any other.
    page->raise();
}

void tab_control::OnSelChange() {
    const int sel = GetCurSel();
    if (sel < 0 || sel >= kPageCount) return;
    for (int i = 0; i < kPageCount; ++i)
        if (CDialog* page = m_pages[static_cast<std::size_t>(i)]; i != sel && page) page->hide();
    ShowPage(sel);
}

long long tab_control::OnPageResult(long long /*wParam*/, long long lParam) {
    // Any other index only switches to the results page.
    if (lParam >= 0 && lParam < kPageCount && IsModelPage(static_cast<int>(lParam))) {
        const int from = static_cast<int>(lParam);
        for (QtModelPage* page : m_modelPages)
            if (page && page->PageIndex() != from) page->ClearReport();
        QtModelPage* source = GetModelPage(from);
        const CString report = source ? source->Report() : CString();
        if (CTab6* results = GetResultsPage()) {
            const ScopedLanguage language(UiLanguage());
            results->SetResultText(ToQString(ComposeResult(from, report)));
            // The chart window keeps this report's numbers, whatever later runs do.
            if (source) results->HandOverCharts(source->ResultSnapshot());
        }
    }
    SetCurSel(ResultsPage());
    for (const PageEntry& entry : Pages())
        if (CDialog* page = m_pages[static_cast<std::size_t>(entry.index)]; page && entry.model) page->hide();
    ShowPage(ResultsPage());
    // Focus once the page is visible: a hidden widget cannot take the focus.
    CTab6* results = GetResultsPage();
    if (results && results->ResultEdit()) results->ResultEdit()->setFocus(Qt::OtherFocusReason);
    return 0;
}

bool tab_control::event(QEvent* event) {
    if (event->type() == PostedMessageEvent::EventType()) {
        const auto* message = static_cast<PostedMessageEvent*>(event);
        if (message->Message() == WM_PAGE_RESULT) OnPageResult(message->WParam(), message->LParam());
        return true;
    }
    return QWidget::event(event);
}

void tab_control::SetTabBarRoom(int width) {
    m_tabBarRoom = width;
    const int room = m_tabBarRoom > 0 ? qMin(this->width(), m_tabBarRoom) : this->width();
    m_tabBar->setGeometry(2, 0, room - 4, kTabBarHeight);
}

void tab_control::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetTabBarRoom(m_tabBarRoom);
    // The shown page follows the window's size (the model pages keep their layout in it).
    const int sel = GetCurSel();
    if (sel >= 0 && sel < kPageCount)
        if (CDialog* page = m_pages[static_cast<std::size_t>(sel)]) page->setGeometry(PageRect());
}

void tab_control::paintEvent(QPaintEvent*) {
    // The frame around the page area, under the tab bar.
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = QRect(0, kTabBarHeight - 2, width(), height() - kTabBarHeight + 2);
    frame.tabBarSize = m_tabBar->size();
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}
