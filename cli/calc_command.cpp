// lodrex calc FILE... [--json | --csv]: one file as before; several in one process, each
// answered in turn, the exit status the worst of them.
#include <algorithm>

#include "cli/calc_csv.h"
#include "cli/calc_json.h"
#include "cli/calc_run.h"
#include "cli/calc_text.h"
#include "cli/commands.h"
#include "files/shown_text.h"

namespace lodrex {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// Each file is calculated into its own CalcRun. An unreadable file scores 2, otherwise
// calc_exit_code decides, and the largest code over all files is returned.
int run_calc(const CalcOptions& options, std::ostream& out, std::ostream& err) {
    const bool several = options.files.size() > 1;
    // The header goes out once, before any file, so error rows and result rows share it.
    if (options.format == CalcOptions::csv) out << csv_header();
    int worst = 0;
    std::string line;
    for (const std::string& file : options.files) {
        CalcRun run;
        int code = 0;
        if (const auto error = calculate_project_file(file, run)) {
            code = 2;
            const std::string message = file_error_message(*error, Language::eng, run.state.file_version);
            // With several files in JSON, an unreadable file still writes one line to out, so
            // every file answers in turn.
            if (options.format == CalcOptions::json && several) {
                out << dump_json_line(Json{{"file", file}, {"status", "error"}, {"message", message}}) << "\n";
            } else if (options.format == CalcOptions::csv) {
                out << csv_error_row(file, shown_text(message));
            }
            // A single file's error always reaches err. With several files it does so only in text
            // format; JSON and CSV carry it in out instead.
            if (!several || options.format == CalcOptions::text) err << "lodrex calc: " << shown_text(message) << "\n";
        } else {
            code = calc_exit_code(run);
            switch (options.format) {
                case CalcOptions::json:
                    // Several files give one compact line each, tagged with the file name. A
                    // single file gets indented output with no file key.
                    if (several)
                        out << calc_json_text(run, -1, &file) << "\n";
                    else
                        out << calc_json_text(run, 2) << "\n";
                    break;
                case CalcOptions::csv: out << csv_row(file, run); break;
                case CalcOptions::text:
                    if (several)
                        out << (&file == &options.files.front() ? "" : "\n") << "File            " << file << "\n";
                    out << calc_text(run);
                    break;
            }
        }
        worst = std::max(worst, code);
    }
    return worst;
}

namespace {

// Puts the subcommand name in front of the arguments, so run_command_line sees it first.
Args with_command(const char* name, const Args& args) {
    Args all{name};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

}  // namespace

int calc_command(const Args& args, std::ostream& out, std::ostream& err) {
    return run_command_line(with_command("calc", args), out, err, {});
}
int new_command(const Args& args, std::ostream& out, std::ostream& err) {
    return run_command_line(with_command("new", args), out, err, {});
}
int suggest_command(const Args& args, std::ostream& out, std::ostream& err) {
    return run_command_line(with_command("suggest", args), out, err, {});
}

}  // namespace lodrex
