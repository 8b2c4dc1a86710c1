// lodrex-gui: the same command line with the window, the PDF report and the screenshot, which
// need Qt. `lodrex` starts it for those; it answers the other commands itself as well.
#include "cli/command_line.h"
#include "cli/pdf/report_command.h"
#include "ui/gui_main.h"

int main(int argc, char** argv) {
    lodrex::QtCommands qt;
    qt.report = lodrex::run_report;
    qt.window = [](const lodrex::WindowRequest& w, std::ostream&, std::ostream&) {
        return w.screenshot ? lodrex::run_screenshot(*w.screenshot, w.file) : lodrex::run_window(w.file);
    };
    return lodrex::run_command_line(argc, argv, qt);
}
