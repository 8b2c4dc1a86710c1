// How the program presents itself to the desktop: its names, version and icon, and the name of
// its desktop entry (lodrex.desktop), by which Wayland compositors and task bars find the icon.
#pragma once

#include <QIcon>

namespace lodrex {

inline constexpr const char* kOrganisationName = "Lodrex";
inline constexpr const char* kApplicationName = "Lodrex";
inline constexpr const char* kDesktopFileName = "lodrex";

// Sets the organisation and application name, the version, the desktop file name and the icon of
// every window on the running QApplication.
void name_application();

// The program's icon drawn at the usual icon sizes (16 to 256 pixels).
QIcon program_icon();

}  // namespace lodrex
