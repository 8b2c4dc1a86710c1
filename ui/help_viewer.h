// The help viewer: a window of its own with the help file's table of contents and index beside
// its pages, read straight from the compiled help file.
#pragma once

#include <string>

class QWidget;

namespace lodrex {

inline constexpr const char* kHelpFileName = "Help_Lodrex.chm";

// Where the help file is: beside the program first, then in ../share/lodrex (an installed
// program) or ../../share/lodrex (the window program in libexec/lodrex); empty when none has it.
std::string find_help_file(const std::string& program_dir);
std::string find_help_file();  // for the running program

// Opens the viewer on a help file at its table of contents and first page, as a window without an
// owner that deletes itself when closed. nullptr when the file cannot be read as a help file.
// The window is "Frm_lodrex_help"; its parts are "help_tabs" (tabs "help_contents_tab" with the
// tree "help_contents", "help_index_tab" with "help_index_filter" and the list "help_index") and
// the page "help_page".
QWidget* open_help_viewer(const std::string& chm_path);

// The Contents command of the Help menu: opens (or brings forward) the viewer on the program's
// help file at its table of contents. When there is no readable help file a short message says so
// and nothing else changes.
void show_help_contents(QWidget* main_window);

}  // namespace lodrex
