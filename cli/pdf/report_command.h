// lodrex report FILE... -o OUT.pdf: the two-page calculation report of each project file, one
// after the other in one PDF, without a window. Each design is calculated exactly as
// `lodrex calc` does.
#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace lodrex {

// Exit status 0 written, 2 not written (a file that cannot be used, a design that cannot be
// calculated, an output that cannot be written).
int run_report(const ReportRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lodrex
