#include "ui/gui_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

#include "files/recent_files.h"

#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace lodrex {

namespace {

// `lodrex --screenshot OUT.png [FILE]`: the window after start-up (and opening FILE), written
// to a PNG without showing anything on screen; the user's recent files are left alone.
int screenshot(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: lodrex --screenshot OUT.png [FILE.lodrex]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    MemorySettingsStore store;
    MainWindow window;
    install_file_commands(window, store);
    window.start();
    if (argc > 3 && !open_file_at_start(window, argv[3])) return 2;
    // Lay the window out as on screen, then draw once more at the final sizes.
    window.show();
    QApplication::processEvents();
    window.recalculate();
    QApplication::processEvents();
    if (!window.grab().save(out)) {
        std::fprintf(stderr, "lodrex: could not write %s\n", argv[2]);
        return 2;
    }
    return 0;
}

}  // namespace

int run_gui(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--screenshot") == 0) return screenshot(argc, argv);
    QApplication app(argc, argv);
    // A project file named on the command line, taken before the current folder changes.
    const QString file = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    // The file dialogs start in the program's folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    QtSettingsStore store;  // outlives the window's file commands
    MainWindow window;
    install_file_commands(window, store);
    window.start();
    if (!file.isEmpty()) open_file_at_start(window, file.toStdString());
    return app.exec();
}

}  // namespace lodrex
