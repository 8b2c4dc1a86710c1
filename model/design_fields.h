// The fields of the design that leave the program, each declared once: the name it goes by
// everywhere (the keys of `lodrex calc --json`, the project file's field names that
// `lodrex new` takes, the columns of calc --csv), where it lives in DesignState, its unit, the
// pattern the window shows it in, and, for an input, the physical bounds beyond which it
// describes no joint. The readers walk or look up this table instead of repeating names and
// patterns:
//   - calc --json writes its "results" from the rows marked `result`, in the table's order;
//   - calc's text takes the decimals of a pattern and the unit;
//   - calc --csv names its columns of design values by the field and reads them through the row;
//   - the window formats its boxes and result labels with the pattern (a label's text carries
//     one blank after the number: "0.00 ");
//   - project files and `lodrex new` refuse a number beyond its bounds (check_physical_bounds),
//     and so does the window when the value is typed, naming the bound and unit of the row.
// The project record's own layout (field order, byte widths, offsets) is the codec's list,
// visit_record_fields in files/project_record.h; the record's number fields are declared here
// under the same names for their units and bounds (a test holds the two together).
//
// Units: mm, kN, N, Nmm, N/mm2, kg/m3, degrees; "" for factors, ratios, counts, flags and texts.
// Patterns: "0", "00", "0.0", "0.00" (see format_number); "" for a field that neither the window
// nor calc's text shows as a number of its own (the report and the calculation sheet keep their
// own printed layouts).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "model/design_state.h"
#include "model/physical_bounds.h"

