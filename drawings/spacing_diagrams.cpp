#include "drawings/spacing_diagrams.h"

#include <algorithm>
#include <array>

#include "drawings/drawing_style.h"
#include "drawings/members.h"

namespace lodrex {
namespace {

using namespace sketch;

// How one member lies in the diagram of a connection type (lengths in points).
struct MemberFrame {
    double angle;  // grain direction, degrees
    double depth;  // drawn depth across the grain
    MemberEnd from_end, to_end;  // the member's two ends, before and beyond the joint
    double from_at, to_at;  // where they lie along the axis, from the joint centre
    double end_gap;  // when above 0: a cut end lies this far beyond the outermost bolt
    double across_at;  // where along the axis the chain across the member is drawn
    int label_side;  // names of that chain beyond it (+1) or before it (-1)
    int along_side;  // chain along the member beside the bolt line on +t (+1) or -t (-1)
};

struct JointFrame {
    Point centre;  // middle of the bolt group
    std::array<MemberFrame, 2> members;
    int front;  // member drawn in front (0 or 1)
    int loaded;  // member carrying P
    double arrow_near, arrow_far;  // stretch of the loaded member's axis the arrow covers
    int p_side;  // P beside the arrow on +t (+1) or -t (-1)
};

constexpr MemberEnd kCut = MemberEnd::cut, kBroken = MemberEnd::broken;

// Type 1: inclined top chord through the horizontal bottom chord, ending below it; the chord ends
// on the left. Type 2: vertical column hanging from an inclined beam, ending just above it.
// Type 3: horizontal collar beam from the right, ending at the inclined top chord. Types 4/5:
// horizontal beam ending right of the bolts, column below (4) or above (5) ending just past them.
// Per member: angle, depth, ends (before, beyond), their places, gap of a cut end to the bolts,
// station of the chain across, side of its names, side of the chain along. Then front member,
// loaded member, the arrow's stretch and the side of P.
constexpr std::array<JointFrame, 5> kFrames{{
    {{130, 96},
     {{{60, 84, kCut, kBroken, -77, 140, 0, 80, 1, -1}, {0, 80, kCut, kBroken, -120, 110, 0, 84, 1, -1}}},
     1,
     0,
     102,
     132,
     1},
    {{125, 138},
     {{{25, 72, kBroken, kBroken, -118, 122, 0, -88, 1, 1}, {90, 76, kBroken, kCut, -133, 66, 0, -66, -1, -1}}},
     1,
     1,
     -88,
     -124,
     1},
    {{100, 120},
     {{{55, 72, kBroken, kBroken, -115, 130, 0, 79, 1, 1}, {0, 72, kCut, kBroken, 0, 140, 24, 72, 1, -1}}},
     1,
     1,
     98,
     130,
     1},
    {{145, 166},
     {{{0, 90, kBroken, kCut, -137, 0, 60, -100, -1, -1}, {90, 80, kBroken, kCut, -160, 0, 18, -58, -1, -1}}},
     1,
     1,
     -84,
     -132,
     1},
    {{145, 84},
     {{{0, 90, kBroken, kCut, -137, 0, 60, -100, -1, 1}, {90, 80, kCut, kBroken, 0, 160, 18, 58, 1, 1}}},
     1,
     1,
     84,
     132,
     1},
}};

constexpr double kBoltRadius = 3.8;
constexpr double kLabelGap = 4.0;
constexpr double kArrowLength = 6.0, kArrowHalf = 1.8;
constexpr double kOvershoot = 2.5;  // extension lines beyond their dimension line
const TextStyle kNameStyle{11.0, style::kDimension, false, false};
const TextStyle kForceStyle{11.0, style::kForce, true, false};
const Pen kCentrePen{style::kCentreLine, 1.0, LineStyle::dash_dot};
const Pen kExtensionPen{style::kDimension, 1.0, LineStyle::solid};
const Pen kDimensionPen{style::kDimension, 1.0, LineStyle::solid};

struct Dimension {
    Point a, b;
    std::string name;
    std::vector<Point> spots;  // where its name may go, best first
};

// Half the extent of a text's box in direction e.
double reach_of(const std::string& name, Point e) {
    const Box b = text_box({0, 0}, name, kNameStyle);
    return (b.x1 - b.x0) / 2 * std::fabs(e.x) + (b.y1 - b.y0) / 2 * std::fabs(e.y);
}

// Where the name of a dimension may go, best first: beside its middle on the preferred side, then
// the other side, moved along it, further out (over a nearby edge), and last beyond its ends.
std::vector<Point> spots_beside(Point a, Point b, const std::string& name, Point side) {
    const Point mid = lerp(a, b, 0.5), e = unit(side), d = unit(b - a);
    const double r = kLabelGap + reach_of(name, e);
    const Point shift = d * (length(b - a) * 0.22);
    std::vector<Point> out{mid + e * r,         mid - e * r,         mid + e * r + shift,
                           mid + e * r - shift, mid - e * r + shift, mid - e * r - shift};
    for (double more : {5.0, 9.0, 14.0}) {
        out.push_back(mid + e * (r + more));
        out.push_back(mid - e * (r + more));
    }
    const double beyond = kLabelGap + reach_of(name, d);
    out.push_back(b + d * beyond);
    out.push_back(a - d * beyond);
    return out;
}

void draw_dimension_line(Sketch& s, const Dimension& d) {
    const Point dir = unit(d.b - d.a);
    s.line(d.a + dir * 0.5, d.b - dir * 0.5, kDimensionPen);
    s.arrowhead(d.a, -dir, kArrowLength, kArrowHalf, style::kDimension);
    s.arrowhead(d.b, dir, kArrowLength, kArrowHalf, style::kDimension);
}

// The members with their ends, the bolt lines along each (offsets across it, from its +t edge
// down, evenly spread over its depth) and the bolts where the lines of the two members cross.
struct Joint {
    std::array<Member, 2> members;
    std::array<std::vector<double>, 2> lines;
    std::vector<Point> bolts;

