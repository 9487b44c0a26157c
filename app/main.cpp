// quorvant entry point: the application object runs the main dialog.
// "--screenshot DIR [--all-pages]" writes pictures of the window instead (run offscreen).
#include <QApplication>

#include "quorvant_app.h"
#include "screenshot.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    const QStringList args = QApplication::arguments();
    const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
    if (shot >= 0 && shot + 1 < args.size()) return WriteScreenshots(args.at(shot + 1), args.contains(QStringLiteral("--all-pages"))) ? 0 : 1;
    quorvant_app theApp;
    return theApp.InitInstance() ? 1 : 0;
}
