// The look shared by the connection pictures, the spacing diagrams and the artwork: colours of
// the timber, the cut ends, the dimensions and the force, and the text sizes.
#pragma once

#include "surface/drawing_surface.h"

namespace lodrex::style {

inline constexpr Colour kTimber1 = rgb(250, 232, 196);  // member 1, seen from the side
inline constexpr Colour kTimber2 = rgb(236, 214, 170);  // member 2
inline constexpr Colour kSection1 = rgb(222, 184, 120);  // member 1 cut across (end grain)
inline constexpr Colour kSection2 = rgb(204, 160, 98);  // member 2 cut across
inline constexpr Colour kOutline = rgb(40, 30, 20);
inline constexpr Colour kDimension = rgb(0, 72, 160);  // dimension lines and their names
inline constexpr Colour kCentreLine = rgb(90, 90, 90);
inline constexpr Colour kForce = rgb(200, 20, 20);  // the load arrow and P
inline constexpr Colour kBolt = kBlack;

inline constexpr const char* kFont = "arial";

}  // namespace lodrex::style
