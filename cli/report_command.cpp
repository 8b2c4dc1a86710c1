#include "cli/report_command.h"

#include <QByteArray>
#include <QGuiApplication>
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/calc_run.h"
#include "render/page_printer.h"

namespace lodrex {
namespace {

constexpr const char* kUsage = "usage: lodrex report FILE.lodrex -o OUT.pdf\n";

// Fonts and the PDF writer need a GUI application; headless unless a platform is asked for.
std::unique_ptr<QGuiApplication> ensure_gui_application() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "lodrex";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    (void)out;
    std::string input, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (args[i].size() > 1 && args[i][0] == '-') {
            err << "lodrex report: unknown option " << args[i] << "\n" << kUsage;
            return 2;
        } else if (input.empty()) {
            input = args[i];
        } else {
            err << kUsage;
            return 2;
        }
    }
    if (input.empty() || output.empty()) {
        err << kUsage;
        return 2;
    }

    CalcRun run;
    if (const auto error = calculate_project_file(input, run)) {
        err << "lodrex report: " << file_error_message(*error, "Eng", run.state.file_version) << "\n";
        return 2;
    }
    // The window cannot print a design whose pass stopped early, and the results left from
    // start-up would not be this file's.
    if (run.outcome != RecalcOutcome::done) {
        err << "lodrex report: " << outcome_message(run) << "\n";
        return 2;
    }
    // The title block names the file as the window does after opening it: by its full path.
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(input, ec);
    run.state.file_title = ec ? input : absolute.string();

    const auto app = ensure_gui_application();
    if (const ReportError e =
            write_report_pdf(QString::fromStdString(output), run.state, run.table, current_report_stamp())) {
        err << "lodrex report: " << e.what.toStdString() << "\n";
        return 2;
    }
    return 0;
}

int run_report_command(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i) args.emplace_back(argv[i]);
    return run_report_command(args, std::cout, std::cerr);
}

}  // namespace lodrex
