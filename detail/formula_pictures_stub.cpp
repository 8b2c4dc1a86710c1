// Placeholder until the formulas land.
#include "detail/formula_pictures.h"

namespace lodrex {

std::shared_ptr<const Picture> formula_picture(FormulaId) { return nullptr; }

}  // namespace lodrex
