// qv_screenshots: offscreen pictures of the main window for the documentation,
// the first page and the results page after a GM(1,1) calculation of a small
// sample series. Usage: QT_QPA_PLATFORM=offscreen qv_screenshots DIR [--all-pages]
// writes DIR/screenshot-main.png and DIR/screenshot-results.png, with
// --all-pages also DIR/page-0.png ... page-7.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabBar>

#include <cstdio>

#include "dm_app_dlg.h"
#include "page_catalog.h"
#include "qt_model_page.h"
#include "winconst.h"

namespace {

bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return window.grab().save(path, "PNG");
}

bool WriteScreenshots(const QString& dir, bool allPages) {
    QDir().mkpath(dir);
    CDMAppDlg dlg;
    dlg.OnInitDialog();
    dlg.show();
    bool ok = Save(dlg, dir + QStringLiteral("/screenshot-main.png"));
    for (int i = 0; allPages && i < tab_control::kPageCount; ++i) {
        dlg.Tabs().TabBar()->setCurrentIndex(i);
        ok = Save(dlg, dir + QStringLiteral("/page-%1.png").arg(i)) && ok;
    }
    // The sample series of the GM(1,1) page, forecasting one value.
    const int gm11Page = PageOf("gm11")->index;
    dlg.Tabs().TabBar()->setCurrentIndex(gm11Page);
    QtModelPage* gm11 = dlg.Tabs().GetModelPage(gm11Page);
    if (!gm11) return false;
    const wchar_t* const sample[] = {L"2.874", L"3.278", L"3.337", L"3.390", L"3.679"};
    for (int col = 0; col < 5; ++col) gm11->Grid().SetCellText(col, 0, CString(sample[col]));
    gm11->OnCommand(IDC_COMPUTE);
    QApplication::processEvents();
    ok = Save(dlg, dir + QStringLiteral("/screenshot-results.png")) && ok;
    dlg.hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: qv_screenshots DIR [--all-pages]\n");
        return 2;
    }
    return WriteScreenshots(args.at(1), args.contains(QStringLiteral("--all-pages"))) ? 0 : 1;
}
