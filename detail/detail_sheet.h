// The detailed calculation sheet: the bolt calculation of the present design step by step (k90,
// embedment strengths, beta, thicknesses, bolt values, every failure mode with its formula, the
// effective numbers, the design capacities and the utilisation), in the design's language. It
// only reads the design as the last calculation pass left it.
#pragma once

#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "surface/drawing_surface.h"

namespace lodrex {

// Clears the surface, gives it the sheet's scale (x 0..100 to the right, y 0..100 upwards) and
// draws the whole sheet on it.
void draw_detail_sheet(DrawingSurface& surface, const DesignState& s, const SpacingTable& table);

}  // namespace lodrex
