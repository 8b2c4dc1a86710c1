#include "drawings/members.h"

#include <algorithm>

namespace lodrex::sketch {
namespace {

// The points of one end, from the +t corner to the -t corner; a break mark puts a small Z in it.
void add_end(std::vector<Point>& out, const Member& m, double u, MemberEnd end, double outward, bool plus_first) {
    const double h = m.depth / 2;
    const double sign = plus_first ? 1.0 : -1.0;
    out.push_back(m.at(u, sign * h));
    if (end == MemberEnd::broken) {
        const double zig = std::min(6.0, 0.16 * m.depth);
        out.push_back(m.at(u, sign * 0.22 * h));
        out.push_back(m.at(u + outward * zig, sign * 0.08 * h));
        out.push_back(m.at(u - outward * zig, -sign * 0.08 * h));
        out.push_back(m.at(u, -sign * 0.22 * h));
    }
    out.push_back(m.at(u, -sign * h));
}

}  // namespace

std::vector<Point> Member::corners() const {
    const double h = depth / 2;
    return {at(from, h), at(to, h), at(to, -h), at(from, -h)};
}

std::vector<Point> Member::shape() const {
    std::vector<Point> out;
    add_end(out, *this, to, to_end, 1.0, true);  // +t corner to -t corner at the far end
    add_end(out, *this, from, from_end, -1.0, false);  // back along -t, then up the near end
    return out;
}

void draw_member(Sketch& sketch, const Member& m, const MemberStyle& style) {
    const auto shape = m.shape();
    sketch.fill(shape, style.fill);
    sketch.outline(shape, style.edge);
}

void draw_members(Sketch& sketch, const Member& back, const MemberStyle& back_style, const Member& front,
                  const MemberStyle& front_style) {
    draw_member(sketch, back, back_style);
    draw_member(sketch, front, front_style);
    const auto cover = front.corners();
    const auto shape = back.shape();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Point a = shape[i], b = shape[(i + 1) % shape.size()];
        if (const auto part = clip_segment(a, b, cover); part && length(part->second - part->first) > 0.5)
            sketch.line(part->first, part->second, back_style.hidden);
    }
}

Point crossing_point(const Member& a, double ta, const Member& b, double tb) {
    return intersect_lines(a.at(0, ta), a.along(), b.at(0, tb), b.along()).value_or(a.origin);
}

}  // namespace lodrex::sketch
