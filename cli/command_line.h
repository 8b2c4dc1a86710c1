// The one parser of lodrex's command line: every command, its options and its --help. It is
// Qt-free; the commands that need Qt (the window, the PDF report, the drawings, the screenshot)
// are handed to the caller's functions, so the small `lodrex` can pass them on to the Qt program
// and `lodrex-gui` can run them itself.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lodrex {

using Args = std::vector<std::string>;

// lodrex report FILE... -o OUT.pdf
struct ReportRequest {
    std::vector<std::string> inputs;
    std::string output;
};

// lodrex drawings FILE -o DIR
struct DrawingsRequest {
    std::string input;
    std::string folder;
};

// lodrex [FILE] and lodrex --screenshot OUT.png [FILE]
struct WindowRequest {
    std::string file;  // empty: no project to open
    std::optional<std::string> screenshot;  // the PNG to write instead of showing the window
};

struct QtCommands {
    std::function<int(const ReportRequest&, std::ostream& out, std::ostream& err)> report;
    std::function<int(const WindowRequest&, std::ostream& out, std::ostream& err)> window;
    std::function<int(const DrawingsRequest&, std::ostream& out, std::ostream& err)> drawings;
};

// Parses the arguments after the program name and runs the command they name. --help and
// --version answer on `out`; wrong arguments print the message and the usage on `err` and
// give 2. Otherwise the command's own exit status.
int run_command_line(const Args& args, std::ostream& out, std::ostream& err, const QtCommands& qt);

// The same from main's arguments, on standard output and standard error.
int run_command_line(int argc, char** argv, const QtCommands& qt);

// The text of `lodrex --help` (the program's overview).
std::string usage_text();

}  // namespace lodrex
