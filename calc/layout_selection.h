// The bolt layout of the present type, count and alternative, and its row data for the
// effective number of fasteners.
#pragma once

#include "spacing/spacing_table.h"
#include "model/design_state.h"

namespace lodrex {

// Sets layout_code from connection_type, bolt_count and layout_alt; a combination outside the
// catalogue leaves it as it was.
void choose_layout(DesignState& s);

// nef_applies = false, then, for a layout with rows: rows, fasteners_per_row, nef_spacing (the
// bolt minimum of the layout's in-row spacing row: the chosen spacing, or the minimum along the
// grain where the row lies at an angle to the load) and nef_applies = true. Without rows the row
// fields keep their values.
void row_data(DesignState& s, const SpacingTable& table);

// Whether the chosen spacing (spacing_index) counts for the present layout: it has a row whose
// spacing the engineer chooses. The spacing list is shown exactly then.
bool chosen_spacing_applies(const DesignState& s);

}  // namespace lodrex
