// Physical bounds of the inputs a project carries. Beyond them a value describes no timber
// joint: the calculation would still run and could even report a pass. Files and lodrex new
// refuse such values with the field named, and the window refuses them when typed. Which field
// has which bounds is declared with the field, in model/design_fields.h.
//   member width and depth b1, h1, b2, h2:  0 <= value <= 5000 mm (a 5 m deep glulam beam is
//                                            already far beyond any bolted joint; 0 is how an
//                                            empty box is held, and the calculation stops on it)
//   design load P:                          |P| <= 100 000 kN (100 MN)
//   hand-entered he:                        0 <= he <= 5000 mm (it lies inside a member)
#pragma once

namespace lodrex {

inline constexpr float kMaxMemberSize = 5000.0f;  // mm
inline constexpr float kMaxLoad = 100000.0f;  // kN, either direction
inline constexpr float kMaxManualHe = 5000.0f;  // mm

}  // namespace lodrex
