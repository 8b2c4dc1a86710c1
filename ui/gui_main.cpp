#include "ui/gui_main.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "files/recent_files.h"
#include "files/shown_text.h"

#include "ui/desktop.h"
#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"
#include "ui/screen_fit.h"

namespace lodrex {

namespace {

// Qt ends the program with abort() when it cannot start (no display to connect to, no platform
// plugin); say why and end with the exit status of a command that could not run instead.
void fatal_without_core(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "lodrex: the window could not be started\n");
        std::fflush(stderr);
        std::_Exit(2);
    }
}

int app_argc = 1;
char app_name[] = "lodrex";
char* app_argv[] = {app_name, nullptr};

}  // namespace

int run_screenshot(const std::string& out, const std::string& file) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(fatal_without_core);
    QApplication app(app_argc, app_argv);
    qInstallMessageHandler(nullptr);
    name_application();
    MemorySettingsStore store;
    MainWindow window;
    install_file_commands(window, store);
    window.start();
    // There is no screen to fit: the picture shows the window at the size it was designed for.
    window.resize(kDesignWindowSize);
    if (!file.empty() && !open_file_at_start(window, file)) return 2;
    // Lay the window out as on screen, then draw once more at the final sizes.
    window.show();
    QApplication::processEvents();
    // Placing the window on the offscreen platform's small screen may have narrowed it: the
    // picture still shows the designed size.
    window.setMinimumSize(0, 0);
    window.resize(kDesignWindowSize);
    QApplication::processEvents();
    window.recalculate();
    QApplication::processEvents();
    // The path is taken byte for byte as given (a name that is not UTF-8 included).
    const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    QFile png;
    if (fd < 0 || !png.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) ||
        !window.grab().save(&png, "PNG") || !png.flush()) {
        if (fd >= 0 && !png.isOpen()) ::close(fd);
        std::fprintf(stderr, "lodrex: could not write %s\n", shown_text(out).c_str());
        return 2;
    }
    return 0;
}

int run_window(const std::string& file_arg) {
    qInstallMessageHandler(fatal_without_core);
    QApplication app(app_argc, app_argv);
    qInstallMessageHandler(nullptr);
    name_application();
    // A project file named on the command line, relative to the folder the program was started in
    // (which it keeps: the file dialogs choose their own folder, the help file is looked for
    // beside the program).
    const QString file = file_arg.empty() ? QString()
                                          : QFileInfo(QString::fromLocal8Bit(file_arg.c_str())).absoluteFilePath();
    QtSettingsStore store;  // outlives the window's file commands
    MainWindow window;
    install_file_commands(window, store);
    window.start();
    if (!file.isEmpty()) open_file_at_start(window, file.toStdString());
    return app.exec();
}

}  // namespace lodrex
