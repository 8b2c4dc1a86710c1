/*
 * Draws the connection picture of one type and shear case into a fixed 230 x 170 point sketch.
 * joint_elevation supplies the hand-placed side view of the two members for each type, and the
 * kMarks row of the same type says where the load arrow, P and the member numbers go.
 * draw_connection_picture paints the back member, then the front one with the back's hidden edges
 * dashed, then the bolt, angle marks, arrow and tags, and last the two cross-sections on the
 * right, doubling the one the shear case names. Types outside 1..5 must be rejected before the
 * call, since kMarks is read at type - 1.
 */
#include "drawings/connection_pictures.h"

#include <array>
#include <string>

#include "drawings/drawing_style.h"

namespace lodrex {
namespace {

using namespace sketch;

constexpr MemberEnd kCut = MemberEnd::cut, kBroken = MemberEnd::broken;

// Sets every field, so none of the header's defaults (depth 40, extent -50..50, broken ends) carry
// into the elevations.
Member member(Point origin, double angle, double depth, double from, double to, MemberEnd from_end, MemberEnd to_end) {
    Member m;
    m.origin = origin;
    m.angle = angle;
    m.depth = depth;
    m.from = from;
    m.to = to;
    m.from_end = from_end;
    m.to_end = to_end;
    return m;
}

// What else a connection picture marks, per type (side-view lengths in points).
struct PictureMarks {
    double arrow_from, arrow_to;  // the load arrow along the loaded member's axis
    int p_side;  // P on the +t (+1) or -t (-1) side of that member
    std::array<double, 2> tag_at;  // where along each member its number sits
    bool sections_swapped;  // member 2's cross-section above member 1's
};

// One row per type in order 1..5, read as kMarks[type - 1]. Each row must agree with the members
// joint_elevation builds for that type, because the arrow and tag distances are measured along
// those axes from the joint.
constexpr std::array<PictureMarks, 5> kMarks{{
    {50, 92, 1, {{-30, 70}}, false},
    {-84, -40, -1, {{-50, 31}}, false},
    {45, 80, -1, {{60, -2}}, false},
    {-97, -48, -1, {{-50, -32}}, false},
    {48, 97, -1, {{-50, 32}}, true},
}};

const TextStyle kLabel{12.0, style::kOutline, false, false};
const TextStyle kGreek{13.0, style::kOutline, false, false};
const TextStyle kForceLabel{12.0, style::kForce, true, false};
const TextStyle kTag{10.0, style::kOutline, true, false};
const Pen kThin{style::kOutline, 1.0, LineStyle::solid};
const Pen kDim{style::kDimension, 1.0, LineStyle::solid};

// The shaft stops 8 points short of each end so its 2.2-wide stroke does not poke through the
// 10-point heads, which sit on a and b and point outwards.
void double_arrow(Sketch& s, Point a, Point b) {
    const Point d = unit(b - a);
    s.line(a + d * 8, b - d * 8, Pen{style::kForce, 2.2, LineStyle::solid});
    s.arrowhead(b, d, 10, 4.2, style::kForce);
    s.arrowhead(a, -d, 10, 4.2, style::kForce);
}

void small_dimension(Sketch& s, Point a, Point b) {
    const Point d = unit(b - a);
    s.line(a, b, kDim);
    s.arrowhead(a, -d, 4.5, 1.5, style::kDimension);
    s.arrowhead(b, d, 4.5, 1.5, style::kDimension);
}

// The white disc goes down first so the number stays readable where the tag overlaps timber or
// edges.
void member_tag(Sketch& s, Point c, int number) {
    s.disc(c, 7.5, kWhite);
    s.circle(c, 7.5, kThin);
    s.text(c, std::to_string(number), kTag);
}

// One member cut across: one rectangle, or two side by side for a doubled member, with b under
// one piece and h beside the last, and the member's number above.
void cross_section(Sketch& s, Point centre, int number, bool doubled, Colour fill) {
    // For a doubled member total is 2 x 13 + 10 = 36, so the pieces start at centre.x - 18 and
    // centre.x + 5; a single one is 13 wide. Only the first piece gets the b dimension, and the h
    // dimension stands right of the last.
    constexpr double b = 13, h = 30, gap = 10;
    const int pieces = doubled ? 2 : 1;
    const double total = pieces * b + (pieces - 1) * gap;
    const double left = centre.x - total / 2, bottom = centre.y - h / 2, top = centre.y + h / 2;
    for (int i = 0; i < pieces; ++i) {
        const double x0 = left + i * (b + gap);
        const std::vector<Point> r{{x0, bottom}, {x0 + b, bottom}, {x0 + b, top}, {x0, top}};
        s.fill(r, fill);
        s.outline(r, Pen{style::kOutline, 1.4, LineStyle::solid});
    }
    const double right = left + total;
    s.line({left, bottom - 2}, {left, bottom - 9}, kThin);
    s.line({left + b, bottom - 2}, {left + b, bottom - 9}, kThin);
    small_dimension(s, {left, bottom - 6.5}, {left + b, bottom - 6.5});
    s.text({left + b / 2, bottom - 16}, "b", kLabel);
    s.line({right + 2, bottom}, {right + 9, bottom}, kThin);
    s.line({right + 2, top}, {right + 9, top}, kThin);
    small_dimension(s, {right + 6.5, bottom}, {right + 6.5, top});
    s.text({right + 14, centre.y}, "h", kLabel);
    member_tag(s, {centre.x, top + 12}, number);
}

// The angle between two directions from a vertex, marked with an arc and its name.
void angle_mark(Sketch& s, Point vertex, double from_deg, double to_deg, double radius, const char* name) {
    s.arc(vertex, radius, from_deg, to_deg, kThin);
    const double mid = (from_deg + to_deg) / 2;
    const Box b = text_box({0, 0}, name, kGreek);
    const Point dir = direction(mid);
    // reach approximates how far the label's box extends along dir: half its width at 0° or 180°,
    // half its height at 90°, a blend in between. This keeps the label 4 points clear of the arc
    // at any angle.
    const double reach = (b.x1 - b.x0) / 2 * std::fabs(dir.x) + (b.y1 - b.y0) / 2 * std::fabs(dir.y);
    s.text(vertex + dir * (radius + 4 + reach), name, kGreek);
}

}  // namespace

JointElevation joint_elevation(int type) {
    // Every member's origin is the joint, so from and to count from it, and a negative from
    // reaches behind the joint. front and loaded keep their default 1 (member 2), except that type
    // 1 loads member 1. The default branch draws type 5 and any other value.
    JointElevation e;
    switch (type) {
        case 1:
            e.joint = {60, 50};
            e.members[0] = member(e.joint, 40, 26, -46, 105, kCut, kBroken);
            e.members[1] = member(e.joint, 0, 30, -52, 88, kCut, kBroken);
            e.loaded = 0;
            break;
        case 2:
            e.joint = {70, 100};
            e.members[0] = member(e.joint, 30, 26, -70, 82, kBroken, kBroken);
            e.members[1] = member(e.joint, 90, 28, -92, 40, kBroken, kCut);
            break;
        case 3:
            e.joint = {62, 82};
            e.members[0] = member(e.joint, 45, 26, -70, 95, kBroken, kBroken);
            e.members[1] = member(e.joint, 0, 28, -8, 88, kCut, kBroken);
            break;
        case 4:
            e.joint = {75, 115};
            e.members[0] = member(e.joint, 0, 30, -72, 72, kBroken, kBroken);
            e.members[1] = member(e.joint, 90, 28, -107, 10, kBroken, kCut);
            break;
        default:
            e.joint = {75, 45};
            e.members[0] = member(e.joint, 0, 30, -72, 72, kBroken, kBroken);
            e.members[1] = member(e.joint, 90, 28, -10, 107, kCut, kBroken);
            break;
    }
    return e;
}

JointElevation scaled(const JointElevation& e, Point offset, double k) {
    JointElevation out = e;
    out.joint = offset + e.joint * k;
    for (auto& m : out.members) {
        m.origin = offset + m.origin * k;
        m.depth *= k;
        m.from *= k;
        m.to *= k;
    }
    return out;
}

std::shared_ptr<const Picture> draw_connection_picture(int type, int shear_case) {
    Sketch s(kConnectionWidthPt, kConnectionHeightPt);
    const JointElevation e = scaled(joint_elevation(type), {2, 4}, 1.0);
    const PictureMarks& marks = kMarks[static_cast<std::size_t>(type - 1)];
    const Member& m1 = e.members[0];
    const Member& m2 = e.members[1];
    const MemberStyle styles[2] = {{style::kTimber1}, {style::kTimber2}};
    // members[1 - front] is the back member, so with front = 1 member 2 covers member 1.
    draw_members(s, e.members[1 - e.front], styles[1 - e.front], e.members[e.front], styles[e.front]);
    s.disc(e.joint, 3.2, style::kBolt);

    // The angle between the members where it opens into free space.
    const Pen reference{style::kOutline, 1.0, LineStyle::dash};
    switch (type) {
        case 1:
        case 3: {
            // Between member 2's upper edge and member 1's lower edge, right of member 1.
            const Point v = crossing_point(m1, -m1.depth / 2, m2, m2.depth / 2);
            angle_mark(s, v, 0, m1.angle, 24, "α");
            break;
        }
        case 2: {
            // alpha between the column and the beam below it; the beam's slope 90 - alpha above.
            const Point below = crossing_point(m1, -m1.depth / 2, m2, m2.depth / 2);
            // The arc from 180 + m1.angle to 270 spans 90 - m1.angle, which is 60° for the 30°
            // beam. The second arc, at the beam's upper corner, spans m1.angle against the dashed
            // horizontal.
            angle_mark(s, below, 180 + m1.angle, 270, 20, "α");
            const Point above = crossing_point(m1, m1.depth / 2, m2, m2.depth / 2);
            s.line(above, above + Point{-40, 0}, reference);
            s.arc(above, 30, 180, 180 + m1.angle, kThin);
            s.text(above + Point{-26, 14}, "90° − α", kGreek);
            break;
        }
        default: break;
    }

    const Member& lm = e.members[e.loaded];
    double_arrow(s, lm.at(marks.arrow_from, 0), lm.at(marks.arrow_to, 0));
    const Point mid = lm.at((marks.arrow_from + marks.arrow_to) / 2, 0);
    // P sits beside the arrow's middle, 10 points beyond the member's edge on the side p_side
    // picks. For type 1's 26-deep member that is 23 points off the axis.
    s.text(mid + lm.across() * (marks.p_side * (lm.depth / 2 + 10)), "P", kForceLabel);

    for (int i = 0; i < 2; ++i) member_tag(s, e.members[i].at(marks.tag_at[i], 0), i + 1);

    const Point upper{188, 118}, lower{188, 46};
    // Shear case 2 doubles member 1's section and case 3 member 2's; sections_swapped only
    // exchanges their fixed places at y 118 and 46.
    cross_section(s, marks.sections_swapped ? lower : upper, 1, shear_case == 2, style::kSection1);
    cross_section(s, marks.sections_swapped ? upper : lower, 2, shear_case == 3, style::kSection2);
    return s.finish();
}

}  // namespace lodrex
