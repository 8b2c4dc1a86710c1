/*
 * Small setters on DesignInputs, each changing one choice and resetting the choices that depend on
 * it: the spacing index when the bolt or bolt count changes, or alpha, he and the doubled member
 * when the connection type changes. They return nothing, so callers read the state afterwards.
 */
#include "model/design_rules.h"

#include <cmath>

namespace lodrex {

std::optional<float> fixed_alpha(int connection_type) {
    if (connection_type == 4 || connection_type == 5) return 90.0f;
    return std::nullopt;
}

std::optional<Doubled> doubled_member(bool member_1, bool member_2) {
    if (member_1 && member_2) return std::nullopt;
    return member_1 ? Doubled::member_1 : member_2 ? Doubled::member_2 : Doubled::none;
}

void set_connection_type(DesignInputs& in, int type) {
    in.manual_he = false;
    in.spacing_index = 0;
    in.connection_type = static_cast<std::int16_t>(type);
    // Type 4 or 5 gives 90 degrees; types 1 to 3 give 27, replacing any alpha typed before.
    in.alpha = fixed_alpha(type).value_or(27.0f);
    in.doubled = Doubled::none;
}

void set_member_doubled(DesignInputs& in, int member, bool doubled) {
    // Any member number other than 1 is treated as member 2.
    const Doubled this_member = member == 1 ? Doubled::member_1 : Doubled::member_2;
    if (doubled)
        in.doubled = this_member;
    else if (in.doubled == this_member)
        in.doubled = Doubled::none;
}

void set_fasteners(DesignInputs& in, bool connectors) {
    in.with_connectors = connectors;
    if (connectors) in.connector_index = 1;
}

void set_bolt(DesignInputs& in, int bolt_index) {
    in.spacing_index = 0;
    in.bolt_index = static_cast<std::int16_t>(bolt_index);
}

void set_bolt_count(DesignInputs& in, int bolt_count_index) {
    in.spacing_index = 0;
    in.bolt_count_index = static_cast<std::int16_t>(bolt_count_index);
}

void set_timber_kind(DesignInputs& in, MemberKind kind) {
    in.member_kind = kind;
    in.standard_dims = true;
    if (kind == MemberKind::glulam) {
        in.glulam_dim_index_1 = 6;
        in.glulam_dim_index_2 = 7;
    } else {
        in.sawn_dim_index_1 = 2;
        in.sawn_dim_index_2 = 12;
    }
}

void set_section_row(DesignInputs& in, int member, int row) {
    const bool glulam = in.member_kind == MemberKind::glulam;
    const auto index = static_cast<std::int16_t>(row);
    // Only the present kind's index for that member changes, and a member other than 1 writes
    // member 2's index; b1..h2 are left for the calculation pass to take from the rows.
    if (member == 1)
        (glulam ? in.glulam_dim_index_1 : in.sawn_dim_index_1) = index;
    else
        (glulam ? in.glulam_dim_index_2 : in.sawn_dim_index_2) = index;
}

void set_load_direction(DesignInputs& in, bool compression) {
    // For example -12 with compression becomes 12, and 12 with tension becomes -12; a zero load
    // becomes 0 or -0, and is_compression counts both as tension.
    in.load_p = compression ? std::fabs(in.load_p) : -std::fabs(in.load_p);
}

}  // namespace lodrex
