// tab_control: the tab bar and frame of the main dialog; owns the eight pages,
// shows one at a time and puts a handed-over report on the results page.
#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "page_catalog.h"

class CDialog;
class CTab6;
class CTab7;
class QtModelPage;
class QTabBar;

class tab_control : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPageCount = ::kPageCount;

    explicit tab_control(QWidget* parent = nullptr);
    ~tab_control() override;

    // TCM_INSERTITEM: a text-only tab at `index`.
    void InsertItem(int index, const QString& title);
    // TCM_GETCURSEL / TCM_SETCURSEL (the latter without a selection-change notification).
    int GetCurSel() const;
    void SetCurSel(int index);
    QTabBar* TabBar() const { return m_tabBar; }
    // The width the tab bar may take: the part of the tab control in view
    // (a narrow window scrolls the pages, not the tabs out of sight).
    void SetTabBarRoom(int width);

    // The client rectangle less 1 left, 22 top, 3 right and 3 bottom pixels.
    QRect PageRect() const;
    // TCN_SELCHANGE: shows the selected page at the page rectangle.
    void OnSelChange();
    // WM_USER+1 from a model page: composes the results page and switches to it.
    long long OnPageResult(long long wParam, long long lParam);

    // Takes the pages (the tab control deletes them): each model page goes to
    // its own tab, the results and about pages to the tabs the page table gives them.
    void SetPages(const std::vector<QtModelPage*>& modelPages, CTab6* results, CTab7* about);
    // Page `index` 0 ... 7 (null for any other index or before SetPages).
    CDialog* GetPage(int index) const;
    // The model page at tab `index`, else null.
    QtModelPage* GetModelPage(int index) const;
    CTab6* GetResultsPage() const { return m_results; }
    CTab7* GetAboutPage() const { return m_about; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Moves the page to the page rectangle and shows it.
    void ShowPage(int index);
    QTabBar* m_tabBar;
    int m_tabBarRoom = 0;                                 // 0: the whole width
    std::array<CDialog*, kPageCount> m_pages{};           // every page, in tab order
    std::array<QtModelPage*, kPageCount> m_modelPages{};  // by tab; null where a page has no model
    CTab6* m_results = nullptr;
    CTab7* m_about = nullptr;
};
