// lodrex report FILE.lodrex -o OUT.pdf: the two-page calculation report of a project file as a
// PDF, without a window. The design is calculated exactly as `lodrex calc` does.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lodrex {

// args: the arguments after "report". Exit status 0 written, 2 not written (usage, a file that
// cannot be used, a design that cannot be calculated, an output that cannot be written).
int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with main's arguments (argv[1] is "report").
int run_report_command(int argc, char** argv);

}  // namespace lodrex
