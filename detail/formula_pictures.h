// Typeset formulas of the failure modes of a bolt (single shear a-f, double shear g, h, j, k),
// drawn by code as pictures for the detail sheet and the report.
#pragma once

#include <memory>

namespace lodrex {

class Picture;

enum class FormulaId { a, b, c, d, e, f, g, h, j, k };

std::shared_ptr<const Picture> formula_picture(FormulaId id);

}  // namespace lodrex
