// The program's artwork, drawn like everything else so it stays crisp at any size: the sketches on
// the five connection-type buttons, the Norwegian and British flags of the language buttons, the
// small explanation button and the program icon.
#include <algorithm>
#include <cmath>

#include "drawings/connection_pictures.h"
#include "drawings/drawing_style.h"
#include "drawings/drawings.h"

namespace lodrex {
namespace {

using namespace sketch;

std::vector<Point> rect(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A band of the given width along the line from a to b, on its left side from offset lo to hi.
std::vector<Point> band(Point a, Point b, double lo, double hi) {
    const Point n = left_normal(unit(b - a));
    return {a + n * lo, b + n * lo, b + n * hi, a + n * hi};
}

std::vector<Point> rounded_square(double x0, double y0, double size, double radius) {
    std::vector<Point> out;
    const Point centres[4] = {{x0 + size - radius, y0 + radius},
                              {x0 + size - radius, y0 + size - radius},
                              {x0 + radius, y0 + size - radius},
                              {x0 + radius, y0 + radius}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= 6; ++k) out.push_back(centres[c] + direction(-90 + 90 * c + 15 * k) * radius);
    return out;
}

std::shared_ptr<const Picture> norwegian_flag() {
    // 22 x 16 with the cross 6 + 4 + 12 along and 6 + 4 + 6 up; drawn at 2 points per unit.
    constexpr double k = 2;
    constexpr Colour red = rgb(186, 12, 47), blue = rgb(0, 32, 91);
    Sketch s(22 * k, 16 * k);
    s.fill(rect(0, 0, 22 * k, 16 * k), red);
    s.fill(rect(6 * k, 0, 10 * k, 16 * k), kWhite);
    s.fill(rect(0, 6 * k, 22 * k, 10 * k), kWhite);
    s.fill(rect(7 * k, 0, 9 * k, 16 * k), blue);
    s.fill(rect(0, 7 * k, 22 * k, 9 * k), blue);
    return s.finish();
}

std::shared_ptr<const Picture> british_flag() {
    // The Union Flag on its 60 x 30 grid, one point per unit.
    constexpr Colour red = rgb(200, 16, 46), blue = rgb(1, 33, 105);
    Sketch s(60, 30);
    const Box flag{0, 0, 60, 30};
    s.fill(rect(0, 0, 60, 30), blue);
    const Point c{30, 15};
    const Point corners[4] = {{0, 30}, {60, 30}, {60, 0}, {0, 0}};
    for (const Point corner : corners) {
        const Point far = c + (corner - c) * 1.2;
        s.fill(clip_polygon(band(c - (corner - c) * 0.2, far, -3, 3), flag), kWhite);
    }
    // The red diagonals are counterchanged: in each quarter the red lies on the anticlockwise side
    // of the diagonal, seen from the middle.
    for (const Point corner : corners) {
        const Box quarter{std::min(c.x, corner.x), std::min(c.y, corner.y), std::max(c.x, corner.x),
                          std::max(c.y, corner.y)};
        s.fill(clip_polygon(band(c, c + (corner - c) * 1.2, 0, 2), quarter), red);
    }
    s.fill(rect(25, 0, 35, 30), kWhite);
    s.fill(rect(0, 10, 60, 20), kWhite);
    s.fill(rect(27, 0, 33, 30), red);
    s.fill(rect(0, 12, 60, 18), red);
    return s.finish();
}

}  // namespace

std::shared_ptr<const Picture> type_button_picture(int type) {
    if (type < 1 || type > 5) return nullptr;
    // The side view of the connection picture, scaled to fill the button.
    constexpr double w = 48, h = 40, margin = 2.5;
    Sketch s(w, h);
    const JointElevation full = joint_elevation(type);
    Box extent{1e9, 1e9, -1e9, -1e9};
    for (const auto& m : full.members)
        for (const Point p : m.corners())
            extent = {std::min(extent.x0, p.x), std::min(extent.y0, p.y), std::max(extent.x1, p.x),
                      std::max(extent.y1, p.y)};
    const double k = std::min((w - 2 * margin) / (extent.x1 - extent.x0), (h - 2 * margin) / (extent.y1 - extent.y0));
    const Point offset = Point{w / 2, h / 2} - extent.centre() * k;
    const JointElevation e = scaled(full, offset, k);
    const MemberStyle styles[2] = {{style::kTimber1, Pen{style::kOutline, 1.0, LineStyle::solid}, Pen{}},
                                   {style::kSection2, Pen{style::kOutline, 1.0, LineStyle::solid}, Pen{}}};
    draw_member(s, e.members[1 - e.front], styles[1 - e.front]);
    draw_member(s, e.members[e.front], styles[e.front]);
    s.disc(e.joint, 1.7, style::kBolt);
    return s.finish();
}

std::shared_ptr<const Picture> flag_picture(Language language) {
    if (language == Language::nor) return norwegian_flag();
    if (language == Language::eng) return british_flag();
    return nullptr;
}

std::shared_ptr<const Picture> info_button_picture() {
    // A white "i" on a blue disc, built from shapes rather than a font.
    Sketch s(32, 32);
    const Point c{16, 16};
    s.disc(c, 15, rgb(24, 92, 180), false);
    s.circle(c, 15, Pen{rgb(12, 56, 120), 1.0, LineStyle::solid}, false);
    s.disc({16, 23.6}, 2.7, kWhite, false);
    s.fill({{13.4, 6.5}, {18.6, 6.5}, {18.6, 18.5}, {12.6, 18.5}, {12.6, 17.2}, {13.4, 17.2}}, kWhite);
    s.fill(rect(12, 6.5, 20, 8.2), kWhite);
    return s.finish();
}

std::shared_ptr<const Picture> program_icon_picture() {
    // Two timber members crossing at an angle, four bolts through them, on a blue tile.
    Sketch s(64, 64);
    const auto tile = rounded_square(1, 1, 62, 10);
    s.fill(tile, rgb(28, 70, 128));
    s.outline(tile, Pen{rgb(14, 40, 80), 1.0, LineStyle::solid}, false);
    Member chord;
    chord.origin = {30, 24};
    chord.depth = 17;
    chord.from = -26;
    chord.to = 30;
    chord.from_end = chord.to_end = MemberEnd::cut;
    Member rafter = chord;
    rafter.angle = 50;
    rafter.depth = 16;
    rafter.from = -14;
    rafter.to = 34;
    draw_member(s, chord, MemberStyle{style::kSection2, Pen{style::kOutline, 1.2, LineStyle::solid}, Pen{}});
    draw_member(s, rafter, MemberStyle{style::kTimber1, Pen{style::kOutline, 1.2, LineStyle::solid}, Pen{}});
    for (double t1 : {-3.6, 3.6})
        for (double t2 : {-3.6, 3.6}) s.disc(crossing_point(rafter, t1, chord, t2), 2.1, kBlack, false);
    return s.finish();
}

}  // namespace lodrex
