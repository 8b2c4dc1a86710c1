// The Norwegian and English caption sets of the windows, as data keyed by control name, and the
// routine that applies one of them to a window's widgets (found by objectName).
#pragma once

#include <array>
#include <string>

#include "model/design_enums.h"

class QWidget;

namespace lodrex {

struct DesignState;

// The product name: the About title line and the caption of the About menu item in both languages.
inline constexpr const char* kProgramTitle = "Lodrex";

// Applies the caption set of s.language to the main window: frame
// titles, labels, options, buttons, menu actions, the member captions of the connection type, and
// the About texts. Changes captions only, never design values or the window title.
void apply_language_texts(QWidget* main_window, const DesignState& s);

// Gives every input, result box, picture and icon-only button of the main window its accessible
// name in the language, and ties the labels to the boxes they name. Part of apply_language_texts.
void apply_accessible_names(QWidget* main_window, Language language);

// Applies the caption set to the class dialog.
void apply_class_dialog_texts(QWidget* dialog, Language language);

// The texts of the About window in a language: its caption, the title line, the version line
// (with the version of the open project), the description line and the three maker lines.
struct AboutTexts {
    std::string caption;
    std::string title;
    std::string version;
    std::string description;
    std::array<std::string, 3> maker;
};
AboutTexts about_texts(Language language, const std::string& file_version);

}  // namespace lodrex
