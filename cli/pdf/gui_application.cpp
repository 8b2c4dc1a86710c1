/*
 * Makes a headless Qt application when none exists; argc and argv are static because
 * QGuiApplication keeps references to them for its whole lifetime.
 */
#include "cli/pdf/gui_application.h"

namespace lodrex {

std::unique_ptr<QGuiApplication> ensure_gui_application() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lodrex";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace lodrex
