/*
 * Plane geometry for the sketches: boxes, clipping a segment to a box or to a convex polygon,
 * clipping a polygon to a box, line intersection and point-to-segment distance. draw_members uses
 * the polygon clip to find the stretches of the back member's outline that the front member
 * covers, and crossing_point uses intersect_lines.
 */
#include "drawings/plane.h"

#include <algorithm>

namespace lodrex::sketch {

Box box_around(Point c, double width, double height) {
    return {c.x - width / 2, c.y - height / 2, c.x + width / 2, c.y + height / 2};
}

// Liang–Barsky clipping: with x = a + t d, each side gives p t <= q. A side with p < 0 is entered
// and raises t0; one with p > 0 is left and lowers t1. For a = (-10, 5), b = (10, 5) and the box
// 0..20, the left side gives t0 = 0.5 and the result runs from (0, 5) to (10, 5). A segment
// touching the box at one point is still returned.
std::optional<std::pair<Point, Point>> clip_segment(Point a, Point b, const Box& box) {
    const Point d = b - a;
    double t0 = 0, t1 = 1;
    const double p[4] = {-d.x, d.x, -d.y, d.y};
    const double q[4] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return std::make_pair(lerp(a, b, t0), lerp(a, b, t1));
}

std::optional<std::pair<Point, Point>> clip_segment(Point a, Point b, const std::vector<Point>& poly) {
    const std::size_t n = poly.size();
    // poly is treated as convex. Its winding, taken from the sign of the shoelace sum, decides
    // which side of each edge is inside, so either order works.
    if (n < 3) return std::nullopt;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) area += cross(poly[i], poly[(i + 1) % n]);
    const double sign = area >= 0 ? 1.0 : -1.0;  // inside lies to the left of each edge when positive
    const Point d = b - a;
    double t0 = 0, t1 = 1;
    for (std::size_t i = 0; i < n; ++i) {
        const Point e0 = poly[i], e = poly[(i + 1) % n] - e0;
        // Inside: sign * cross(e, x - e0) >= 0, linear in t.
        const double num = sign * cross(e, a - e0);
        const double den = sign * cross(e, d);
        if (den == 0) {
            if (num < 0) return std::nullopt;
            continue;
        }
        const double t = -num / den;
        if (den > 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Unlike the box clip, a bare touch (t0 == t1) counts as no overlap.
        if (t0 >= t1) return std::nullopt;
    }
    return std::make_pair(lerp(a, b, t0), lerp(a, b, t1));
}

std::vector<Point> clip_polygon(const std::vector<Point>& polygon, const Box& box) {
    std::vector<Point> out = polygon;
    // One pass per box side: keep what lies on the inner side of it.
    const auto pass = [&out](auto inside, auto cut) {
        std::vector<Point> in = std::move(out);
        out.clear();
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Point cur = in[i], prev = in[(i + in.size() - 1) % in.size()];
            const bool ci = inside(cur), pi = inside(prev);
            if (ci) {
                if (!pi) out.push_back(cut(prev, cur));
                out.push_back(cur);
            } else if (pi) {
                out.push_back(cut(prev, cur));
            }
        }
    };
    // cut is called only when prev and cur lie on opposite sides of the line, so these divisions
    // never meet a zero difference.
    const auto at_x = [](double x) { return [x](Point p, Point q) { return lerp(p, q, (x - p.x) / (q.x - p.x)); }; };
    const auto at_y = [](double y) { return [y](Point p, Point q) { return lerp(p, q, (y - p.y) / (q.y - p.y)); }; };
    pass([&](Point p) { return p.x >= box.x0; }, at_x(box.x0));
    pass([&](Point p) { return p.x <= box.x1; }, at_x(box.x1));
    pass([&](Point p) { return p.y >= box.y0; }, at_y(box.y0));
    pass([&](Point p) { return p.y <= box.y1; }, at_y(box.y1));
    return out;
}

std::optional<Point> intersect_lines(Point p, Point u, Point q, Point v) {
    const double den = cross(u, v);
    // Parallel or nearly parallel lines give no point, and crossing_point then falls back to a's
    // origin.
    if (std::fabs(den) < 1e-12) return std::nullopt;
    const double s = cross(q - p, v) / den;
    return p + u * s;
}

double distance_to_segment(Point c, Point a, Point b) {
    const Point d = b - a;
    const double l2 = dot(d, d);
    // A zero-length segment measures to a. Otherwise the projection is clamped so the nearest
    // point stays between a and b.
    const double t = l2 > 0 ? std::clamp(dot(c - a, d) / l2, 0.0, 1.0) : 0.0;
    return length(c - lerp(a, b, t));
}

}  // namespace lodrex::sketch
