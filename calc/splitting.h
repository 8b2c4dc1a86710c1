// Splitting check perpendicular to the grain of the loaded member: the design splitting
// capacity F90,Rd against the load component across that member's grain.
#pragma once

#include <optional>
#include <string_view>

#include "spacing/spacing_table.h"
#include "model/design_state.h"

namespace lodrex {

// The member examined: the bottom chord (member 2) in type 1, member 1 in types 2 to 5.
int splitting_member(int connection_type);

struct EdgeDistance {
    float h;  // depth of the splitting member
    float b;  // its width
    float he;  // loaded edge to the farthest bolt: h minus the spacing row of the layout
};

// From the layout and the load direction (compression when P > 0): he = h - x, x the bolt minimum
// of the layout's row, or with connectors the larger of its bolt and connector minimum. Nothing
// for a layout code outside the catalogue.
std::optional<EdgeDistance> edge_distance(const DesignState& s, const SpacingTable& table);

// The largest he that can be entered by hand: the splitting member's depth less the least
// unloaded edge distance of a fastener, 3d, or 0.6D of the connector when that is larger.
float manual_he_limit(const DesignState& s);
// A hand-entered he is usable when 0 < he <= manual_he_limit.
bool manual_he_in_range(const DesignState& s, float he);
// The splitting check without a value: f90_rd, f_perp and splitting_ratio NaN.
void no_splitting_value(DesignState& s);

// Whether P is halved in the check: the splitting member is the doubled one, so each of its two
// pieces takes half the load.
bool splitting_member_is_doubled(std::string_view shear_code);

// f90_rd, f_perp and splitting_ratio for the splitting member's h and b and the given he.
// Where the capacity has no real value (he not strictly between 0 and h, or b not positive)
// f90_rd and splitting_ratio are NaN, for the caller to show empty.
void splitting_check(DesignState& s, float h, float he, float b);

// The splitting verdict every reader uses: a ratio of at most 1.00 from a real, non-negative
// capacity. No value, or a negative ratio (an angle outside 0 to 180 degrees), is no pass.
bool splitting_passes(const DesignState& s);

}  // namespace lodrex
