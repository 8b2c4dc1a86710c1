// The spacing diagram of a bolt layout: both members in the orientation of their connection
// type, the bolts, their centre lines, a named dimension line for every distance of the layout
// and the load arrow. One routine draws every layout from its description and its type's frame.
#pragma once

#include <memory>

#include "drawings/diagram_layouts.h"

namespace lodrex {

class Picture;

inline constexpr double kDiagramSizePt = 250.0;  // nominal width and height

// The diagram of one layout of the given type (1..5) under compression or tension.
std::shared_ptr<const Picture> draw_spacing_diagram(const DiagramLayout& layout, int type, bool compression);

}  // namespace lodrex
