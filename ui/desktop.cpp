#include "ui/desktop.h"

#include <QApplication>
#include <QPixmap>

#include "drawings/drawings.h"
#include "model/design_state.h"
#include "render/image_export.h"

namespace lodrex {

// No display name is set: Qt would append it to the caption of every dialog.
void name_application() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(program_icon());
}

QIcon program_icon() {
    QIcon icon;
    if (const auto picture = program_icon_picture())
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            icon.addPixmap(QPixmap::fromImage(render_picture(picture, size, size)));
    return icon;
}

}  // namespace lodrex
