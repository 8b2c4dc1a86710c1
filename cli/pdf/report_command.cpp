#include "cli/pdf/report_command.h"

#include <QByteArray>
#include <deque>
#include <filesystem>

#include "cli/calc_run.h"
#include "cli/output_file.h"
#include "cli/pdf/gui_application.h"
#include "render/page_printer.h"
#include "files/shown_text.h"

namespace lodrex {

int run_report(const ReportRequest& request, std::ostream& out, std::ostream& err) {
    (void)out;
    // The PDF would replace a project it is made from (also through a link or a second name).
    for (const std::string& input : request.inputs)
        if (same_file(request.output, input)) {
            err << "lodrex report: the output " << shown_text(request.output) << " is the project file "
                << shown_text(input) << "; nothing was written\n";
            return 2;
        }
    // Every file is read and calculated before anything is written.
    std::deque<CalcRun> runs;
    std::vector<ReportDesign> designs;
    for (const std::string& input : request.inputs) {
        CalcRun& run = runs.emplace_back();
        if (const auto error = calculate_project_file(input, run)) {
            err << "lodrex report: " << shown_text(file_error_message(*error, Language::eng, run.state.file_version))
                << "\n";
            return 2;
        }
        // The window cannot print a design whose pass stopped early, and the results left from
        // start-up would not be this file's.
        if (run.outcome != RecalcOutcome::done) {
            err << "lodrex report: " << shown_text(input) << ": " << outcome_message(run) << "\n";
            return 2;
        }
        // The title block names the file as the window does after opening it: by its full path.
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(input, ec);
        run.state.file_title = ec ? input : absolute.string();
        designs.push_back({&run.state, &run.table});
    }

    const auto app = ensure_gui_application();
    const QByteArray pdf = reports_pdf(designs, current_report_stamp());
    if (pdf.isEmpty()) {
        err << "lodrex report: the report could not be drawn; nothing was written\n";
        return 2;
    }
    if (const auto error = write_output_file(request.output, std::string_view(pdf.constData(), pdf.size()))) {
        err << "lodrex report: " << shown_text(*error) << "\n";
        return 2;
    }
    return 0;
}

}  // namespace lodrex
