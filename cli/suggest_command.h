// lodrex suggest FILE [--json] [--top N]: the fastener arrangements that pass every check for the
// design in a project file, best first (the design assistant on the command line).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lodrex {

// The arguments after "suggest". Exit status: 0 at least one arrangement passes, 1 none does
// (the answer names the check that failed most often), 2 the file cannot be used, a section
// dimension is 0, or the arguments are wrong. --top N lists the best N (20 unless given).
int suggest_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The program's own argc/argv, argv[1] being "suggest"; answers on stdout and stderr.
int run_suggest_command(int argc, char** argv);

}  // namespace lodrex
