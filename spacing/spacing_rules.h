// Minimum spacing, end and edge distances of the current layout for bolts (diameter d) and
// toothed-plate connectors (diameter D), and the sums that stack up across each member.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "spacing/spacing_table.h"
#include "model/design_state.h"

namespace lodrex {

// Fills the table for the layout of the state's shear-code type digit, bolt count and layout_alt
// (the table is reset first). An unknown type or count leaves the table empty.
void compute_spacing_table(const DesignState& s, SpacingTable& table);

// The row names a sum label adds up, in order: "a1 + a2 +a3" gives a1, a2, a3.
std::vector<std::string> rows_named_in(std::string_view label);

// Sets alternatives_available from the type digit of the shear code and the bolt count; a count
// outside 1, 2, 3, 4, 6 leaves it unchanged.
void update_alternatives(DesignState& s);

// The member-depth check: the minima stacked across a member fit when their sum is not greater
// than the member's depth (equal passes).
enum class Fastener { bolt, connector };
inline bool sum_fits(float sum, float depth) { return sum <= depth; }
float sum_of(const SpacingSum& sum, Fastener f);
// sum_1 against h1 and sum_2 against h2.
bool member_1_fits(const DesignState& s, const SpacingTable& table, Fastener f);
bool member_2_fits(const DesignState& s, const SpacingTable& table, Fastener f);

}  // namespace lodrex
