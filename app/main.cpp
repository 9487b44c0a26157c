// quorvant entry point: the application object runs the main dialog.
// "--screenshot DIR [--all-pages]" writes pictures of the window instead (run offscreen).
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "display_check.h"
#include "quorvant_app.h"
#include "screenshot.h"
#include "standard_texts.h"

int main(int argc, char** argv) {
    // Without a display Qt would abort; say what is missing instead.
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i) platformArgument |= std::strcmp(argv[i], "-platform") == 0;
    const std::string missing = MissingDisplayMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                                                      std::getenv("WAYLAND_DISPLAY"), platformArgument);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    InstallChineseStandardTexts(&app);
    const QStringList args = QApplication::arguments();
    const qsizetype shot = args.indexOf(QStringLiteral("--screenshot"));
    if (shot >= 0 && shot + 1 < args.size()) return WriteScreenshots(args.at(shot + 1), args.contains(QStringLiteral("--all-pages"))) ? 0 : 1;
    quorvant_app theApp;
    return theApp.InitInstance() ? 1 : 0;
}
