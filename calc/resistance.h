// Effective numbers of bolts and connectors, the design capacities and the utilisation.
#pragma once

#include "model/design_state.h"

namespace lodrex {

// nef_bolt_row, nef_bolts, nef_connector_row, nef_connectors from the row data (always computed;
// only used while nef_applies). In a layout whose row lies at the angle alpha to the load, the row
// values are interpolated between the value along the grain (0 degrees) and n (90 degrees).
void effective_numbers(DesignState& s);

// rd_bolts (kN) from fv_rk, and rd_connectors when connectors are used (otherwise it keeps its
// value).
void design_capacities(DesignState& s);

// utilisation = |P| over the design capacity of bolts (plus connectors when used); NaN (no
// value) when a capacity is not a positive finite number.
void utilisation_ratio(DesignState& s);

}  // namespace lodrex
