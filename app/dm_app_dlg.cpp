// CDMAppDlg: the main window, its menu bar, tabs and pages.
#include "dm_app_dlg.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>

#include "companion_list.h"
#include "ctab0.h"
#include "ctab1.h"
#include "ctab2.h"
#include "ctab3.h"
#include "ctab4.h"
#include "ctab5.h"
#include "ctab6.h"
#include "ctab7.h"
#include "dialog_templates.h"
#include "main_menu.h"
#include "page_catalog.h"
#include "quorvant_version.h"
#include "ui_language.h"
#include "ui_text.h"
#include "window_fit.h"

namespace {
constexpr wchar_t kQuorvantCaption[] = L"Quorvant V" QV_VERSION_WIDE;

QIcon LoadAppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/res/icons/quorvant-%1.png").arg(size), QSize(size, size));
    return icon;
}

// Holds the tab control at its template place; it grows with the window.
class PageArea : public QWidget {
public:
    PageArea(QWidget* tab, const QMargins& margins) : m_tab(tab), m_margins(margins) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        m_tab->setGeometry(rect().marginsRemoved(m_margins));
    }

private:
    QWidget* m_tab;
    QMargins m_margins;
};
}  // namespace

// An ordinary top-level window (type normal, no transient parent), so that
// window managers list it on the taskbar and in Alt+Tab: caption, system
// menu, minimise, maximise and close boxes.
CDMAppDlg::CDMAppDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_hIcon(LoadAppIcon()),
      m_menuBar(new QMenuBar(this)),
      m_scroll(new QScrollArea(this)),
      m_content(nullptr),
      m_tab(new tab_control) {
    setWindowTitle(QString::fromWCharArray(kQuorvantCaption));
    MakeWhite(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    KeepWindowOnScreen(this);
}

CDMAppDlg::~CDMAppDlg() = default;

bool CDMAppDlg::OnInitDialog() {
    if (m_initialised) return true;
    m_initialised = true;
    const DlgTemplate& tmpl = *FindDialogTemplate(102);
    QFont dialogFont = font();
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    setWindowIcon(m_hIcon);
    const QSize pagesSize = DluToPixels(0, 0, tmpl.w, tmpl.h, tmpl.fontPt).size();
    const DlgControl& tabs = tmpl.controls[0];
    const QRect tabRect = DluToPixels(tabs.x, tabs.y, tabs.w, tabs.h, tmpl.fontPt);
    m_tabMargins = QMargins(tabRect.left(), tabRect.top(), pagesSize.width() - tabRect.right() - 1,
                            pagesSize.height() - tabRect.bottom() - 1);
    m_content = new PageArea(m_tab, m_tabMargins);
    m_content->setMinimumSize(pagesSize);
    m_tab->setParent(m_content);
    m_tab->setGeometry(tabRect);
    m_scroll->setWidget(m_content);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);
    m_content->setAutoFillBackground(false);

    for (const PageEntry& page : Pages()) m_tab->InsertItem(page.index, QString::fromWCharArray(page.title));
    // The tab titles are the page table's, in the window's language.
    const auto retitle = [this] {
        for (const PageEntry& page : Pages()) m_tab->TabBar()->setTabText(page.index, CatalogueText(page.title));
    };
    retitle();
    OnUiLanguageChanged(this, retitle);

    // Each page takes its tab from its row of the page table.
    const std::vector<QtModelPage*> modelPages = {new CTab0, new CTab1, new CTab2, new CTab3, new CTab4, new CTab5};
    m_tab->SetPages(modelPages, new CTab6, new CTab7);
    for (const PageEntry& page : Pages()) {
        m_tab->GetPage(page.index)->Create(m_tab);
        // At the window's natural size each page shows its template rectangles.
        m_tab->GetPage(page.index)->SetLayoutBase(m_tab->PageRect().size());
        m_tab->GetPage(page.index)->hide();
    }
    // The window opens on the first tab.
    const int first = Pages().front().index;
    m_tab->SetCurSel(first);
    m_tab->GetPage(first)->setGeometry(m_tab->PageRect());
    m_tab->GetPage(first)->show();

    RegisterCompanionWindows();
    m_menu = new MainMenu(this, m_menuBar);
    // The window grows by the menu bar; the pages keep their size.
    const int menuHeight = m_menuBar->sizeHint().height();
    m_naturalSize = QSize(pagesSize.width(), pagesSize.height() + menuHeight);
    setMinimumSize(qMin(pagesSize.width(), 320), menuHeight + qMin(pagesSize.height(), 200));
    resize(m_naturalSize);
    FitToScreen();
    return true;
}

void CDMAppDlg::FitToScreen() { FitWindowToScreen(this); }

QString MainGeometryKey(double scale) {
    // Scale 1 keeps the key of the versions that had one size for all scales.
    const int percent = qRound(scale * 100);
    return percent == 100 ? QStringLiteral("window/main") : QStringLiteral("window/main-%1").arg(percent);
}

QString CDMAppDlg::GeometryKey() const {
    const QScreen* here = screen() ? screen() : QGuiApplication::primaryScreen();
    return MainGeometryKey(here ? here->devicePixelRatio() : 1.0);
}

int CDMAppDlg::DoModal() {
    OnInitDialog();
    // The window's own event loop, without making it modal: it runs until
    // the close box (or the system menu) ends the dialog.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    if (!restoreGeometry(QSettings().value(GeometryKey()).toByteArray())) {
        if (const QScreen* here = QGuiApplication::primaryScreen())
            move(here->availableGeometry().center() - rect().center());
    }
    FitToScreen();
    show();
    if (isVisible()) loop.exec();
    return result();
}

void CDMAppDlg::OnClose() {
    QSettings().setValue(GeometryKey(), saveGeometry());
    QDialog::done(QDialog::Rejected);
}

void CDMAppDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int menuHeight = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_scroll->setGeometry(0, menuHeight, width(), height() - menuHeight);
}

bool CDMAppDlg::eventFilter(QObject* watched, QEvent* event) {
    // The tabs stay in view when the pages scroll sideways.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        m_tab->SetTabBarRoom(m_scroll->viewport()->width() - m_tabMargins.left());
    return QDialog::eventFilter(watched, event);
}

void CDMAppDlg::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDMAppDlg::closeEvent(QCloseEvent* event) {
    OnClose();
    event->accept();
}
