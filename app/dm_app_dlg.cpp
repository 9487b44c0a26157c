// CDMAppDlg: the main window, its tabs and pages.
#include "dm_app_dlg.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

#include "ctab0.h"
#include "ctab1.h"
#include "ctab2.h"
#include "ctab3.h"
#include "ctab4.h"
#include "ctab5.h"
#include "ctab6.h"
#include "ctab7.h"
#include "dialog_templates.h"
#include "page_catalog.h"
#include "quorvant_version.h"

namespace {
constexpr wchar_t kQuorvantCaption[] = L"Quorvant V" QV_VERSION_WIDE;

QIcon LoadAppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/res/icons/quorvant-%1.png").arg(size), QSize(size, size));
    return icon;
}
}  // namespace

// An ordinary top-level window (type normal, no transient parent), so that
// window managers list it on the taskbar and in Alt+Tab: caption, system
// menu, minimise and close boxes, fixed size, no maximise box.
CDMAppDlg::CDMAppDlg(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_hIcon(LoadAppIcon()),
      m_tab(new tab_control(this)) {
    setWindowTitle(QString::fromWCharArray(kQuorvantCaption));
    MakeWhite(this);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
}

CDMAppDlg::~CDMAppDlg() = default;

bool CDMAppDlg::OnInitDialog() {
    if (m_initialised) return true;
    m_initialised = true;
    const DlgTemplate& tmpl = *FindDialogTemplate(102);
    QFont dialogFont = font();
    dialogFont.setPixelSize(12);
    setFont(dialogFont);
    setFixedSize(DluToPixels(0, 0, tmpl.w, tmpl.h, tmpl.fontPt).size());
    setWindowIcon(m_hIcon);
    const DlgControl& tabs = tmpl.controls[0];
    m_tab->setGeometry(DluToPixels(tabs.x, tabs.y, tabs.w, tabs.h, tmpl.fontPt));

    for (int i = 0; i < tab_control::kPageCount; ++i) m_tab->InsertItem(i, QString::fromWCharArray(PageTitle(i)));

    CDialog* pages[tab_control::kPageCount] = {new CTab0, new CTab1, new CTab2, new CTab3,
                                               new CTab4, new CTab5, new CTab6, new CTab7};
    for (int i = 0; i < tab_control::kPageCount; ++i) {
        m_tab->m_pages[static_cast<std::size_t>(i)] = pages[static_cast<std::size_t>(i)];
        pages[i]->Create(m_tab);
        pages[i]->hide();
    }
    m_tab->SetCurSel(0);
    m_tab->m_pages[0]->setGeometry(m_tab->PageRect());
    m_tab->m_pages[0]->show();
    return true;
}

int CDMAppDlg::DoModal() {
    OnInitDialog();
    // The window's own event loop, without making it modal: it runs until
    // the close box (or the system menu) ends the dialog.
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    show();
    if (isVisible()) loop.exec();
    return result();
}

void CDMAppDlg::OnClose() { QDialog::done(QDialog::Rejected); }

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
