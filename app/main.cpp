// quorvant entry point: the application object runs the main dialog.
#include <QApplication>

#include "quorvant_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    quorvant_app theApp;
    return theApp.InitInstance() ? 1 : 0;
}
