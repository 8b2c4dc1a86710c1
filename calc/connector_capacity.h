// Characteristic capacity of one double-sided toothed-plate connector (k1, k2, k3 rule), in kN.
// Runs after the bolt capacity: k1 uses the thicknesses t1 and t2 of the shear case.
#pragma once

#include "model/design_state.h"
#include "model/tables.h"

namespace lodrex {

// Depth of the teeth in one member: half of the height without the plate, except for the two
// largest plates, whose teeth are shorter.
float connector_embedment_depth(const Connector& c);

// Stores connector_height and connector_rk and returns connector_rk. An unknown connector index
// leaves both as they were.
float connector_capacity(DesignState& s);

}  // namespace lodrex
