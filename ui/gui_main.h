// Starts the window program; an optional first argument is a project file to open.
#pragma once

namespace lodrex {

int run_gui(int argc, char** argv);

}  // namespace lodrex
