#include "ui/gui_main.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/main_window.h"

namespace lodrex {

int run_gui(int argc, char** argv) {
    QApplication app(argc, argv);
    // A project file named on the command line, taken before the current folder changes.
    const QString file = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath() : QString();
    // The file dialogs start in the program's folder.
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    MainWindow window;
    window.start();
    // TODO: open `file` here once the file commands exist.
    (void)file;
    return app.exec();
}

}  // namespace lodrex
