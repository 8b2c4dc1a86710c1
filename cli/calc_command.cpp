#include "cli/calc_json.h"
#include "cli/calc_run.h"
#include "cli/calc_text.h"
#include "cli/commands.h"
#include "cli/report_command.h"

namespace lodrex {

int calc_command(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    std::vector<std::string> files;
    for (const auto& a : args) {
        if (a == "--json")
            json = true;
        else if (a.size() > 1 && a[0] == '-') {
            err << "lodrex calc: unknown option " << a << "\nusage: lodrex calc FILE [--json]\n";
            return 2;
        } else
            files.push_back(a);
    }
    if (files.size() != 1) {
        err << "usage: lodrex calc FILE [--json]\n";
        return 2;
    }
    CalcRun run;
    if (const auto error = calculate_project_file(files[0], run)) {
        err << "lodrex calc: " << file_error_message(*error, "Eng", run.state.file_version) << "\n";
        return 2;
    }
    if (json)
        out << dump_json(calc_json(run)) << "\n";
    else
        out << calc_text(run);
    return calc_exit_code(run);
}

// The PDF report lives beside the other commands (report_command.cpp); it needs Qt for fonts
// and the PDF writer, which calc and new never start.
int report_command(const Args& args, std::ostream& out, std::ostream& err) {
    return run_report_command(args, out, err);
}

}  // namespace lodrex
