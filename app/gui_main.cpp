// lodrex-gui: the same command line with the window, the PDF report, the drawings and the
// screenshot, which need Qt. `lodrex` starts it for those; it answers the other commands itself
// as well.
#include "cli/command_line.h"
#include "cli/pdf/drawings_command.h"
#include "cli/pdf/report_command.h"
#include "files/project_file.h"
#include "files/shown_text.h"
#include "ui/gui_main.h"

int main(int argc, char** argv) {
    lodrex::QtCommands qt;
    qt.report = lodrex::run_report;
    qt.drawings = lodrex::run_drawings;
    qt.window = [](const lodrex::WindowRequest& w, std::ostream&, std::ostream& err) {
        if (!w.screenshot) return lodrex::run_window(w.file);
        // Without a screen nobody can close the window's message box: a file that cannot be
        // opened is refused here, with the message on standard error.
        if (!w.file.empty())
            if (const auto read = lodrex::read_project_file(w.file); !read.ok()) {
                err << "lodrex: "
                    << lodrex::shown_text(
                           lodrex::file_error_message(*read.error, lodrex::Language::eng, lodrex::kProgramVersion))
                    << "\n";
                return 2;
            }
        return lodrex::run_screenshot(*w.screenshot, w.file);
    };
    return lodrex::run_command_line(argc, argv, qt);
}
