// Small plane geometry for the schematic drawings: vector arithmetic on points, axis-aligned
// boxes, and clipping of segments and polygons. Everything in the drawing's own coordinates.
#pragma once

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "surface/drawing_surface.h"

namespace lodrex::sketch {

inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator-(Point a) { return {-a.x, -a.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
inline Point operator*(double k, Point a) { return {a.x * k, a.y * k}; }
inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
inline double length(Point a) { return std::hypot(a.x, a.y); }
inline Point unit(Point a) {
    const double l = length(a);
    return l > 0 ? a * (1.0 / l) : a;
}
// The left-hand normal: a quarter turn anticlockwise.
inline Point left_normal(Point a) { return {-a.y, a.x}; }
inline Point direction(double degrees) {
    const double r = degrees * 3.14159265358979 / 180.0;
    return {std::cos(r), std::sin(r)};
}
inline Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }

struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x0 <= x1, y0 <= y1
    Box inflated(double d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const Box& o) const { return o.x0 >= x0 && o.x1 <= x1 && o.y0 >= y0 && o.y1 <= y1; }
    Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
};
Box box_around(Point centre, double width, double height);

// The part of segment a-b inside the box (Liang-Barsky); nothing when it misses.
std::optional<std::pair<Point, Point>> clip_segment(Point a, Point b, const Box& box);
// The part of segment a-b inside a convex polygon (either winding); nothing when it misses.
std::optional<std::pair<Point, Point>> clip_segment(Point a, Point b, const std::vector<Point>& convex);
// A polygon cut to a box (Sutherland-Hodgman); empty when nothing is left.
std::vector<Point> clip_polygon(const std::vector<Point>& polygon, const Box& box);
// Where the lines p + s*u and q + t*v meet; nothing for parallel lines.
std::optional<Point> intersect_lines(Point p, Point u, Point q, Point v);
// Distance from point c to segment a-b.
double distance_to_segment(Point c, Point a, Point b);

}  // namespace lodrex::sketch
