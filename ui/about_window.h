// The About window: the program's title, version, description and three maker lines.
#pragma once

#include <string>

#include "model/design_enums.h"

class QDialog;
class QWidget;

namespace lodrex {

// Opens the About window modally, centred on main_window, in the language.
// The version line names file_version: the program's own, or that of the project
// opened last.
void show_about(QWidget* main_window, Language language, const std::string& file_version);

// The same window, built but not shown (the caller owns it). Its labels are "ab1" (title), "ab2"
// (version), "ab3" (description), "ab3a" (empty) and "ab4" (the maker lines, one per line).
QDialog* make_about_window(QWidget* main_window, Language language, const std::string& file_version);

}  // namespace lodrex
