/*
 * Builds the CSV answer from one column table. Each column has a name, a rule for when it is
 * filled, and either its own text function or, without one, the design field of the same name.
 * csv_header, csv_row and csv_error_row all walk that same table, so their cells line up. csv_row
 * fills calculated columns only after a finished pass, and connector columns only when connectors
 * are used. Every cell goes through csv_field, which quotes where needed and appends a comma; the
 * last comma of a line is then replaced by the newline.
 */
#include "cli/calc_csv.h"

#include <charconv>
#include <cmath>

#include "files/shown_text.h"
#include "model/design_fields.h"
#include "model/tables.h"

namespace lodrex {
namespace {

// What one line is written from.
struct CsvLine {
    // These are references only, so a CsvLine must not outlive the file name, run and checks of
    // the csv_row call that builds it.
    const std::string& file;
    const CalcRun& run;
    const Checks& checks;
};

// The shortest text that reads back to the same float; empty when it has no value.
std::string number_text(float v) {
    if (!std::isfinite(v)) return {};
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // If to_chars reports an error, the range is empty, so the cell stays empty rather than
    // holding part of a number.
    return std::string(buf, ec == std::errc{} ? end : buf);
}

// A design field's value: floats as number_text, whole numbers as they are.
std::string field_text(const DesignState& s, const DesignField& f) {
    // A float member goes through number_text, so NaN and infinities give an empty cell. Any other
    // field's number is cast to long, which drops a fraction toward zero.
    if (const auto* member = std::get_if<float DesignState::*>(&f.member)) return number_text(s.*(*member));
    return std::to_string(static_cast<long>(number(s, f)));
}

std::string trimmed(const std::string& text) {
    // Only trailing spaces are removed, so "T1  " becomes "T1" and a text of spaces alone becomes
    // empty.
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string{} : text.substr(0, end + 1);
}

const char* yes_no(bool ok) { return ok ? "yes" : "no"; }

// When a column holds a value; otherwise its cell stays empty.
enum class Filled {
    always,
    calculated,  // the pass went through
    calculated_with_connectors,  // ... and the bolts carry connectors
};

struct CsvColumn {
    const char* name;
    Filled filled = Filled::always;
    // The cell's text; without one, the column is the design field of its name
    // (model/design_fields.h).
    std::string (*text)(const CsvLine&) = nullptr;
};

bool glulam(const DesignState& s) { return s.member_kind == MemberKind::glulam; }

// The order here is the column order of the header and of every row. The table is constexpr so the
// consteval check below can read it.
constexpr CsvColumn kColumns[] = {
    {"file", Filled::always, [](const CsvLine& l) { return l.file; }},
    {"status", Filled::always, [](const CsvLine& l) { return std::string(status_name(l.run.outcome)); }},
    {"verdict", Filled::always,
     [](const CsvLine& l) {
         // not_calculated wins whenever the pass stopped early, whatever the checks say.
         return std::string(l.run.outcome != RecalcOutcome::done ? "not_calculated"
                            : l.checks.all_pass                  ? "pass"
                                                                 : "fail");
     }},
    {"connection_type"},
    {"member_kind", Filled::always,
     [](const CsvLine& l) { return std::string(glulam(l.run.state) ? "glulam" : "sawn"); }},
    {"timber_class", Filled::always,
     [](const CsvLine& l) {
         const DesignState& s = l.run.state;
         const auto timber = lookup_class(s.member_kind, glulam(s) ? s.glulam_class_index : s.sawn_class_index);
         return timber ? std::string(timber->name) : std::string{};
     }},
    {"b1"},
    {"h1"},
    {"b2"},
    {"h2"},
    {"bolt", Filled::always,
     [](const CsvLine& l) {
         const auto bolt = lookup_bolt(l.run.state.bolt_index);
         return bolt ? std::string(bolt->name) : std::string{};
     }},
    {"bolt_count"},
    {"connector", Filled::always,
     [](const CsvLine& l) {
         const DesignState& s = l.run.state;
         // Without connectors the cell stays empty, even if connector_index names a connector.
         const auto connector = s.with_connectors ? lookup_connector(s.connector_index) : std::nullopt;
         return connector ? std::string(text(connector->name, Language::eng)) : std::string{};
     }},
    {"layout_code", Filled::always, [](const CsvLine& l) { return trimmed(l.run.state.layout_code); }},
    {"spacing", Filled::always, [](const CsvLine& l) { return spacing_list_text(l.run.state.spacing_index); }},
    {"load_p"},
    {"alpha"},
    {"load_duration_class"},
    {"service_class"},
    {"kmod"},
    {"fv_rk", Filled::calculated},
    {"connector_rk", Filled::calculated_with_connectors},
    {"rd_bolts", Filled::calculated},
    {"rd_connectors", Filled::calculated_with_connectors},
    {"utilisation", Filled::calculated},
    {"splitting_ratio", Filled::calculated},
    {"sum_1", Filled::calculated, [](const CsvLine& l) { return number_text(l.run.table.sum_1.bolt_sum); }},
    {"sum_2", Filled::calculated, [](const CsvLine& l) { return number_text(l.run.table.sum_2.bolt_sum); }},
    {"utilisation_ok", Filled::calculated,
     [](const CsvLine& l) { return std::string(yes_no(l.checks.utilisation_ok)); }},
    {"splitting_ok", Filled::calculated,
     [](const CsvLine& l) { return std::string(l.checks.splitting_ok ? yes_no(*l.checks.splitting_ok) : ""); }},
    {"spacing_ok", Filled::calculated, [](const CsvLine& l) { return std::string(yes_no(l.checks.spacing_ok)); }},
    {"message", Filled::always, [](const CsvLine& l) { return shown_text(outcome_message(l.run)); }},
};

// Every column without a text of its own names a design field.
consteval bool columns_name_design_fields() {
    // This runs at compile time, so a field-backed column name missing from kDesignFields stops
    // the build. That lets csv_row dereference find_design_field's result unchecked.
    for (const CsvColumn& c : kColumns) {
        if (c.text) continue;
        bool found = false;
        for (const DesignField& f : kDesignFields) found = found || std::string_view(c.name) == f.name;
        if (!found) return false;
    }
    return true;
}
static_assert(columns_name_design_fields(), "a CSV column without a text names no design field");

// A cell quoted when it holds a comma, a quote or a line break, and the separator after it.
void csv_field(std::string& row, const std::string& text) {
    // For example, a,b is written as "a,b" and a"b as "a""b".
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

}  // namespace

std::string csv_header() {
    std::string row;
    for (const CsvColumn& c : kColumns) row += std::string(c.name) + ',';
    // The trailing comma becomes the line end; kColumns is never empty, so back() exists.
    row.back() = '\n';
    return row;
}

std::string csv_row(const std::string& file, const CalcRun& run) {
    const Checks checks = evaluate_checks(run);
    const CsvLine line{file, run, checks};
    const bool done = run.outcome == RecalcOutcome::done;
    std::string row;
    for (const CsvColumn& c : kColumns) {
        const bool filled = c.filled == Filled::always ||
                            (done && (c.filled == Filled::calculated || run.state.with_connectors));
        if (!filled)
            row += ',';
        else if (c.text)
            csv_field(row, c.text(line));
        else
            csv_field(row, field_text(run.state, *find_design_field(c.name)));
    }
    row.back() = '\n';
    return row;
}

std::string csv_error_row(const std::string& file, const std::string& message) {
    std::string row;
    for (const CsvColumn& c : kColumns) {
        const std::string_view name = c.name;
        // Every other column is left empty, keeping the header's column count.
        csv_field(row, name == "file"                          ? file
                       : name == "status" || name == "verdict" ? std::string("error")
                       : name == "message"                     ? message
                                                               : std::string{});
    }
    row.back() = '\n';
    return row;
}

}  // namespace lodrex
