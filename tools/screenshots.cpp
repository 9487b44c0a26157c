// qv_screenshots: pictures of the windows for the documentation: the first
// page, the results page after a GM(1,1) calculation of a small sample series,
// its 图表与检验 window, the 模型比较, 关联分析 and 灰色聚类评估 windows opened from
// the 工具 menu's entries and run on sample data, and the help page. Usage:
// qv_screenshots DIR [--all-pages] [--english] writes DIR/screenshot-main.png,
// -results.png, -charts.png, -compare.png, -gra.png, -cluster.png and
// -help.png, with --all-pages also DIR/page-0.png ... page-7.png; --english
// shows the window in English.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <cstdio>
#include <functional>

#include "charts_window.h"
#include "cluster_window.h"
#include "companion_windows.h"
#include "ctab6.h"
#include "help_window.h"

#include "dm_app_dlg.h"
#include "page_catalog.h"
#include "qt_model_page.h"
#include "ui_text.h"
#include "winconst.h"

namespace {

bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return window.grab().save(path, "PNG");
}

// Runs the event loop until `done` holds (at most a minute).
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Opens the companion window of the 工具 menu entry `entry` seeded with
// `table`, and returns the top-level window titled `title`.
QWidget* OpenCompanion(QWidget* from, const QString& entry, const QString& title, const QString& table) {
    for (const CompanionWindow& companion : CompanionWindows())
        if (companion.title == entry && companion.open) companion.open(from, CompanionSeed{.table = table});
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title) return window;
    return nullptr;
}

QPushButton* ButtonNamed(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

// 模型比较 on a sample series: the ranked table, the chart and the best model's report.
bool WriteCompareShot(QWidget* from, const QString& path) {
    QWidget* window =
        OpenCompanion(from, QStringLiteral("模型比较…"), UiText("模型比较"),
                      QStringLiteral("2.874\t3.278\t3.337\t3.390\t3.679\t3.850\t4.012\t4.230\t4.381\t4.602"));
    QPushButton* run = window ? ButtonNamed(window, UiText("比较")) : nullptr;
    auto* table = window ? window->findChild<QTableWidget*>() : nullptr;
    if (!run || !table) return false;
    window->resize(1180, 760);
    run->click();
    if (!WaitFor([&] { return run->isEnabled() && table->rowCount() > 0; })) return false;
    table->selectRow(0);
    const bool ok = Save(*window, path);
    window->close();
    return ok;
}

// 关联分析 of a small evaluation table: four plans on five indicators, ranked.
bool WriteGraShot(QWidget* from, const QString& path) {
    const QString table = QStringLiteral(
        "方案\t产量\t成本\t质量\t工期\t能耗\n"
        "甲\t86\t72\t0.91\t30\t12.5\n"
        "乙\t92\t80\t0.88\t28\t13.1\n"
        "丙\t78\t65\t0.95\t35\t11.2\n"
        "丁\t88\t70\t0.90\t32\t12.0\n");
    QWidget* window = OpenCompanion(from, QStringLiteral("关联分析…"), UiText("关联分析"), table);
    QPushButton* run = window ? ButtonNamed(window, UiText("计 算")) : nullptr;
    auto* views = window ? window->findChild<QTabWidget*>() : nullptr;
    auto* labels = window ? window->findChild<QCheckBox*>() : nullptr;
    if (!run || !views) return false;
    if (labels && labels->text() == UiText("首行为指标名称，首列为序列名称")) labels->setChecked(true);
    window->resize(1180, 760);
    views->setCurrentIndex(0);  // 排序
    run->click();
    QTableView* ranking = views->widget(0)->findChild<QTableView*>();
    if (!WaitFor([&] { return run->isEnabled() && ranking && ranking->model() && ranking->model()->rowCount() > 0; }))
        return false;
    const bool ok = Save(*window, path);
    window->close();
    return ok;
}

// 灰色聚类评估 of four plans on three indicators into three grey classes.
bool WriteClusterShot(QWidget* from, const QString& path) {
    const QString table = QStringLiteral(
        "方案\t产量\t质量\t能耗\n"
        "甲\t8\t7\t12\n"
        "乙\t6\t9\t15\n"
        "丙\t3\t4\t6\n"
        "丁\t9\t8\t18\n");
    QWidget* window = OpenCompanion(from, QStringLiteral("灰色聚类评估…"), UiText("灰色聚类评估"), table);
    auto* cluster = qobject_cast<ClusterWindow*>(window);
    QPushButton* run = window ? ButtonNamed(window, UiText("计 算")) : nullptr;
    auto* views = window ? window->findChild<QTabWidget*>() : nullptr;
    if (!cluster || !run || !views) return false;
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->text() == UiText("首行为指标名称，首列为对象名称")) box->setChecked(true);
    cluster->SetClassText(
        QStringLiteral("好\t5,10,-,-\t6,10,-,-\t10,20,-,-\n"
                       "中\t0,5,-,10\t2,5,-,10\t0,10,-,20\n"
                       "差\t-,-,2,5\t-,-,3,6\t-,-,5,10\n"));
    window->resize(1180, 760);
    views->setCurrentIndex(0);
    run->click();
    auto* sigma = qobject_cast<QTableView*>(views->widget(0));  // 聚类系数
    if (!WaitFor([&] { return run->isEnabled() && sigma && sigma->model() && sigma->model()->rowCount() > 0; }))
        return false;
    const bool ok = Save(*window, path);
    window->close();
    return ok;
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
    if (ChartsWindow* charts = dlg.Tabs().GetResultsPage()->OpenChartsWindow()) {
        charts->resize(1180, 760);
        ok = Save(*charts, dir + QStringLiteral("/screenshot-charts.png")) && ok;
        charts->close();
    } else {
        ok = false;
    }
    {
        HelpWindow help;
        help.resize(900, 700);
        help.show();
        ok = Save(help, dir + QStringLiteral("/screenshot-help.png")) && ok;
    }
    ok = WriteCompareShot(&dlg, dir + QStringLiteral("/screenshot-compare.png")) && ok;
    ok = WriteGraShot(&dlg, dir + QStringLiteral("/screenshot-gra.png")) && ok;
    ok = WriteClusterShot(&dlg, dir + QStringLiteral("/screenshot-cluster.png")) && ok;
    dlg.hide();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.at(1).startsWith(QLatin1Char('-'))) {
        std::fprintf(stderr, "usage: qv_screenshots DIR [--all-pages] [--english]\n");
        return 2;
    }
    ApplyUiLanguage(args.contains(QStringLiteral("--english")) ? Language::English : Language::Chinese);
    return WriteScreenshots(args.at(1), args.contains(QStringLiteral("--all-pages"))) ? 0 : 1;
}
