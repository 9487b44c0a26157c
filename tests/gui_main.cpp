// Entry point of the GUI tests: an offscreen QApplication around GoogleTest.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

#include "picture_size.h"

int main(int argc, char** argv) {
    // The environment is set here, not by CTest, so every variable applies
    // whatever CMake version discovered the tests.
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        QByteArray dir = QDir::tempPath().toUtf8() + "/quorvant-test-runtime";
        QDir().mkpath(QString::fromUtf8(dir));
        QFile::setPermissions(QString::fromUtf8(dir),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", dir);
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        // Settings (window place, folder, recent files) go to a test location, fresh for each run.
        QStandardPaths::setTestModeEnabled(true);
        QApplication::setOrganizationName(QStringLiteral("Quorvant"));
        QApplication::setApplicationName(QStringLiteral("quorvant-test-%1").arg(QCoreApplication::applicationPid()));
        QSettings().clear();
        // The picture size dialog takes what it proposes unless a test answers it.
        SetPictureSizeHook([](const PictureSize& proposed, const QSize&) { return proposed; });
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
#ifdef _WIN32
    // Under wine the process now and then never ends once main has returned:
    // it hangs in the libraries' unloading, after every test, the application's
    // destruction and the atexit handlers have run. Every result is written by
    // then, so the process ends here with the tests' status.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
#endif
    return result;
}
