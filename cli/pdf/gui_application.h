// The Qt application the headless commands draw with: fonts, the PDF writer and the SVG
// generator need a GUI application, but no screen.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace lodrex {

// A headless application (offscreen unless a platform is asked for) when there is none yet;
// nullptr when one is already running.
std::unique_ptr<QGuiApplication> ensure_gui_application();

}  // namespace lodrex
