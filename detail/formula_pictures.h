// Typeset formulas of the failure modes of a bolt (single shear a-f, double shear g, h, j, k),
// drawn by code as pictures for the detail sheet and the report.
#pragma once

#include <memory>

#include "surface/drawing_surface.h"

namespace lodrex {

class Picture;

enum class FormulaId { a, b, c, d, e, f, g, h, j, k };

// The right-hand side of the mode's capacity formula, with the rope-effect term where the mode
// has one. Built once; the nominal size is the formula's natural size at 12 pt.
std::shared_ptr<const Picture> formula_picture(FormulaId id);

// Where a picture lands when fitted into a box of a surface: at its natural size or smaller,
// never stretched, at the box's left edge and centred between its top and bottom.
Rect fit_formula(const Picture& picture, const DrawingSurface& surface, const Rect& box);

// Paints the formula of a mode into a box, fitted as above.
void draw_formula(DrawingSurface& surface, FormulaId id, const Rect& box);

}  // namespace lodrex
