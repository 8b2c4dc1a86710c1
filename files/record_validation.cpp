// The checks a decoded record must pass before any of it is applied, and the words that tell
// the engineer why a file was refused.
#include <cmath>
#include <cstdio>

#include "files/project_record.h"
#include "files/record_state.h"
#include "model/design_fields.h"
#include "model/sections.h"
#include "model/tables.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

std::optional<RecordRefusal> check_range(const char* field, int value, int lo, int hi) {
    if (value >= lo && value <= hi) return std::nullopt;
    return RecordRefusal{RefusalReason::out_of_range, field, std::to_string(value),
                         std::to_string(lo) + ".." + std::to_string(hi)};
}

std::optional<RecordRefusal> check_finite(const char* field, float value) {
    if (std::isfinite(value)) return std::nullopt;
    return RecordRefusal{RefusalReason::not_finite, field,
                         std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity"), ""};
}

// The material factor divides every design capacity: below 1.0 it raises them above the
// characteristic values, at 0 or below they come out infinite or negative and every check would
// pass. No control changes it, so only a damaged or hand-made file carries such a value.
std::optional<RecordRefusal> check_factor(const char* field, float value) {
    if (auto refusal = check_finite(field, value)) return refusal;
    if (value >= 1.0f) return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return RecordRefusal{RefusalReason::out_of_range, field, text, ">= 1.0"};
}

// Seven digits: enough to tell a value just beyond a bound from the bound.
std::string shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

// The bounds and unit of the field come from its row in model/design_fields.h. A size of 0 is
// how an empty box is held; the calculation answers a member size of 0 by stopping, and a
// hand-entered he of 0 fails the splitting check.
std::optional<RecordRefusal> check_physical_bounds(const std::string& field, float value) {
    const DesignField* f = find_design_field(field);
    if (!f || !f->bounds) return std::nullopt;
    if (auto refusal = check_finite(f->name, value)) return refusal;
    const Bounds b = *f->bounds;
    if (value >= b.lo && value <= b.hi) return std::nullopt;
    return RecordRefusal{RefusalReason::out_of_range, field, shown(value),
                         shown(b.lo) + ".." + shown(b.hi) + " " + f->unit};
}

std::optional<RecordRefusal> validate_project_record(const ProjectRecord& r) {
    const auto last = [](auto size) { return static_cast<int>(size) - 1; };
    std::optional<RecordRefusal> refusal;
    // First failing check in file order wins.
    const auto check = [&](std::optional<RecordRefusal> result) {
        if (!refusal && result) refusal = std::move(result);
    };
    check(check_range("load_duration_class", r.load_duration_class, 1, 5));
    check(check_range("service_class", r.service_class, 1, 3));
    check(check_factor("gamma_m", r.gamma_m));
    check(check_range("bolt_index", r.bolt_index, 0, last(kBolts.size())));
    check(check_range("connector_index", r.connector_index, 0, last(kConnectors.size())));
    check(check_range("bolt_count_index", r.bolt_count_index, 0, last(kBoltCounts.size())));
    const auto kind = member_kind_from_text(r.member_kind);
    if (!kind)
        check(RecordRefusal{RefusalReason::unknown_member_kind, "member_kind", r.member_kind,
                            std::string(kSawnText) + " / " + kGlulamText});
    check(check_range("sawn_class_index", r.sawn_class_index, 0, last(kSawnClasses.size())));
    // Opening takes the section positions only in standard mode, and the recalculation then
    // looks them up in the list of the stored kind.
    const int rows = kind ? last(section_list(*kind).size()) : -1;
    if (r.standard_dims && kind == MemberKind::sawn) {
        check(check_range("sawn_dim_index_1", r.sawn_dim_index_1, 0, rows));
        check(check_range("sawn_dim_index_2", r.sawn_dim_index_2, 0, rows));
    }
    check(check_range("glulam_class_index", r.glulam_class_index, 0, last(kGlulamClasses.size())));
    if (r.standard_dims && kind == MemberKind::glulam) {
        check(check_range("glulam_dim_index_1", r.glulam_dim_index_1, 0, rows));
        check(check_range("glulam_dim_index_2", r.glulam_dim_index_2, 0, rows));
    }
    if (!r.standard_dims) {
        check(check_physical_bounds("b1", r.b1));
        check(check_physical_bounds("h1", r.h1));
        check(check_physical_bounds("b2", r.b2));
        check(check_physical_bounds("h2", r.h2));
    }
    check(check_physical_bounds("load_p", r.load_p));
    check(check_finite("alpha", r.alpha));
    check(check_range("connection_type", r.connection_type, 1, 5));
    check(check_range("spacing_index", r.spacing_index, 0, kSpacingChoices - 1));
    if (r.manual_he) check(check_physical_bounds("he_manual_value", r.he_manual_value));
    return refusal;
}

std::string refusal_message(const RecordRefusal& f, Language language, const std::string& version) {
    switch (f.reason) {
        case RefusalReason::incompatible:
            // The program's own words, the same in both languages.
            return "Input file not compatible with Lodrex" + std::string(" Version  ") + version;
        case RefusalReason::too_short: return fill(text(TextId::file_too_short, language), {f.value, f.allowed});
        case RefusalReason::out_of_range:
            return fill(text(TextId::file_out_of_range, language), {f.field, f.value, f.allowed});
        case RefusalReason::not_finite: return fill(text(TextId::file_not_finite, language), {f.field, f.value});
        case RefusalReason::unknown_member_kind:
            return fill(text(TextId::file_unknown_member_kind, language), {f.field, f.value, f.allowed});
    }
    return {};
}

}  // namespace lodrex
