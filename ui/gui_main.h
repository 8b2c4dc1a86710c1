// The window program: the window itself, or the window drawn to a PNG without a display.
#pragma once

#include <string>

namespace lodrex {

// Shows the window (with the project file open when `file` is not empty) until it is closed.
int run_window(const std::string& file);

// The window after start-up (and opening `file`), written to the PNG `out` without showing
// anything on screen; the user's recent files are left alone.
int run_screenshot(const std::string& out, const std::string& file);

}  // namespace lodrex
