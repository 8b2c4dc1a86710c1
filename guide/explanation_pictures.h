// The pictures of the explanation windows, drawn by code: the formula of the effective number of
// bolts in a row, the splitting capacity formula and the sketch of a member loaded across its grain.
#pragma once

#include <memory>
#include <string>

#include "model/design_enums.h"

namespace lodrex {

class Picture;

// n_ef = min{ n ; n^0.9 (a1 / 13d)^0.25 }
std::shared_ptr<const Picture> effective_bolts_formula_picture();
// F90,Rk = 14 b w sqrt(he / (1 - he/h))
std::shared_ptr<const Picture> splitting_formula_picture();
// A beam hanging a load on its bolts: loaded edge, he, a and h marked; labels in the language.
std::shared_ptr<const Picture> splitting_sketch_picture(Language language);

}  // namespace lodrex
