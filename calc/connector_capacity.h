// Characteristic capacity of one double-sided toothed-plate connector (k1, k2, k3 rule), in kN.
// Runs after the bolt capacity: k1 uses the thicknesses t1 and t2 of the shear case.
#pragma once

#include <optional>

#include "model/design_state.h"
#include "model/tables.h"

namespace lodrex {

// Depth of the teeth in one member: half of the height without the plate, except for the two
// largest plates, whose teeth are shorter.
float connector_embedment_depth(const Connector& c);

// The timber a connector needs: a member on the outside (each piece of a doubled member, and
// both members in single shear) at least 2.25 he thick, a middle member at least 3.75 he, he
// the embedment depth of the teeth.
struct ConnectorThickness {
    float embedment = 0.0f;  // he of the connector, mm
    float needed_1 = 0.0f, needed_2 = 0.0f;  // least thickness of member 1 and of member 2, mm
    float present_1 = 0.0f, present_2 = 0.0f;  // b1 and b2
    bool middle_1 = false, middle_2 = false;  // the member lies between the two pieces of the other
    bool fits_1() const { return present_1 >= needed_1; }
    bool fits_2() const { return present_2 >= needed_2; }
    bool fits() const { return fits_1() && fits_2(); }
};
// Nothing without connectors or for an unknown connector index.
std::optional<ConnectorThickness> connector_thickness(const DesignState& s);

// Stores connector_height and connector_rk and returns connector_rk. An unknown connector index
// leaves both as they were.
float connector_capacity(DesignState& s);

}  // namespace lodrex
