// lodrex new -o FILE [field=value ...]: a project file from the new-project defaults with the
// named fields set, written exactly as the window would save it after opening it.
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "cli/calc_run.h"
#include "cli/commands.h"
#include "files/cp1252.h"
#include "files/record_state.h"
#include "files/shown_text.h"
#include "model/design_rules.h"

namespace lodrex {
namespace {

std::size_t char_count(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Sets the one field called `name` from the text `value`; `error` says why it could not.
struct FieldSetter {
    const std::string& name;
    const std::string& value;
    bool found = false;
    std::string error;

    void operator()(const char* n, std::string& text, std::size_t width) {
        if (name != n) return;
        found = true;
        if (!fits_cp1252(value))
            error = "holds a character a project file cannot store";
        else if (char_count(value) > width)
            error = "is longer than " + std::to_string(width) + " characters";
        else
            text = fixed_width(value, width);
    }
    void operator()(const char* n, std::int16_t& v) {
        if (name != n) return;
        found = true;
        int parsed = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec != std::errc{} || end != value.data() + value.size() || parsed < -32768 || parsed > 32767)
            error = "needs a whole number";
        else
            v = static_cast<std::int16_t>(parsed);
    }
    void operator()(const char* n, bool& v) {
        if (name != n) return;
        found = true;
        if (value == "true" || value == "1" || value == "-1")
            v = true;
        else if (value == "false" || value == "0")
            v = false;
        else
            error = "needs true or false";
    }
    void operator()(const char* n, float& v) {
        if (name != n) return;
        found = true;
        float parsed = 0;
        const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        if (ec != std::errc{} || end != value.data() + value.size() || !std::isfinite(parsed))
            error = "needs a number such as 12.5";
        else if (const auto refusal = check_physical_bounds(n, parsed))
            error = "is beyond the physical bounds, allowed is " + refusal->allowed;
        else
            v = parsed;
    }
};

// Values the record accepts but a new project should not carry.
std::optional<std::string> value_rule(const std::string& name, const std::string& value) {
    if (name == "language" && value != "Nor" && value != "Eng") return "needs Nor or Eng";
    if (name == "layout_alt" && value != "a" && value != "b") return "needs a or b";
    return std::nullopt;
}

// The record spells some inputs as two flags: one of bolts only / with connectors, one of single /
// doubled per member. A flag given alone sets its partner; a pair given both ways is refused.
// Then the design's rules (model/design_rules.h): at most one member doubled, and the angle of
// the types that fix it.
std::optional<std::string> keep_pairs(ProjectRecord& r, const std::set<std::string>& given) {
    const auto pair = [&](const char* first, bool& a, const char* second, bool& b) -> std::optional<std::string> {
        const bool has_a = given.count(first) > 0, has_b = given.count(second) > 0;
        if (has_a && has_b && a == b) return std::string("exactly one of ") + first + " and " + second + " is true";
        if (has_a && !has_b) b = !a;
        if (has_b && !has_a) a = !b;
        return std::nullopt;
    };
    if (auto e = pair("with_connectors", r.with_connectors, "bolts_only", r.bolts_only)) return e;
    if (auto e = pair("double_shear_1", r.double_shear_1, "single_shear_1", r.single_shear_1)) return e;
    if (auto e = pair("double_shear_2", r.double_shear_2, "single_shear_2", r.single_shear_2)) return e;
    if (!doubled_member(r.double_shear_1, r.double_shear_2)) return std::string("only one member can be doubled");
    if (const auto alpha = fixed_alpha(r.connection_type)) {
        if (given.count("alpha") && r.alpha != *alpha) return std::string("alpha is 90 for connection types 4 and 5");
        r.alpha = *alpha;
    }
    return std::nullopt;
}

}  // namespace

int run_new(const NewOptions& options, std::ostream& out, std::ostream& err) {
    (void)out;
    const std::string& output = options.output;
    std::vector<std::pair<std::string, std::string>> fields;
    std::set<std::string> given;
    for (const auto& a : options.fields) {
        const auto eq = a.find('=');
        if (eq == std::string::npos || eq == 0) {
            err << "lodrex new: expected field=value, got \"" << shown_text(a)
                << "\" (lodrex new --help lists the fields)\n";
            return 2;
        }
        auto name = a.substr(0, eq);
        if (!given.insert(name).second) {
            err << "lodrex new: field " << shown_text(name) << " is given twice\n";
            return 2;
        }
        fields.emplace_back(std::move(name), a.substr(eq + 1));
    }

    // The defaults of a new project follow its language.
    DesignState s;
    SpacingTable table;
    for (const auto& [name, value] : fields)
        if (name == "language" && !value_rule(name, value)) s.language = language_from_text(value);
    start_design(s, table);

    ProjectRecord record = fill_project_record(s, s.project_name, s.identification);
    for (const auto& [name, value] : fields) {
        FieldSetter set{name, value, false, {}};
        visit_record_fields(record, set);
        if (!set.found) {
            err << "lodrex new: unknown field " << shown_text(name) << " (lodrex new --help lists the fields)\n";
            return 2;
        }
        if (set.error.empty())
            if (auto e = value_rule(name, value)) set.error = *e;
        if (!set.error.empty()) {
            err << "lodrex new: " << shown_text(name) << "=" << shown_text(value) << " " << set.error << "\n";
            return 2;
        }
    }
    if (auto e = keep_pairs(record, given)) {
        err << "lodrex new: " << *e << "\n";
        return 2;
    }
    if (auto refusal = validate_project_record(record)) {
        err << "lodrex new: " << shown_text(refusal_message(*refusal, Language::eng, s.file_version)) << "\n";
        return 2;
    }

    // Open the record as the window would, so derived texts and sections match the fields.
    CalcRun run;
    run.record = record;
    run.outcome = open_design(run.state, run.table, record);
    const auto final_record = fill_project_record(run.state, run.state.project_name, run.state.identification);
    if (auto error = write_project_file(output, final_record)) {
        err << "lodrex new: " << shown_text(file_error_message(*error, Language::eng, s.file_version)) << "\n";
        return 2;
    }
    if (run.outcome != RecalcOutcome::done)
        err << "lodrex new: note: the design is not calculated: " << outcome_message(run) << "\n";
    return 0;
}

}  // namespace lodrex