namespace lodrex {

struct Bounds {
    float lo;
    float hi;
};

// Where a field lives. A pointer to a member of a base of DesignState converts to one of these.
using DesignMember =
    std::variant<float DesignState::*, std::int16_t DesignState::*, bool DesignState::*, std::string DesignState::*>;

struct DesignField {
    const char* name;
    DesignMember member;
    const char* unit;
    const char* pattern;
    bool result;  // part of the calculation's answer (calc --json "results")
    std::optional<Bounds> bounds = std::nullopt;
};

inline constexpr Bounds kSizeBounds{0.0f, kMaxMemberSize};

// Inputs that are not part of the answer first, then the answer in the order calc --json gives it.
inline constexpr DesignField kDesignFields[] = {
    // --- Inputs ------------------------------------------------------------------------------
    {"load_duration_class", &DesignState::load_duration_class, "", "", false},
    {"service_class", &DesignState::service_class, "", "0", false},
    {"connection_type", &DesignState::connection_type, "", "", false},
    {"gamma_m", &DesignState::gamma_m, "", "0.00", false},
    {"load_p", &DesignState::load_p, "kN", "0.0", false, Bounds{-kMaxLoad, kMaxLoad}},  // shown as |P|
    {"alpha", &DesignState::alpha, "degrees", "0.0", false},
    {"he_manual_value", &DesignState::he_manual_value, "mm", "0", false, Bounds{0.0f, kMaxManualHe}},

    // --- The answer ----------------------------------------------------------------------------
    {"kmod", &DesignState::kmod, "", "0.00", true},
    {"bolt_count", &DesignState::bolt_count, "", "", true},
    {"connector_diameter", &DesignState::connector_diameter, "mm", "", true},
    {"shear_code", &DesignState::shear_code, "", "", true},
    {"layout_code", &DesignState::layout_code, "", "", true},
    {"alternatives_available", &DesignState::alternatives_available, "", "", true},
    {"bolt_diameter", &DesignState::bolt_diameter, "mm", "0", true},
    {"bolt_fuk", &DesignState::bolt_fuk, "N/mm2", "", true},
    {"washer_diameter", &DesignState::washer_diameter, "mm", "0.0", true},
    {"washer_thickness", &DesignState::washer_thickness, "mm", "0.0", true},
    {"density", &DesignState::density, "kg/m3", "0.0", true},
    {"fc90k", &DesignState::fc90k, "N/mm2", "0.0", true},
    // The sections: typed in free mode, taken from the standard lists otherwise.
    {"b1", &DesignState::b1, "mm", "0.0", true, kSizeBounds},
    {"h1", &DesignState::h1, "mm", "0.0", true, kSizeBounds},
    {"b2", &DesignState::b2, "mm", "0.0", true, kSizeBounds},
    {"h2", &DesignState::h2, "mm", "0.0", true, kSizeBounds},
    {"k90", &DesignState::k90, "", "", true},
    {"fh0k", &DesignState::fh0k, "N/mm2", "", true},
    {"fh1k", &DesignState::fh1k, "N/mm2", "", true},
    {"fh2k", &DesignState::fh2k, "N/mm2", "", true},
    {"beta", &DesignState::beta, "", "", true},
    {"angle_1", &DesignState::angle_1, "degrees", "", true},
    {"angle_2", &DesignState::angle_2, "degrees", "", true},
    {"t1", &DesignState::t1, "mm", "", true},
    {"t2", &DesignState::t2, "mm", "", true},
    {"t1_label", &DesignState::t1_label, "", "", true},
    {"t2_label", &DesignState::t2_label, "", "", true},
    {"my_rk", &DesignState::my_rk, "Nmm", "", true},
    {"bolt_tensile", &DesignState::bolt_tensile, "N", "", true},
    {"washer_bearing", &DesignState::washer_bearing, "N", "", true},
    {"fax_rk", &DesignState::fax_rk, "N", "", true},
    {"rk_a", &DesignState::rk_a, "N", "", true},
    {"rk_b", &DesignState::rk_b, "N", "", true},
    {"rk_c", &DesignState::rk_c, "N", "", true},
    {"rk_d", &DesignState::rk_d, "N", "", true},
    {"rk_e", &DesignState::rk_e, "N", "", true},
    {"rk_f", &DesignState::rk_f, "N", "", true},
    {"rk_g", &DesignState::rk_g, "N", "", true},
    {"rk_h", &DesignState::rk_h, "N", "", true},
    {"rk_j", &DesignState::rk_j, "N", "", true},
    {"rk_k", &DesignState::rk_k, "N", "", true},
    {"fv_rk", &DesignState::fv_rk, "N", "0", true},  // one bolt, one shear plane
    {"connector_height", &DesignState::connector_height, "mm", "", true},
    {"connector_rk", &DesignState::connector_rk, "kN", "0.00", true},
    {"nef_spacing", &DesignState::nef_spacing, "mm", "", true},
    {"rows", &DesignState::rows, "", "", true},
    {"fasteners_per_row", &DesignState::fasteners_per_row, "", "", true},
    {"nef_applies", &DesignState::nef_applies, "", "", true},
    {"nef_bolt_row", &DesignState::nef_bolt_row, "", "", true},
    {"nef_bolts", &DesignState::nef_bolts, "", "0.00", true},
    {"nef_connector_row", &DesignState::nef_connector_row, "", "", true},
    {"nef_connectors", &DesignState::nef_connectors, "", "0.0", true},
    {"rd_bolts", &DesignState::rd_bolts, "kN", "0.0", true},
    {"rd_connectors", &DesignState::rd_connectors, "kN", "0.0", true},
    {"utilisation", &DesignState::utilisation, "", "0.00", true},
    {"he", &DesignState::he, "mm", "00", true},
    {"f90_rd", &DesignState::f90_rd, "kN", "0.00", true},
    {"f_perp", &DesignState::f_perp, "kN", "0.00", true},
    {"splitting_ratio", &DesignState::splitting_ratio, "", "0.00", true},
};

// The row of a field, found while compiling: a name that is not in the table does not build.
consteval const DesignField& design_field(std::string_view name) {
    for (const DesignField& f : kDesignFields)
        if (name == f.name) return f;
    throw "no design field of this name";
}

// The row of a field named at run time (a file's or the command line's field); nullptr when
// the table has none.
inline const DesignField* find_design_field(std::string_view name) {
    for (const DesignField& f : kDesignFields)
        if (name == f.name) return &f;
    return nullptr;
}

// The value of a number field (a flag counts 0 or 1); NaN for a text.
inline double number(const DesignState& s, const DesignField& f) {
    return std::visit(
        [&](auto member) -> double {
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(s.*member)>>)
                return static_cast<double>(s.*member);
            else
                return std::numeric_limits<double>::quiet_NaN();
        },
        f.member);
}

// The decimals a pattern shows: 0 for "0" and "00", 1 for "0.0", 2 for "0.00".
constexpr int decimals(std::string_view pattern) {
    const auto point = pattern.find('.');
    if (point == std::string_view::npos) return 0;
    int n = 0;
    for (auto c : pattern.substr(point + 1)) n += c == '0';
    return n;
}

// Calls v(name, value) for every field of the answer in the table's order, value typed as it
// is held (float, std::int16_t, bool or std::string).
template <class Visitor>
void visit_result_fields(const DesignState& s, Visitor&& v) {
    for (const DesignField& f : kDesignFields)
        if (f.result) std::visit([&](auto member) { v(f.name, s.*member); }, f.member);
}

}  // namespace lodrex
