#include "geometry/spacing_diagrams.h"

#include <algorithm>
#include <array>

#include "geometry/drawing_style.h"
#include "geometry/members.h"

namespace lodrex {
namespace {

using namespace sketch;

// How one member lies in the diagram of a connection type (lengths in points).
struct MemberFrame {
    double angle;                // grain direction, degrees
    double depth;                // drawn depth across the grain
    MemberEnd from_end, to_end;  // the member's two ends, before and beyond the joint
    double from_at, to_at;       // where they lie along the axis, from the joint centre
    double end_gap;              // when above 0: a cut end lies this far beyond the outermost bolt
    double across_at;            // where along the axis the chain across the member is drawn
    int label_side;              // names of that chain beyond it (+1) or before it (-1)
    int along_side;              // chain along the member beside the bolt line on +t (+1) or -t (-1)
};

struct JointFrame {
    Point centre;                    // middle of the bolt group
    std::array<MemberFrame, 2> members;
    int front;                       // member drawn in front (0 or 1)
    int loaded;                      // member carrying P
    double arrow_near, arrow_far;    // stretch of the loaded member's axis the arrow covers
    int p_side;                      // P beside the arrow on +t (+1) or -t (-1)
};

constexpr MemberEnd kCut = MemberEnd::cut, kBroken = MemberEnd::broken;

// Type 1: inclined top chord through the horizontal bottom chord, ending below it; the chord ends
// on the left. Type 2: vertical column hanging from an inclined beam, ending just above it.
// Type 3: horizontal collar beam from the right, ending inside the inclined top chord. Types 4/5:
// horizontal beam ending right of the bolts, column below (4) or above (5) ending just past them.
constexpr std::array<JointFrame, 5> kFrames{{
    {{130, 96},
     {{{60, 84, kCut, kBroken, -77, 140, 0, 80, 1, -1},
       {0, 80, kCut, kBroken, -120, 110, 0, 84, 1, -1}}},
     1, 0, 102, 132, 1},
    {{125, 138},
     {{{25, 72, kBroken, kBroken, -132, 122, 0, -95, 1, 1},
       {90, 76, kBroken, kCut, -133, 66, 0, -70, -1, -1}}},
     1, 1, -84, -124, 1},
    {{100, 120},
     {{{55, 72, kBroken, kBroken, -115, 130, 0, 79, 1, 1},
       {0, 72, kCut, kBroken, 0, 140, 24, 72, 1, -1}}},
     1, 1, 98, 130, 1},
    {{145, 150},
     {{{0, 90, kBroken, kCut, -137, 0, 60, -100, -1, -1},
       {90, 80, kBroken, kCut, -145, 0, 18, -58, -1, -1}}},
     1, 1, -80, -120, 1},
    {{145, 100},
     {{{0, 90, kBroken, kCut, -137, 0, 60, -100, -1, 1},
       {90, 80, kCut, kBroken, 0, 138, 18, 58, 1, 1}}},
     1, 1, 80, 120, 1},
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
    std::vector<Point> out{mid + e * r, mid - e * r, mid + e * r + shift, mid + e * r - shift,
                           mid - e * r + shift, mid - e * r - shift};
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

}  // namespace

std::shared_ptr<const Picture> draw_spacing_diagram(const DiagramLayout& layout, int type, bool compression) {
    const JointFrame& f = kFrames[static_cast<std::size_t>(std::clamp(type, 1, 5) - 1)];
    Sketch s(kDiagramSizePt, kDiagramSizePt);

    const std::array<std::vector<std::string>, 2> across{split_names(layout.across_1), split_names(layout.across_2)};
    const std::array<std::vector<std::string>, 2> along{split_names(layout.along_1), split_names(layout.along_2)};
    const std::array<std::vector<std::string>, 2> end{split_names(layout.end_1), split_names(layout.end_2)};

    // Bolt lines along each member, evenly spread over its depth, from the +t edge down.
    std::array<Member, 2> m;
    std::array<std::vector<double>, 2> lines;
    for (int i = 0; i < 2; ++i) {
        const MemberFrame& mf = f.members[i];
        m[i].origin = f.centre;
        m[i].angle = mf.angle;
        m[i].depth = mf.depth;
        const int n = std::max<int>(1, static_cast<int>(across[i].size()) - 1);
        for (int k = 0; k < n; ++k) lines[i].push_back(mf.depth / 2 - (k + 1) * mf.depth / (n + 1));
    }
    std::vector<Point> bolts;
    for (double t1 : lines[0])
        for (double t2 : lines[1]) bolts.push_back(crossing_point(m[0], t1, m[1], t2));

    // Member ends: a cut end lies its gap beyond the outermost bolt, a break at its fixed reach.
    for (int i = 0; i < 2; ++i) {
        const MemberFrame& mf = f.members[i];
        double lo = 1e9, hi = -1e9;
        for (const auto& b : bolts) {
            lo = std::min(lo, m[i].u_of(b));
            hi = std::max(hi, m[i].u_of(b));
        }
        m[i].from_end = mf.from_end;
        m[i].to_end = mf.to_end;
        m[i].from = mf.from_end == kCut && mf.end_gap > 0 ? lo - mf.end_gap : mf.from_at;
        m[i].to = mf.to_end == kCut && mf.end_gap > 0 ? hi + mf.end_gap : mf.to_at;
    }
    const MemberStyle styles[2] = {{style::kTimber1}, {style::kTimber2}};
    const int back = 1 - f.front;
    draw_members(s, m[back], styles[back], m[f.front], styles[f.front]);

    std::vector<Dimension> dims;
    for (int i = 0; i < 2; ++i) {
        const MemberFrame& mf = f.members[i];
        const Member& mm = m[i];
        // Centre lines through each bolt line, carried on to the chain across the member.
        for (double t : lines[i]) {
            double lo = 1e9, hi = -1e9;
            for (const auto& b : bolts)
                if (std::fabs(mm.t_of(b) - t) < 0.01) {
                    lo = std::min(lo, mm.u_of(b));
                    hi = std::max(hi, mm.u_of(b));
                }
            lo = std::min(lo - 12, mf.across_at - kOvershoot);
            hi = std::max(hi + 12, mf.across_at + kOvershoot);
            s.line(mm.at(std::max(lo, mm.from + 3), t), mm.at(std::min(hi, mm.to - 3), t), kCentrePen);
        }
        // Across: edge, bolt lines, edge.
        std::vector<double> ts{mf.depth / 2};
        ts.insert(ts.end(), lines[i].begin(), lines[i].end());
        ts.push_back(-mf.depth / 2);
        for (std::size_t k = 0; k + 1 < ts.size() && k < across[i].size(); ++k) {
            Dimension d{mm.at(mf.across_at, ts[k]), mm.at(mf.across_at, ts[k + 1]), across[i][k], {}};
            d.spots = spots_beside(d.a, d.b, d.name, mm.along() * mf.label_side);
            dims.push_back(std::move(d));
        }
        // Along: between the bolts of the outer line on the chosen side, then on to the cut end.
        if (along[i].empty() && end[i].empty()) continue;
        const double t_line = mf.along_side > 0 ? lines[i].front() : lines[i].back();
        const double edge_room = mf.depth / 2 - std::fabs(t_line);
        const double t_dim = t_line + mf.along_side * std::min(9.0, 0.5 * edge_room);
        std::vector<double> us;
        for (const auto& b : bolts)
            if (std::fabs(mm.t_of(b) - t_line) < 0.01) us.push_back(mm.u_of(b));
        std::sort(us.begin(), us.end());
        for (double u : us)
            s.line(mm.at(u, t_line + mf.along_side * (kBoltRadius + 1.5)),
                   mm.at(u, t_dim + mf.along_side * kOvershoot), kExtensionPen);
        const Point side = mm.across() * mf.along_side;
        for (std::size_t k = 0; k + 1 < us.size() && k < along[i].size(); ++k) {
            Dimension d{mm.at(us[k], t_dim), mm.at(us[k + 1], t_dim), along[i][k], {}};
            d.spots = spots_beside(d.a, d.b, d.name, side);
            dims.push_back(std::move(d));
        }
        if (!end[i].empty()) {
            const bool at_from = mm.from_end == kCut;
            Dimension d{mm.at(at_from ? us.front() : us.back(), t_dim), mm.at(at_from ? mm.from : mm.to, t_dim),
                        end[i].front(), {}};
            d.spots = spots_beside(d.a, d.b, d.name, side);
            dims.push_back(std::move(d));
        }
    }

    for (const auto& b : bolts) s.disc(b, kBoltRadius, style::kBolt);
    for (const auto& d : dims) draw_dimension_line(s, d);

    // The load arrow covers the same stretch in both directions, so every name lands in the same
    // place under compression and tension.
    const Member& lm = m[f.loaded];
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
