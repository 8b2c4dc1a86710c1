/*
 * run_drawings turns a project file into its four drawing files and writes nothing until every
 * earlier step has succeeded. It first refuses any output name that is the project file itself,
 * then calculates the design, refuses a pass that stopped early, and renders all the files in
 * memory. Only then does it make the folder and write each file through write_output_file. If a
 * write fails, the loop stops, and the message names the files already written, which are kept.
 */
#include "cli/pdf/drawings_command.h"

#include <filesystem>

#include "cli/calc_run.h"
#include "cli/output_file.h"
#include "cli/pdf/gui_application.h"
#include "files/shown_text.h"
#include "render/drawing_files.h"

namespace lodrex {

namespace fs = std::filesystem;

int run_drawings(const DrawingsRequest& request, std::ostream& out, std::ostream& err) {
    (void)out;
    const fs::path folder = request.folder;
    // Nothing is made or written until the design is known to have its drawings.
    for (const char* name : kDrawingFileNames)
        if (same_file(folder / name, request.input)) {
            err << "lodrex drawings: the output " << shown_text((folder / name).string()) << " is the project file "
                << shown_text(request.input) << "; nothing was written\n";
            return 2;
        }
    CalcRun run;
    if (const auto error = calculate_project_file(request.input, run)) {
        err << "lodrex drawings: " << shown_text(file_error_message(*error, Language::eng, run.state.file_version))
            << "\n";
        return 2;
    }
    // After a stopped pass the pictures left from start-up would not be this file's.
    if (run.outcome != RecalcOutcome::done) {
        err << "lodrex drawings: " << shown_text(request.input) << ": " << outcome_message(run) << "\n";
        return 2;
    }
    // The returned application lives until the function returns; it is nullptr when one already
    // runs, and drawing then uses that one.
    const auto app = ensure_gui_application();
    const auto files = design_drawing_files(run.state);
    // An empty result means drawing failed, and the folder has not been touched yet.
    if (!files) {
        err << "lodrex drawings: the drawings of " << shown_text(request.input)
            << " could not be drawn; nothing was written\n";
        return 2;
    }

    std::error_code ec;
    // An empty folder name is refused; "not a folder" covers the case where creating the folder
    // failed without setting an error code.
    if (folder.empty() || (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec))) {
        const std::string why = ec ? ec.message() : "not a folder";
        err << "lodrex drawings: could not make the folder " << shown_text(request.folder) << " (" << why
            << "); nothing was written\n";
        return 2;
    }
    // This checks once more that a folder exists before any file is written into it.
    if (!fs::is_directory(folder, ec)) {
        err << "lodrex drawings: " << shown_text(request.folder) << " is not a folder; nothing was written\n";
        return 2;
    }
    for (std::size_t i = 0; i < kDrawingFileNames.size(); ++i) {
        const QByteArray& bytes = files->bytes[i];
        if (const auto error = write_output_file(folder / kDrawingFileNames[i],
                                                 std::string_view(bytes.constData(), bytes.size()))) {
            err << "lodrex drawings: " << shown_text(*error);
            // If the write fails at i = 2, the message ends with the first two file names in
            // parentheses.
            for (std::size_t j = 0; j < i; ++j)
                err << (j == 0 ? " (written before it: " : ", ") << kDrawingFileNames[j];
            err << (i > 0 ? ")\n" : "\n");
            return 2;
        }
    }
    return 0;
}

}  // namespace lodrex
