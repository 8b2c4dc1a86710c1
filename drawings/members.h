// A timber member seen from the side: a straight strip along its grain with a depth across it,
// ending in a saw cut or in a break mark where it goes on beyond the picture. Two members drawn
// together show the edges of the one behind as dashed lines where the front one covers them.
#pragma once

#include <vector>

#include "drawings/sketch.h"

namespace lodrex::sketch {

enum class MemberEnd { cut, broken };

struct Member {
    Point origin;  // a point on the member's axis
    double angle = 0;  // direction of the grain, degrees anticlockwise from the x axis
    double depth = 40;  // across the grain
    double from = -50;  // extent along the axis, measured from origin (from < to)
    double to = 50;
    MemberEnd from_end = MemberEnd::broken;
    MemberEnd to_end = MemberEnd::broken;

    Point along() const { return direction(angle); }
    Point across() const { return left_normal(along()); }
    // The point u along the axis and t across it (positive t on the left of the grain direction).
    Point at(double u, double t) const { return origin + along() * u + across() * t; }
    // Position of a point along the axis and across it.
    double u_of(Point p) const { return dot(p - origin, along()); }
    double t_of(Point p) const { return dot(p - origin, across()); }
    // The plain four corners, without break marks.
    std::vector<Point> corners() const;
    // The outline with its break marks, for filling and stroking.
    std::vector<Point> shape() const;
};

struct MemberStyle {
    Colour fill = kWhite;
    Pen edge{kBlack, 1.6, LineStyle::solid};
    Pen hidden{kBlack, 1.0, LineStyle::dash};
};

// Draws back first, then front over it, then the edges of back that front hides, dashed.
void draw_members(Sketch& sketch, const Member& back, const MemberStyle& back_style, const Member& front,
                  const MemberStyle& front_style);
void draw_member(Sketch& sketch, const Member& member, const MemberStyle& style);

// The point that lies ta across member a and tb across member b (the two must not be parallel):
// a bolt from its offsets, or the corner where two edges meet.
Point crossing_point(const Member& a, double ta, const Member& b, double tb);

}  // namespace lodrex::sketch
