// The class dialog: load-duration class and service class. Modal; every click writes the class
// into the design state and calls on_change (the main window's recalculation).
#pragma once

#include <functional>

class QWidget;

namespace lodrex {

struct DesignState;

void show_class_dialog(QWidget* main_window, DesignState& s, const std::function<void()>& on_change);

}  // namespace lodrex
