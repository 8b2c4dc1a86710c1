// The class dialog as a widget, built but not shown, so the window and the tests share one build.
#pragma once

#include <functional>

class QDialog;
class QWidget;

namespace lodrex {

struct DesignState;

// Builds the dialog (child of main_window), laid out against the main window's size, captioned in
// s.language and with the options of the current classes selected. Each option click writes its
// class into s and calls on_change, unless s.loading is set. s must outlive the dialog.
QDialog* make_class_dialog(QWidget* main_window, DesignState& s, std::function<void()> on_change);

}  // namespace lodrex
