// lodrex calc FILE... [--json | --csv]: one file as before; several in one process, each
// answered in turn, the exit status the worst of them.
#include <charconv>
#include <cmath>

#include "cli/calc_json.h"
#include "cli/calc_run.h"
#include "cli/calc_text.h"
#include "cli/commands.h"
#include "model/tables.h"
#include "files/shown_text.h"

namespace lodrex {
namespace {

using Json = nlohmann::ordered_json;

// The columns of --csv: what identifies the joint, what decides it and the verdicts.
constexpr const char* kCsvHeader =
    "file,status,verdict,connection_type,member_kind,timber_class,b1,h1,b2,h2,bolt,bolt_count,connector,"
    "layout_code,spacing,load_p,alpha,load_duration_class,service_class,kmod,fv_rk,connector_rk,rd_bolts,"
    "rd_connectors,utilisation,splitting_ratio,sum_1,sum_2,utilisation_ok,splitting_ok,spacing_ok,message\n";

// A field quoted when it holds a comma, a quote or a line break.
void csv_field(std::string& row, const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        row += text;
    } else {
        row += '"';
        for (char c : text) {
            if (c == '"') row += '"';
            row += c;
        }
        row += '"';
    }
    row += ',';
}

// The shortest text that reads back to the same float; empty when it has no value.
void csv_number(std::string& row, float v) {
    if (std::isfinite(v)) {
        char buf[32];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
        row.append(buf, ec == std::errc{} ? end : buf);
    }
    row += ',';
}

void csv_int(std::string& row, long v) { row += std::to_string(v) + ','; }

const char* yes_no(bool ok) { return ok ? "yes" : "no"; }

std::string trimmed(const std::string& text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string{} : text.substr(0, end + 1);
}

std::string csv_error_row(const std::string& file, const std::string& message) {
    std::string row;
    csv_field(row, file);
    row += "error,error,";
    for (int i = 3; i < 31; ++i) row += ',';
    csv_field(row, message);
    row.back() = '\n';
    return row;
}

std::string csv_row(const std::string& file, const CalcRun& run) {
    const DesignState& s = run.state;
    std::string row;
    csv_field(row, file);
    const bool done = run.outcome == RecalcOutcome::done;
    const Checks c = evaluate_checks(run);
    row += status_name(run.outcome);
    row += ',';
    row += !done ? "not_calculated," : c.all_pass ? "pass," : "fail,";
    csv_int(row, s.connection_type);
    row += s.member_kind == MemberKind::glulam ? "glulam," : "sawn,";
    const auto timber = lookup_class(s.member_kind,
                                     s.member_kind == MemberKind::glulam ? s.glulam_class_index : s.sawn_class_index);
    csv_field(row, timber ? timber->name : "");
    csv_number(row, s.b1);
    csv_number(row, s.h1);
    csv_number(row, s.b2);
    csv_number(row, s.h2);
    const auto bolt = lookup_bolt(s.bolt_index);
    csv_field(row, bolt ? bolt->name : "");
    csv_int(row, s.bolt_count);
    const auto connector = s.with_connectors ? lookup_connector(s.connector_index) : std::nullopt;
    csv_field(row, connector ? connector->name_eng : "");
    csv_field(row, trimmed(s.layout_code));
    csv_field(row, spacing_list_text(s.spacing_index));
    csv_number(row, s.load_p);
    csv_number(row, s.alpha);
    csv_int(row, s.load_duration_class);
    csv_int(row, s.service_class);
    csv_number(row, s.kmod);
    if (done) {
        csv_number(row, s.fv_rk);
        if (s.with_connectors)
            csv_number(row, s.connector_rk);
        else
            row += ',';
        csv_number(row, s.rd_bolts);
        if (s.with_connectors)
            csv_number(row, s.rd_connectors);
        else
            row += ',';
        csv_number(row, s.utilisation);
        csv_number(row, s.splitting_ratio);
        csv_number(row, run.table.sum_1.bolt_sum);
        csv_number(row, run.table.sum_2.bolt_sum);
        row += yes_no(c.utilisation_ok);
        row += ',';
        row += c.splitting_ok ? yes_no(*c.splitting_ok) : "";
        row += ',';
        row += yes_no(c.spacing_ok);
        row += ',';
    } else {
        row += ",,,,,,,,,,,";
    }
    csv_field(row, shown_text(outcome_message(run)));
    row.back() = '\n';
    return row;
}

}  // namespace

int run_calc(const CalcOptions& options, std::ostream& out, std::ostream& err) {
    const bool several = options.files.size() > 1;
    if (options.format == CalcOptions::csv) out << kCsvHeader;
    int worst = 0;
    std::string line;
    for (const std::string& file : options.files) {
        CalcRun run;
        int code = 0;
        if (const auto error = calculate_project_file(file, run)) {
            code = 2;
            const std::string message = file_error_message(*error, Language::eng, run.state.file_version);
            if (options.format == CalcOptions::json && several) {
                out << dump_json_line(Json{{"file", file}, {"status", "error"}, {"message", message}}) << "\n";
            } else if (options.format == CalcOptions::csv) {
                out << csv_error_row(file, shown_text(message));
            }
            if (!several || options.format == CalcOptions::text) err << "lodrex calc: " << shown_text(message) << "\n";
        } else {
            code = calc_exit_code(run);
            switch (options.format) {
                case CalcOptions::json:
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
