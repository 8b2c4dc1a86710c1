// The Norwegian and English caption sets of the windows, as data keyed by control name, and the
// routine that applies one of them to a window's widgets (found by objectName).
#pragma once

#include <string>

class QWidget;

namespace lodrex {

struct DesignState;

// Applies the caption set of s.language ("Eng", anything else Norwegian) to the main window: frame
// titles, labels, options, buttons, menu actions, the member captions of the connection type, and
// the About texts. Changes captions only, never design values or the window title.
void apply_language_texts(QWidget* main_window, const DesignState& s);

// Applies the caption set to the class dialog.
void apply_class_dialog_texts(QWidget* dialog, const std::string& language);

}  // namespace lodrex
