/*
 * Measures texts from built-in glyph metrics and draws onto a PictureRecorder, while remembering
 * what was drawn so labels can avoid it. Each drawing call first sets the recorder's pen state,
 * then converts its points to percentages of the picture's width and height before recording.
 * Calls with obstacle set also store the geometry in points: strokes as segments, circles and
 * discs as centre and radius, texts as boxes. clutter scores a candidate box against these lists,
 * and place_text uses that score to choose among candidate positions, so labels placed later avoid
 * everything drawn or placed before them.
 */
#include "drawings/sketch.h"

#include <array>
#include <cstdint>
#include <limits>

#include "surface/utf8.h"

namespace lodrex::sketch {
namespace {

// Advance widths of printable ASCII in thousandths of an em.
constexpr std::array<std::uint16_t, 95> kArial = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  //  !"#$%&'()*+,-./
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0-9:;<=>?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @A-O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P-Z[\]^_
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `a-o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,  // p-z{|}~
};

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    for_each_utf8_char(s, [&](char32_t c) { out.push_back(c); });
    return out;
}

// Printable ASCII comes from the table by c - 32; a few other characters have fixed widths, and
// any other character is taken as 556.
double advance(char32_t c) {
    if (c >= 32 && c <= 126) return kArial[c - 32];
    switch (c) {
        case U'α': return 578;
        case U'°': return 400;
        case U'−': return 584;
        default: return 556;
    }
}

bool reaches_cap_height(char32_t c) {
    if (c >= U'A' && c <= U'Z') return true;
    if (c >= U'0' && c <= U'9') return true;
    switch (c) {
        case U'b':
        case U'd':
        case U'f':
        case U'h':
        case U'i':
        case U'j':
        case U'k':
        case U'l':
        case U't':
        case U'°':
        case U'(':
        case U')':
        case U'?': return true;
        default: return false;
    }
}

bool has_descender(char32_t c) {
    switch (c) {
        case U'g':
        case U'j':
        case U'p':
        case U'q':
        case U'y':
        case U'(':
        case U')': return true;
        default: return false;
    }
}

// Liberation Sans: ascent, cap height, x-height and descender depth in ems.
constexpr double kAscent = 0.905, kCap = 0.716, kXHeight = 0.519, kDescent = 0.21;

}  // namespace

// Sums the advances and scales them from thousandths of an em to points; bold widens by 6 %. For
// example, "°°" at size 10 gives 800 / 1000 * 10 = 8 pt, or 8.48 pt when bold.
double text_width(std::string_view utf8, const TextStyle& style) {
    double w = 0;
    for (char32_t c : decode(utf8)) w += advance(c);
    return w / 1000.0 * style.size * (style.bold ? 1.06 : 1.0);
}

// The height is cap height if any character reaches it, otherwise x-height, plus descender depth
// if any character has one. For example, "Ag" at size 10 gives (0.716 + 0.21) * 10 = 9.26 pt,
// while "ace" gives only 5.19 pt.
Box text_box(Point centre, std::string_view utf8, const TextStyle& style) {
    const auto chars = decode(utf8);
    bool tall = false, deep = false;
    for (char32_t c : chars) {
        tall = tall || reaches_cap_height(c);
        deep = deep || has_descender(c);
    }
    const double h = ((tall ? kCap : kXHeight) + (deep ? kDescent : 0.0)) * style.size;
    return box_around(centre, text_width(utf8, style), h);
}

Sketch::Sketch(double width_pt, double height_pt)
    : width_(width_pt), height_(height_pt), recorder_(width_pt, height_pt) {}

// The recorder keeps its pen state between calls, so every stroke sets all three fields first.
void Sketch::use(const Pen& pen) {
    recorder_.fore_colour = pen.colour;
    recorder_.line_width = pen.width;
    recorder_.line_style = pen.style;
}

// Adds one segment per consecutive pair of points, plus the closing edge only when there are at
// least three points; zero or one point adds nothing.
void Sketch::stroke_obstacles(const std::vector<Point>& pts, bool closed) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) segments_.push_back({pts[i], pts[i + 1]});
    if (closed && pts.size() > 2) segments_.push_back({pts.back(), pts.front()});
}

void Sketch::line(Point a, Point b, const Pen& pen, bool obstacle) {
    use(pen);
    // The recorder takes percentages of the picture's size, but obstacles stay in points.
    const Point ua = units(a), ub = units(b);
    recorder_.line(ua.x, ua.y, ub.x, ub.y);
    if (obstacle) segments_.push_back({a, b});
}

void Sketch::polyline(const std::vector<Point>& pts, const Pen& pen, bool obstacle) {
    use(pen);
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        const Point ua = units(pts[i]), ub = units(pts[i + 1]);
        recorder_.line(ua.x, ua.y, ub.x, ub.y);
    }
    if (obstacle) stroke_obstacles(pts, false);
}

void Sketch::outline(const std::vector<Point>& polygon, const Pen& pen, bool obstacle) {
    use(pen);
    std::vector<Point> u;
    u.reserve(polygon.size());
    for (const auto& p : polygon) u.push_back(units(p));
    recorder_.polygon(u, false);
    if (obstacle) stroke_obstacles(polygon, true);
}

void Sketch::fill(const std::vector<Point>& polygon, Colour colour) {
    use(Pen{colour, 1.0, LineStyle::solid});
    std::vector<Point> u;
    u.reserve(polygon.size());
    for (const auto& p : polygon) u.push_back(units(p));
    recorder_.polygon(u, true);
}

// The radius is scaled by the width alone: a radius of 3.8 on a 250 pt picture is recorded as
// 1.52.
void Sketch::disc(Point centre, double radius, Colour colour, bool obstacle) {
    use(Pen{colour, 1.0, LineStyle::solid});
    const Point c = units(centre);
    recorder_.circle(c.x, c.y, radius * 100.0 / width_, true);
    if (obstacle) discs_.push_back({centre, radius});
}

void Sketch::circle(Point centre, double radius, const Pen& pen, bool obstacle) {
    use(pen);
    const Point c = units(centre);
    recorder_.circle(c.x, c.y, radius * 100.0 / width_, false);
    if (obstacle) discs_.push_back({centre, radius});
}

void Sketch::arc(Point centre, double radius, double a0, double a1, const Pen& pen, bool obstacle) {
    // About one segment per 5 degrees, and never fewer than 4. For example, 90 degrees gives 18
    // steps and 19 points.
    const int steps = std::max(4, static_cast<int>(std::fabs(a1 - a0) / 5.0));
    std::vector<Point> pts;
    for (int i = 0; i <= steps; ++i) pts.push_back(centre + direction(a0 + (a1 - a0) * i / steps) * radius);
    polyline(pts, pen, obstacle);
}

void Sketch::arrowhead(Point tip, Point dir, double len, double half_width, Colour colour, bool obstacle) {
    const Point d = unit(dir), n = left_normal(d);
    const Point base = tip - d * len;
    const std::vector<Point> tri{tip, base + n * half_width, base - n * half_width};
    use(Pen{colour, 1.0, LineStyle::solid});
    std::vector<Point> u;
    for (const auto& p : tri) u.push_back(units(p));
    recorder_.polygon(u, true);
    if (obstacle) stroke_obstacles(tri, true);
}

void Sketch::text(Point centre, std::string_view utf8, const TextStyle& style, bool obstacle) {
    const Box box = text_box(centre, utf8, style);
    // The surface hangs text from its top-left corner at the font's ascent above the baseline;
    // the glyph box sits on the baseline.
    bool deep = false;
    for (char32_t c : decode(utf8)) deep = deep || has_descender(c);
    // box.y0 is the bottom of the glyph box, so the baseline lies one descender depth higher only
    // when a character goes below it. At size 10 with no descender, the anchor is 9.05 pt above
    // y0.
    const double baseline = box.y0 + (deep ? kDescent * style.size : 0.0);
    const Point anchor{box.x0, baseline + kAscent * style.size};
    recorder_.set_font("arial", style.size, style.bold, style.italic);
    recorder_.fore_colour = style.colour;
    const Point a = units(anchor);
    recorder_.print_at(a.x, a.y, utf8);
    if (obstacle) boxes_.push_back(box);
}

// With no candidates, the text goes at the picture's centre.
Point Sketch::place_text(std::span<const Point> candidates, std::string_view utf8, const TextStyle& style) {
    Point best = candidates.empty() ? Point{width_ / 2, height_ / 2} : candidates.front();
    double best_score = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Each later candidate pays 0.5, and the strict < below keeps the earlier of two equal
        // scores, so position in the list breaks ties.
        const double score = clutter(text_box(candidates[i], utf8, style)) + 0.5 * static_cast<double>(i);
        if (score < best_score) {
            best_score = score;
            best = candidates[i];
        }
    }
    text(best, utf8, style);
    return best;
}

// Scores against the box widened by the margin. A box leaving the frame inset by 1 pt adds 100.
// Each stored segment that reaches the box adds 10 plus its length inside, so a segment crossing 5
// pt of it adds 15.
double Sketch::clutter(const Box& box) const {
    constexpr double kMargin = 1.2;  // points of white kept around a text
    const Box near = box.inflated(kMargin);
    double score = 0;
    if (!Box{1, 1, width_ - 1, height_ - 1}.contains(box)) score += 100;
    for (const auto& s : segments_)
        if (const auto part = clip_segment(s.a, s.b, near)) score += 10 + length(part->second - part->first);
    for (const auto& d : discs_) {
        const Point c = d.c;
        // dx and dy measure from the disc's centre to the nearest point of the box, both 0 when
        // the centre is inside.
        const double dx = std::max({near.x0 - c.x, 0.0, c.x - near.x1});
        const double dy = std::max({near.y0 - c.y, 0.0, c.y - near.y1});
        if (dx * dx + dy * dy < d.r * d.r) score += 20;
    }
    for (const auto& b : boxes_)
        if (b.overlaps(near)) score += 40;
    return score;
}

}  // namespace lodrex::sketch
