// Minimum spacing, end and edge distances of the current layout for bolts (diameter d) and
// toothed-plate connectors (diameter D), and the sums that stack up across each member.
#pragma once

#include "geometry/spacing_table.h"
#include "model/design_state.h"

namespace lodrex {

// Fills the table for the layout of the state's shear-code type digit, bolt count and layout_alt
// (the table is reset first). An unknown type or count leaves the table empty.
void compute_spacing_table(const DesignState& s, SpacingTable& table);

// Sets alternatives_available from the type digit of the shear code and the bolt count; a count
// outside 1, 2, 3, 4, 6 leaves it unchanged.
void update_alternatives(DesignState& s);

}  // namespace lodrex
