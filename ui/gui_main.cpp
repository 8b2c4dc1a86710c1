#include "ui/gui_main.h"

#include <QApplication>
#include <QLabel>

namespace lodrex {

int run_gui(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Lodrex");
    label.show();
    return app.exec();
}

}  // namespace lodrex
