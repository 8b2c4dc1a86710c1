// No arguments or a project file: the window. A subcommand: the command line.
#include "cli/cli.h"
#include "ui/gui_main.h"

int main(int argc, char** argv) {
    if (lodrex::is_cli_invocation(argc, argv)) return lodrex::run_cli(argc, argv);
    return lodrex::run_gui(argc, argv);
}
