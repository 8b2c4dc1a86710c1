/*
 * Builds the plain-text answer of calc for a terminal. The inputs block is always written. After
 * it comes either the reason nothing was computed, or the results with their verdicts and a
 * closing line. Numbers are formatted by the helpers here: each design field uses the decimals and
 * unit of its entry in the field table, so the text matches what the window shows. The verdicts
 * come from evaluate_checks, and the spacing sums are read from the run's spacing table.
 */
#include "cli/calc_text.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "calc/connector_capacity.h"
#include "spacing/spacing_rules.h"
#include "model/design_fields.h"
#include "model/tables.h"
#include "files/shown_text.h"

namespace lodrex {
namespace {

// A value with a fixed number of decimals, as the window shows it; "-" when not finite.
std::string num(float v, int decimals) {
    // Non-finite values such as NaN or infinity print as "-" rather than as printf's "nan" or
    // "inf".
    if (!std::isfinite(v)) return "-";
    char buf[64];
    // The precision comes from the argument list through "%.*f"; for example num(12.345f, 1) gives
    // "12.3".
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}

// A field of the design with the decimals of its pattern (model/design_fields.h), and the same
// followed by its unit.
std::string num(const DesignState& s, const DesignField& f) { return num(number(s, f), decimals(f.pattern)); }
std::string with_unit(const DesignState& s, const DesignField& f) { return num(s, f) + " " + f.unit; }

// A text of the file without its trailing blanks, control characters escaped.
std::string trimmed(const std::string& text) {
    // Only spaces are trimmed, and only at the end. A text that is empty or all spaces becomes an
    // empty string without going through shown_text, and "Hall   " becomes "Hall".
    const auto end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string{} : shown_text(text.substr(0, end + 1));
}

const char* verdict(bool ok) { return ok ? "OK" : "NOT OK"; }

const char* type_text(int type) {
    static const char* names[] = {"top chord and bottom chord", "beam and hanging column", "top chord and collar beam",
                                  "beam and column below (hanger)", "beam and standing column"};
    // Types 1 to 5 index names[type - 1], so type 3 gives "top chord and collar beam"; any other
    // number gives "unknown".
    return type >= 1 && type <= 5 ? names[type - 1] : "unknown";
}

void inputs(std::ostream& o, const DesignState& s) {
    const bool glulam = s.member_kind == MemberKind::glulam;
    // Sawn and glulam keep separate class indices, and only the one belonging to the chosen member
    // kind is used.
    const int class_index = glulam ? s.glulam_class_index : s.sawn_class_index;
    const auto timber = lookup_class(s.member_kind, class_index);
    const auto bolt = lookup_bolt(s.bolt_index);
    const auto connector = lookup_connector(s.connector_index);
    o << "Project         " << trimmed(s.project_name) << "\n";
    o << "Identification  " << trimmed(s.identification) << "\n";
    o << "Connection      type " << s.connection_type << ", " << type_text(s.connection_type) << "; member 1 "
      << (is_doubled(s, 1) ? "doubled" : "single") << ", member 2 " << (is_doubled(s, 2) ? "doubled" : "single")
      << "\n";
    o << "Timber          " << (glulam ? "glued laminated " : "sawn ") << (timber ? timber->name : "?")
      << (s.standard_dims ? ", standard sections" : ", free sections") << "\n";
    // Sections are named in whole millimetres, as the standard lists name them.
    o << "Sections        member 1 " << num(s.b1, 0) << " x " << num(s.h1, 0) << " mm, member 2 " << num(s.b2, 0)
      << " x " << num(s.h2, 0) << " mm\n";
    // A bolt or connector index the table lookup does not find is shown as "?" instead of failing.
    o << "Fasteners       " << s.bolt_count << " x " << (bolt ? bolt->name : "?");
    if (s.with_connectors) o << " with " << (connector ? text(connector->name, Language::eng) : "?") << " connectors";
    o << ", layout " << s.layout_code << ", spacing " << spacing_list_text(s.spacing_index) << "\n";
    // The load is printed as a magnitude, and is_compression supplies the word for its direction;
    // the decimals and unit still come from the load_p field entry.
    constexpr const DesignField& load = design_field("load_p");
    o << "Load            P = " << num(std::fabs(s.load_p), decimals(load.pattern)) << " " << load.unit << " "
      << (is_compression(s) ? "compression" : "tension") << ", alpha = " << with_unit(s, design_field("alpha")) << "\n";
    o << "Classes         load duration " << trimmed(s.load_duration_text) << ", service class " << s.service_class
      << ", gamma_M " << num(s, design_field("gamma_m")) << ", kmod " << num(s, design_field("kmod")) << "\n";
}

void results(std::ostream& o, const CalcRun& run, const Checks& c) {
    const auto& s = run.state;
    o << "Bolt capacity   fv,Rk = " << with_unit(s, design_field("fv_rk"))
      << " per shear plane; d = " << with_unit(s, design_field("bolt_diameter")) << ", washer "
      << num(s, design_field("washer_diameter")) << " x " << with_unit(s, design_field("washer_thickness")) << "\n";
    if (s.with_connectors)
        o << "Connector       Rk = " << with_unit(s, design_field("connector_rk")) << " per connector\n";
    // When nef_applies is set, the effective counts come from the design fields with their
    // decimals. Otherwise the plain bolt count is printed as a whole number, for connectors too.
    o << "Effective       " << (s.nef_applies ? num(s, design_field("nef_bolts")) : std::to_string(s.bolt_count))
      << " bolts";
    if (s.with_connectors)
        o << ", " << (s.nef_applies ? num(s, design_field("nef_connectors")) : std::to_string(s.bolt_count))
          << " connectors";
    o << "\n";
    o << "Capacity        Rd = " << with_unit(s, design_field("rd_bolts")) << " (bolts)";
    if (s.with_connectors) o << " + " << with_unit(s, design_field("rd_connectors")) << " (connectors)";
    o << "\n";
    o << "Utilisation     " << num(s, design_field("utilisation")) << "  " << verdict(c.utilisation_ok) << "\n";
    o << "Splitting       he = " << with_unit(s, design_field("he"))
      << ", F90,Rd = " << with_unit(s, design_field("f90_rd")) << ", F_perp = " << with_unit(s, design_field("f_perp"))
      << ", ratio " << num(s, design_field("splitting_ratio")) << "  "
      << (c.splitting_ok ? verdict(*c.splitting_ok) : "NO VALUE") << "\n";
    // Writes one member's sums against its depth h. sum_fits picks the sign, so a fitting sum
    // reads " <= " and one that does not reads " > ". The connector sum is added only when
    // connectors are used.
    const auto sum_line = [&](const char* member, const SpacingSum& sum, float depth) {
        o << "                " << member << ": " << trimmed(std::string(sum.label)) << " = " << num(sum.bolt_sum, 0)
          << (sum_fits(sum.bolt_sum, depth) ? " <= " : " > ") << num(depth, 0) << " mm (bolts)";
        if (s.with_connectors)
            o << ", " << num(sum.connector_sum, 0) << (sum_fits(sum.connector_sum, depth) ? " <= " : " > ")
              << num(depth, 0) << " mm (connectors)";
        o << "\n";
    };
    o << "Spacing         " << verdict(c.spacing_ok) << "\n";
    sum_line("member 1", run.table.sum_1, s.h1);
    sum_line("member 2", run.table.sum_2, s.h2);
    // The thickness line is written only when connector_thickness returns a value.
    if (const auto t = connector_thickness(s)) {
        o << "Connector       thickness " << verdict(c.connector_thickness_ok) << ": member 1 " << num(t->present_1, 0)
          << (t->fits_1() ? " >= " : " < ") << num(t->needed_1, 1) << " mm, member 2 " << num(t->present_2, 0)
          << (t->fits_2() ? " >= " : " < ") << num(t->needed_2, 1) << " mm (he = " << num(t->embedment, 2) << " mm)\n";
    }
}

}  // namespace

std::string calc_text(const CalcRun& run) {
    std::ostringstream o;
    inputs(o, run.state);
    o << "\n";
    // The results are skipped and evaluate_checks is never called for a run that was not computed;
    // only the inputs and the reason are printed.
    if (run.outcome != RecalcOutcome::done) {
        o << "Not calculated: " << outcome_message(run) << "\n";
        return o.str();
    }
    const auto checks = evaluate_checks(run);
    results(o, run, checks);
    // The closing line repeats all_pass, which decides the exit status as well.
    o << "\n" << (checks.all_pass ? "All checks pass." : "A check fails.") << "\n";
    return o.str();
}

}  // namespace lodrex
