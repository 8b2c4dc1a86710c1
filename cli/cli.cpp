/*
 * Decides whether the program was started as a command rather than to open the window, and runs
 * that command. is_cli_invocation looks only at the first argument, and run_cli then dispatches on
 * that same word to the command functions with standard output and standard error. usage_text
 * holds the help text, which is printed on success for --help and on standard error for a word
 * with no handler.
 */
#include "cli/cli.h"

#include <cstring>
#include <iostream>

#include "cli/commands.h"
#include "cli/suggest_command.h"
#include "model/design_state.h"

namespace lodrex {

bool is_cli_invocation(int argc, char** argv) {
    // With no argument beyond the program name, the window opens.
    if (argc < 2) return false;
    const char* a = argv[1];
    // Only an exact match of the first argument counts. Anything else, such as a file path, is
    // left to the window.
    return std::strcmp(a, "calc") == 0 || std::strcmp(a, "report") == 0 || std::strcmp(a, "new") == 0 ||
           std::strcmp(a, "suggest") == 0 ||
           std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0 || std::strcmp(a, "--version") == 0;
}

// Reads argv[1] unchecked, so argc must be at least 2; this holds after is_cli_invocation has
// returned true.
int run_cli(int argc, char** argv) {
    const std::string command = argv[1];
    // The command functions receive only the arguments after the command word.
    const Args args(argv + 2, argv + argc);
    if (command == "--version") {
        std::cout << "lodrex " << kProgramVersion << "\n";
        return 0;
    }
    if (command == "--help" || command == "-h") {
        std::cout << usage_text();
        return 0;
    }
    if (command == "calc") return calc_command(args, std::cout, std::cerr);
    if (command == "new") return new_command(args, std::cout, std::cerr);
    if (command == "report") return report_command(args, std::cout, std::cerr);
    if (command == "suggest") return suggest_command(args, std::cout, std::cerr);
    // A first argument that no branch handles gets the usage on standard error and status 2, the
    // same code as a file that cannot be used.
    std::cerr << usage_text();
    return 2;
}

// Returned as written, one raw string. The exit-status paragraph and the field list describe the
// behaviour of calc and new and the fields they read.
std::string usage_text() {
    return R"(Lodrex - bolted timber connections to Eurocode 5

Usage:
  lodrex [FILE.lodrex]                  open the window (and the project file)
  lodrex calc FILE [--json]             calculate a project file as the window shows it
                                        after opening it; --json for the JSON answer
  lodrex new -o FILE [field=value ...]  write a project file from the new-project
                                        defaults with the named fields set
  lodrex report FILE -o OUT.pdf         the two-page calculation report as PDF
  lodrex suggest FILE [--json] [--top N]
                                        the bolt arrangements around the design that
                                        pass every check, best first (exit 1: none)
  lodrex --help                         this text
  lodrex --version                      the program version

Exit status of calc: 0 calculated and every check passes (utilisation, splitting,
spacing); 1 calculated and a check fails (a splitting ratio without a value fails,
and so does a capacity or ratio below 0); 2 not calculated: the file is missing,
unreadable or refused, the connector cannot be used with the bolt, or a section
dimension is 0. Complaints go to standard error.

Fields of new (the names of the project file; true/false for the flags):
  project_name, identification        texts of up to 60 characters
  language                            Nor or Eng (the defaults follow it)
  load_duration_class                 1..5 (P, A, B, C, I)
  service_class                       1..3
  gamma_m                             material factor
  with_connectors, bolts_only         bolts with toothed-plate connectors, or bolts alone
  bolt_index                          0..7: M12, M16, M20, M24 in 4.6, then in 8.8
  connector_index                     0..4: D50, D62, D75, D95, D117
  bolt_count_index                    0..4: 1, 2, 3, 4, 6 bolts
  member_kind                         tre_bjelke (sawn) or lam_bjelke (glulam)
  sawn_class_index                    0..4: C14, C18, C24, C30, C40
  glulam_class_index                  0..6: GL24C, GL28C, GL32C, GL36C, GL24H, GL28H, GL32H
  standard_dims                       true: sections from the standard lists
  sawn_dim_index_1, sawn_dim_index_2  rows 0..28 of the sawn list
  glulam_dim_index_1, glulam_dim_index_2  rows 0..39 of the glulam list
  b1, h1, b2, h2                      free sections in mm (with standard_dims=false)
  load_p                              design load in kN, negative for tension
  alpha                               angle between the members in degrees (90 for types 4, 5)
  connection_type                     1..5
  single_shear_1, double_shear_1      member 1 single or doubled
  single_shear_2, double_shear_2      member 2 single or doubled
  layout_alt                          a or b (Alt. 1 or Alt. 2)
  spacing_index                       0..15: bolt spacing 5d .. 20d
  manual_he, he_manual_value          he for the splitting check entered by hand, mm
  file_version, load_duration_text    kept as the program writes them

Example:
  lodrex new -o hall.lodrex connection_type=2 bolt_count_index=3 load_p=-25
  lodrex calc hall.lodrex --json
)";
}

}  // namespace lodrex
