// The headless commands: calc, report, new, --help, --version.
#pragma once

namespace lodrex {

// True when the arguments name a command-line command rather than a file to open in the window.
bool is_cli_invocation(int argc, char** argv);
int run_cli(int argc, char** argv);

}  // namespace lodrex