    // Positions along member i of the bolts on its line at offset t, in order.
    std::vector<double> bolts_on_line(int i, double t) const {
        std::vector<double> us;
        for (const auto& b : bolts)
            if (std::fabs(members[i].t_of(b) - t) < 0.01) us.push_back(members[i].u_of(b));
        std::sort(us.begin(), us.end());
        return us;
    }
};

Joint lay_out(const JointFrame& f, const std::array<std::vector<std::string>, 2>& across) {
    Joint j;
    for (int i = 0; i < 2; ++i) {
        const MemberFrame& mf = f.members[i];
        Member& m = j.members[i];
        m.origin = f.centre;
        m.angle = mf.angle;
        m.depth = mf.depth;
        m.from_end = mf.from_end;
        m.to_end = mf.to_end;
        const int n = std::max<int>(1, static_cast<int>(across[i].size()) - 1);
        for (int k = 0; k < n; ++k) j.lines[i].push_back(mf.depth / 2 - (k + 1) * mf.depth / (n + 1));
    }
    for (double t1 : j.lines[0])
        for (double t2 : j.lines[1]) j.bolts.push_back(crossing_point(j.members[0], t1, j.members[1], t2));
    // A cut end with a gap lies that far beyond the outermost bolt; other ends at their place.
    for (int i = 0; i < 2; ++i) {
        const MemberFrame& mf = f.members[i];
        Member& m = j.members[i];
        double lo = 1e9, hi = -1e9;
        for (const auto& b : j.bolts) lo = std::min(lo, m.u_of(b)), hi = std::max(hi, m.u_of(b));
        m.from = mf.from_end == kCut && mf.end_gap > 0 ? lo - mf.end_gap : mf.from_at;
        m.to = mf.to_end == kCut && mf.end_gap > 0 ? hi + mf.end_gap : mf.to_at;
    }
    return j;
}

// Dash-dot centre lines through the bolt lines of member i, carried on to its chain across.
void draw_centre_lines(Sketch& s, const Joint& j, int i, const MemberFrame& mf) {
    const Member& m = j.members[i];
    for (double t : j.lines[i]) {
        const auto us = j.bolts_on_line(i, t);
        const double lo = std::min(us.front() - 12, mf.across_at - kOvershoot);
        const double hi = std::max(us.back() + 12, mf.across_at + kOvershoot);
        s.line(m.at(std::max(lo, m.from + 3), t), m.at(std::min(hi, m.to - 3), t), kCentrePen);
    }
}

// Across member i at its station: edge, bolt lines, edge.
void add_across_chain(std::vector<Dimension>& dims, const Joint& j, int i, const MemberFrame& mf,
                      const std::vector<std::string>& names) {
    const Member& m = j.members[i];
    std::vector<double> ts{mf.depth / 2};
    ts.insert(ts.end(), j.lines[i].begin(), j.lines[i].end());
    ts.push_back(-mf.depth / 2);
    for (std::size_t k = 0; k + 1 < ts.size() && k < names.size(); ++k) {
        Dimension d{m.at(mf.across_at, ts[k]), m.at(mf.across_at, ts[k + 1]), names[k], {}};
        d.spots = spots_beside(d.a, d.b, d.name, m.along() * mf.label_side);
        dims.push_back(std::move(d));
    }
}

// Along member i beside its outer bolt line on the chosen side: between neighbouring bolts, then
// from the last bolt to the cut end; short extension lines lead from the bolts to the chain.
void add_along_chain(Sketch& s, std::vector<Dimension>& dims, const Joint& j, int i, const MemberFrame& mf,
                     const std::vector<std::string>& spacings, const std::vector<std::string>& end) {
    if (spacings.empty() && end.empty()) return;
    const Member& m = j.members[i];
    const double t_line = mf.along_side > 0 ? j.lines[i].front() : j.lines[i].back();
    const double edge_room = mf.depth / 2 - std::fabs(t_line);
    const double t_dim = t_line + mf.along_side * std::min(9.0, 0.5 * edge_room);
    const auto us = j.bolts_on_line(i, t_line);
    for (double u : us)
        s.line(m.at(u, t_line + mf.along_side * (kBoltRadius + 1.5)), m.at(u, t_dim + mf.along_side * kOvershoot),
               kExtensionPen);
    const Point side = m.across() * mf.along_side;
    for (std::size_t k = 0; k + 1 < us.size() && k < spacings.size(); ++k) {
        Dimension d{m.at(us[k], t_dim), m.at(us[k + 1], t_dim), spacings[k], {}};
        d.spots = spots_beside(d.a, d.b, d.name, side);
        dims.push_back(std::move(d));
    }
    if (end.empty()) return;
    const bool at_from = m.from_end == kCut;
    Dimension d{m.at(at_from ? us.front() : us.back(), t_dim), m.at(at_from ? m.from : m.to, t_dim), end.front(), {}};
    d.spots = spots_beside(d.a, d.b, d.name, side);
    dims.push_back(std::move(d));
}

}  // namespace

std::shared_ptr<const Picture> draw_spacing_diagram(const DiagramLayout& layout, int type, bool compression) {
    const JointFrame& f = kFrames[static_cast<std::size_t>(std::clamp(type, 1, 5) - 1)];
    const std::array<std::vector<std::string>, 2> across{split_names(layout.across_1), split_names(layout.across_2)};
    const std::array<std::vector<std::string>, 2> along{split_names(layout.along_1), split_names(layout.along_2)};
    const std::array<std::vector<std::string>, 2> end{split_names(layout.end_1), split_names(layout.end_2)};
    const Joint j = lay_out(f, across);

    Sketch s(kDiagramSizePt, kDiagramSizePt);
    const MemberStyle styles[2] = {{style::kTimber1}, {style::kTimber2}};
    const int back = 1 - f.front;
    draw_members(s, j.members[back], styles[back], j.members[f.front], styles[f.front]);

    std::vector<Dimension> dims;
    for (int i = 0; i < 2; ++i) {
        draw_centre_lines(s, j, i, f.members[i]);
        add_across_chain(dims, j, i, f.members[i], across[i]);
        add_along_chain(s, dims, j, i, f.members[i], along[i], end[i]);
    }
    for (const auto& b : j.bolts) s.disc(b, kBoltRadius, style::kBolt);
    for (const auto& d : dims) draw_dimension_line(s, d);

    // The load arrow covers the same stretch in both directions, so every name lands in the same
    // place under compression and tension; only the arrow itself differs.
    const Member& lm = j.members[f.loaded];
    const Point near = lm.at(f.arrow_near, 0), far = lm.at(f.arrow_far, 0);
    s.keep_clear(near, far);
    for (const Point p : {near, far}) s.keep_clear(box_around(p, 12, 12));
    for (const auto& d : dims) s.place_text(d.spots, d.name, kNameStyle);
    const Point p_side = lm.across() * f.p_side;
    const Point mid = lerp(near, far, 0.5);
    const double pr = 4 + text_width("P", kForceStyle) / 2 * std::fabs(p_side.x) + 4.5 * std::fabs(p_side.y);
    const std::vector<Point> p_spots{mid + p_side * pr, mid - p_side * pr, far + unit(far - near) * 10};
    s.place_text(p_spots, "P", kForceStyle);

    const Point head = compression ? near : far, tail = compression ? far : near;
    const Point dir = unit(head - tail);
    s.line(tail, head - dir * 8, Pen{style::kForce, 2.4, LineStyle::solid}, false);
    s.arrowhead(head, dir, 12, 5, style::kForce, false);
    return s.finish();
}

}  // namespace lodrex
