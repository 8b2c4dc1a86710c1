#include "ui/gui_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/file_commands.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace lodrex {

int run_gui(int argc, char** argv) {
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
