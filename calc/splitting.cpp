#include "calc/splitting.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "spacing/layouts.h"

namespace lodrex {

int splitting_member(int connection_type) { return connection_type == 1 ? 2 : 1; }

std::optional<EdgeDistance> edge_distance(const DesignState& s, const SpacingTable& table) {
    const Layout* l = find_layout(s.layout_code);
    if (!l) return std::nullopt;
    const SpacingRow* x = table.row(is_compression(s) ? l->he_row_compression : l->he_row_tension);
    if (!x) return std::nullopt;
    const bool member_2 = splitting_member(l->type) == 2;
    const float h = member_2 ? s.h2 : s.h1;
    const float b = member_2 ? s.b2 : s.b1;
    // he reaches the centre of the farthest fastener; a connector there needs its own distance
    // from the unloaded edge.
    const float x_min = s.with_connectors ? std::max(x->bolt_min, x->connector_min) : x->bolt_min;
    return EdgeDistance{h, b, h - x_min};
}

float manual_he_limit(const DesignState& s) {
    const float h = splitting_member(s.connection_type) == 2 ? s.h2 : s.h1;
    float edge = 3.0f * s.bolt_diameter;
    if (s.with_connectors) edge = std::max(edge, 0.6f * s.connector_diameter);
    return h - edge;
}

// The limit is compared to a thousandth of a millimetre, so that the value it is shown as (h less
// 0.6 x 117 is 152.8) is taken as typed.
bool manual_he_in_range(const DesignState& s, float he) { return he > 0.0f && he <= manual_he_limit(s) + 1e-3f; }

void no_splitting_value(DesignState& s) {
    s.f90_rd = std::numeric_limits<float>::quiet_NaN();
    s.f_perp = std::numeric_limits<float>::quiet_NaN();
    s.splitting_ratio = std::numeric_limits<float>::quiet_NaN();
}

bool splitting_member_is_doubled(std::string_view shear_code) {
    // Type 1 splits member 2 (doubled in case 3); types 2 to 5 split member 1 (doubled in case 2):
    // "1.3", "2.2", "3.2", "4.2", "5.2".
    if (shear_code.size() != 3 || shear_code[1] != '.') return false;
    const char type = shear_code[0], shear_case = shear_code[2];
    return type == '1' ? shear_case == '3' : type >= '2' && type <= '5' && shear_case == '2';
}

void splitting_check(DesignState& s, float h, float he, float b) {
    const double p = splitting_member_is_doubled(s.shear_code) ? s.load_p / 2.0 : s.load_p;
    s.f_perp = static_cast<float>(std::fabs(p) * std::sin(s.alpha / 57.297));
    if (!(he > 0.0f && he < h && b > 0.0f)) {
        s.f90_rd = std::numeric_limits<float>::quiet_NaN();
        s.splitting_ratio = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // The factor w of the standard is 1 for bolts.
    s.f90_rd = static_cast<float>(s.kmod * 14.0 * b * std::sqrt(he / (1.0 - static_cast<double>(he) / h)) / 1000.0 /
                                  s.gamma_m);
    s.splitting_ratio = static_cast<float>(static_cast<double>(s.f_perp) / s.f90_rd);
}

bool splitting_passes(const DesignState& s) {
    return std::isfinite(s.splitting_ratio) && !(s.f90_rd < 0.0f) && s.splitting_ratio >= 0.0f &&
           s.splitting_ratio <= 1.0f;
}

}  // namespace lodrex
