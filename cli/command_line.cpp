/*
 * Parses the whole command line with CLI11 and runs the command it names. Every subcommand's
 * options are bound to members of one Parsed value before parsing, and only the members of the
 * subcommand that was parsed are used afterwards. Commands without Qt run directly. The report,
 * the drawings and the window go through the caller's QtCommands functions, and an empty function
 * gives an error. When no subcommand was given, the arguments are taken as a request for the
 * window, optionally with a screenshot.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "cli/commands.h"
#include "model/design_state.h"

namespace lodrex {
namespace {

constexpr const char* kSummary = "Lodrex - bolted timber connections to Eurocode 5";

// Printed as the footer of the top-level --help and again inside usage_text.
constexpr const char* kOverview = R"(Commands:
  lodrex [FILE.lodrex]                   open the window (and the project file)
  lodrex calc FILE... [--json|--csv]     calculate project files as the window shows
                                         them after opening them
  lodrex new -o FILE [field=value ...]   write a project file from the new-project
                                         defaults with the named fields set
  lodrex report FILE... -o OUT.pdf       the two-page calculation report of each
                                         project, all in one PDF
  lodrex drawings FILE -o DIR            the connection picture and the spacing
                                         diagram as SVG and PNG files in DIR
  lodrex suggest FILE [--json] [--top N] the bolt arrangements around the design
                                         that pass every check, best first
  lodrex --screenshot OUT.png [FILE]     the window drawn to a PNG, no display needed
  lodrex COMMAND --help                  the options of one command

Exit status: 0 done (calc: every check passes), 1 calculated and a check fails
(suggest: no arrangement passes), 2 not done: wrong arguments, a file that cannot
be used or written, or a design that cannot be calculated. Messages go to standard
error, in English.

Example:
  lodrex new -o hall.lodrex connection_type=2 bolt_count_index=3 load_p=-25
  lodrex calc hall.lodrex --json
)";

constexpr const char* kCalcFooter = R"(With one FILE, --json prints one indented object (status, inputs, results,
spacing_table, checks). With several, --json prints one object per line (JSON
Lines) with the file's name under "file", and --csv one row per file under a
header row. A file that cannot be used gets its error in its own line or row
("status": "error") and the others go on.

Exit status: 0 calculated and every check passes (utilisation, splitting,
spacing, connector thickness); 1 calculated and a check fails (a splitting ratio without a value fails,
and so does a capacity or ratio below 0); 2 not calculated: the file is missing,
unreadable or refused, the connector cannot be used with the bolt, or a section
dimension is 0. Over several files, the worst of them.
)";

constexpr const char* kNewFooter = R"(Fields (the names of the project file; true/false for the flags):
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
)";

constexpr const char* kSuggestFooter = R"(The members, material, classes, load, angle, connection type, shear case and
fastener system stay as in FILE; every bolt, grade, count, arrangement, spacing and
connector is tried. Exit status: 0 at least one arrangement passes, 1 none does
(the answer names the check that fails most often), 2 the file cannot be used or a
section dimension is 0.
)";

constexpr const char* kDrawingsFooter = R"(Writes connection.svg, connection.png, spacing.svg and spacing.png into DIR
(made when missing; files of these names there are replaced): the pictures the
window shows after opening FILE, drawn the same way. SVG in points with its texts
as text; PNG at 288 dpi.

Exit status: 0 written; 2 not written (a file that cannot be used, a design that
cannot be calculated, a folder that cannot be made or written).
)";

// The usage of the command that was being parsed, after the complaint.
std::string failure_text(const CLI::App* app, const CLI::Error& e) {
    return std::string("lodrex: ") + e.what() + "\n\n" + app->help();
}

// CLI11 binds options to variables by reference, so every command's targets must exist before
// parse even though only one command runs.
struct Parsed {
    CalcOptions calc;
    NewOptions make;
    SuggestOptions suggest;
    ReportRequest report;
    DrawingsRequest drawings;
    WindowRequest window;
};

}  // namespace

// The overview followed by the field list of new, as one text.
std::string usage_text() { return std::string(kSummary) + "\n\n" + kOverview + "\n" + kNewFooter; }

int run_command_line(const Args& args, std::ostream& out, std::ostream& err, const QtCommands& qt) {
    Parsed p;
    CLI::App app(kSummary, "lodrex");
    app.get_formatter()->column_width(26);
    app.set_help_flag("-h,--help", "this text (COMMAND --help: the options of one command)");
    app.set_version_flag("-V,--version", std::string("lodrex ") + kProgramVersion, "the program version");
    app.footer(kOverview);
    app.failure_message(failure_text);
    // At most one subcommand. With none, the top-level FILE and --screenshot describe a window
    // request.
    app.require_subcommand(0, 1);
    app.add_option("FILE", p.window.file, "a project file to open in the window")->type_name("");
    std::string screenshot;
    auto* screenshot_option = app.add_option("-s,--screenshot", screenshot,
                                             "write the window after start-up (and opening FILE) to a PNG")
                                  ->type_name("OUT.png");

    CLI::App* calc = app.add_subcommand("calc", "calculate project files as the window shows them after opening them");
    calc->set_help_flag("-h,--help", "this text");
    calc->add_option("FILE", p.calc.files, "project files")->required()->type_name("");
    bool json_flag = false, csv_flag = false;
    auto* json = calc->add_flag("-j,--json", json_flag, "the results as JSON (JSON Lines with several files)");
    auto* csv = calc->add_flag("-c,--csv", csv_flag, "one row per file: main inputs, results and verdicts");
    // --json and --csv together is a parse error; therefore the format chosen below never sees
    // both flags set.
    json->excludes(csv);
    calc->footer(kCalcFooter);

    CLI::App* make = app.add_subcommand("new", "write a project file from the new-project defaults with fields set");
    make->set_help_flag("-h,--help", "this text");
    make->add_option("-o,--output", p.make.output, "the project file to write")->required()->type_name("FILE");
    make->add_option("field=value", p.make.fields, "fields to set (listed below)")->type_name("");
    make->footer(kNewFooter);

    CLI::App* report = app.add_subcommand("report", "the two-page calculation report of each project, all in one PDF");
    report->set_help_flag("-h,--help", "this text");
    report->add_option("FILE", p.report.inputs, "project files, one report each in this order")
        ->required()
        ->type_name("");
    report->add_option("-o,--output", p.report.output, "the PDF to write")->required()->type_name("OUT.pdf");
    report->footer(
        "Exit status: 0 written; 2 not written (a file that cannot be used, a design that\n"
        "cannot be calculated, an output that cannot be written or is one of the inputs).\n");

    CLI::App* drawings = app.add_subcommand("drawings",
                                            "the connection picture and the spacing diagram as SVG and PNG");
    drawings->set_help_flag("-h,--help", "this text");
    drawings->add_option("FILE", p.drawings.input, "a project file")->required()->type_name("");
    drawings->add_option("-o,--output", p.drawings.folder, "the folder to write the four files into")
        ->required()
        ->type_name("DIR");
    drawings->footer(kDrawingsFooter);

    CLI::App* suggest = app.add_subcommand("suggest", "the bolt arrangements that pass every check, best first");
    suggest->set_help_flag("-h,--help", "this text");
    suggest->add_option("FILE", p.suggest.file, "a project file")->required()->type_name("");
    suggest->add_flag("-j,--json", p.suggest.json, "the answer as JSON");
    suggest->add_option("-n,--top", p.suggest.top, "list the best N (default 20)")
        ->type_name("N")
        ->check(CLI::Range(1, 1000000));
    suggest->footer(kSuggestFooter);

    // CLI11's vector overload of parse takes its arguments from the back of the vector, so they
    // are handed over in reverse order.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        // Help and version are printed on out, and the exit code CLI11 gives for them is returned.
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        // Any other parse error prints the complaint and the usage of the command being parsed,
        // through failure_text, and always gives 2 whatever code CLI11 would use.
        return 2;
    }

    if (calc->parsed()) {
        // The format is json if --json was given, otherwise csv if --csv was given, otherwise
        // text.
        p.calc.format = json_flag ? CalcOptions::json : csv_flag ? CalcOptions::csv : CalcOptions::text;
        return run_calc(p.calc, out, err);
    }
    if (make->parsed()) return run_new(p.make, out, err);
    if (suggest->parsed()) return run_suggest(p.suggest, out, err);
    if (report->parsed()) {
        // An empty std::function means the program was built without this command; calling it
        // would throw std::bad_function_call.
        if (!qt.report) {
            err << "lodrex report: the PDF report is not available in this program\n";
            return 2;
        }
        return qt.report(p.report, out, err);
    }
    if (drawings->parsed()) {
        if (!qt.drawings) {
            err << "lodrex drawings: the drawings are not available in this program\n";
            return 2;
        }
        return qt.drawings(p.drawings, out, err);
    }
    // The screenshot stays empty unless the option actually appeared, so an absent option is told
    // apart from one that was given.
    if (screenshot_option->count()) p.window.screenshot = screenshot;
    if (!qt.window) {
        err << "lodrex: the window is not available in this program\n";
        return 2;
    }
    return qt.window(p.window, out, err);
}

int run_command_line(int argc, char** argv, const QtCommands& qt) {
    // Skips the program name; with argc of 0 the range is empty rather than starting past the end.
    const Args args(argv + std::min(argc, 1), argv + argc);
    const int code = run_command_line(args, std::cout, std::cerr, qt);
    // Flushes standard output before the exit code goes back to main, so all the text is written
    // before the process ends.
    std::cout.flush();
    return code;
}

}  // namespace lodrex
