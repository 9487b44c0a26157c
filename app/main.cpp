// quorvant entry point: the application object runs the main dialog.
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "display_check.h"
#include "main_menu.h"
#include "quorvant_app.h"
#include "ui_text.h"

int main(int argc, char** argv) {
    // Without a display (or with one that does not answer) Qt would abort;
    // say what is missing instead.
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i) platformArgument |= std::strcmp(argv[i], "-platform") == 0;
    const std::string missing =
        MissingDisplayMessage(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"),
                              platformArgument, &XDisplayAnswers);
    if (!missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    // Where QSettings keeps the window's place, the folder and the recent files.
    QApplication::setOrganizationName(QStringLiteral("Quorvant"));
    QApplication::setApplicationName(QStringLiteral("quorvant"));
    Q_INIT_RESOURCE(quorvant);
    // The language chosen last; Chinese on the first start, whatever the system's.
    ApplyUiLanguage(MainMenu::SavedLanguage());
    quorvant_app theApp;
    return theApp.InitInstance() ? 1 : 0;
}
