// The command-line commands. Each takes the arguments after its name, writes its answer to
// `out` and its complaints to `err`, and returns the exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace lodrex {

using Args = std::vector<std::string>;

// lodrex calc FILE [--json]
int calc_command(const Args& args, std::ostream& out, std::ostream& err);
// lodrex new -o FILE [field=value ...]
int new_command(const Args& args, std::ostream& out, std::ostream& err);
// lodrex report FILE -o OUT.pdf
int report_command(const Args& args, std::ostream& out, std::ostream& err);

// The text of `lodrex --help`.
std::string usage_text();

}  // namespace lodrex
