// The connection picture of a shear code: the two members as they meet in the connection type,
// the angle between them, the double-headed load arrow, and the cross-section of each member with
// its b and h (two pieces for the doubled member). The type buttons reuse the side view.
#pragma once

#include <memory>

#include "drawings/members.h"

namespace lodrex {

class Picture;

inline constexpr double kConnectionWidthPt = 230.0, kConnectionHeightPt = 170.0;

// Side view of a connection type (1..5): the members, the member drawn in front, the one that
// carries the load, and the joint's middle. Lengths in points, in a 150 x 160 box.
struct JointElevation {
    sketch::Member members[2];
    int front = 1;
    int loaded = 1;
    Point joint;
};
JointElevation joint_elevation(int type);
// The same view moved and scaled: every point p becomes offset + p * k.
JointElevation scaled(const JointElevation& e, Point offset, double k);

// Shear case 1: both single, 2: member 1 doubled, 3: member 2 doubled.
std::shared_ptr<const Picture> draw_connection_picture(int type, int shear_case);

}  // namespace lodrex
