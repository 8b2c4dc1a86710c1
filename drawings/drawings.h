// The schematic drawings of the joint, drawn by code into pictures: the connection picture of each
// shear code, the spacing diagram of each layout and load direction, and the program's artwork.
#pragma once

#include <memory>
#include <string_view>

#include "model/design_enums.h"

namespace lodrex {

class Picture;

// The picture of shear code "t.s" (15 codes); nullptr for any other code.
std::shared_ptr<const Picture> connection_picture(std::string_view shear_code);

// The spacing diagram of the layout chosen by type, bolt count and layout_alt ("b" selects
// alternative b where the count has one), under compression or tension; nullptr when the type or
// count is unknown.
std::shared_ptr<const Picture> spacing_diagram(int type, int bolt_count, LayoutAlt layout_alt, bool compression);

// Artwork.
std::shared_ptr<const Picture> type_button_picture(int type);  // sketch on the type buttons 1..5
std::shared_ptr<const Picture> flag_picture(Language language);  // Language::nor or Language::eng
std::shared_ptr<const Picture> info_button_picture();  // the small explanation buttons
std::shared_ptr<const Picture> program_icon_picture();

}  // namespace lodrex
