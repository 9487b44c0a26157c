// Starts the main window as the application does and prints the wall-clock
// time (nanoseconds since the epoch) at which its first frame was painted,
// then quits. bench/first_frame.sh compares it with the moment of launch.
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

#include "dm_app_dlg.h"

namespace {

// Notes the first paint of the dialog and ends the event loop right after it.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The zero timer runs once the whole frame has been painted and flushed.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(quorvant);
    CDMAppDlg dlg;
    FirstPaint filter;
    dlg.installEventFilter(&filter);
    dlg.OnInitDialog();
    dlg.show();
    return app.exec();
}
