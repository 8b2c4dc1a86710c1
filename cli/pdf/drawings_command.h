// lodrex drawings FILE -o DIR: the connection picture and the spacing diagram of a project file,
// as the window shows them after opening it, written as connection.svg, connection.png,
// spacing.svg and spacing.png into DIR. The design is calculated exactly as `lodrex calc` does.
#pragma once

#include <ostream>

#include "cli/command_line.h"

namespace lodrex {

// Exit status 0 written, 2 not written (a file that cannot be used, a design that cannot be
// calculated, a folder that cannot be made or a file in it that cannot be written).
int run_drawings(const DrawingsRequest& request, std::ostream& out, std::ostream& err);

}  // namespace lodrex
