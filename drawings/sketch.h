// A canvas for the schematic drawings. It works in points (x to the right, y upwards, origin at the
// bottom left of a picture of the given nominal size), records into a Picture, and remembers what
// it has drawn so that labels can be put where they cover no line, dot or other label.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "drawings/plane.h"
#include "surface/picture.h"

namespace lodrex::sketch {

struct Pen {
    Colour colour = kBlack;
    double width = 1.0;  // device pixels, as the surface takes them
    LineStyle style = LineStyle::solid;
};

struct TextStyle {
    double size = 10.0;  // points, at the picture's nominal size
    Colour colour = kBlack;
    bool bold = false;
    bool italic = false;
};

// Width of a text in "arial" (the Helvetica metrics its substitutes share), in points.
double text_width(std::string_view utf8, const TextStyle& style);
// The box the glyphs of a text cover when its visual middle is at centre.
Box text_box(Point centre, std::string_view utf8, const TextStyle& style);

class Sketch {
  public:
    Sketch(double width_pt, double height_pt);

    double width() const { return width_; }
    double height() const { return height_; }

    // Drawing; obstacle = false keeps a stroke out of the label placement (fills never count).
    void line(Point a, Point b, const Pen& pen, bool obstacle = true);
    void polyline(const std::vector<Point>& points, const Pen& pen, bool obstacle = true);
    void outline(const std::vector<Point>& polygon, const Pen& pen, bool obstacle = true);
    void fill(const std::vector<Point>& polygon, Colour colour);
    void disc(Point centre, double radius, Colour colour, bool obstacle = true);
    void circle(Point centre, double radius, const Pen& pen, bool obstacle = true);
    // Arc from angle a0 to a1 (degrees, anticlockwise), as a polyline.
    void arc(Point centre, double radius, double a0, double a1, const Pen& pen, bool obstacle = true);
    // Filled triangle with its tip at tip, pointing along dir.
    void arrowhead(Point tip, Point dir, double length, double half_width, Colour colour, bool obstacle = true);

    // Text with its visual middle at centre.
    void text(Point centre, std::string_view utf8, const TextStyle& style, bool obstacle = true);
    // Text at the first of the candidate middles that covers least; returns the middle used.
    Point place_text(std::span<const Point> candidates, std::string_view utf8, const TextStyle& style);

    // How much a box would cover of what is drawn (0: nothing, larger: worse).
    double clutter(const Box& box) const;
    void keep_clear(const Box& box) { boxes_.push_back(box); }
    void keep_clear(Point a, Point b) { segments_.push_back({a, b}); }

    std::shared_ptr<const Picture> finish() const { return recorder_.finish(); }
    const PictureRecorder& recorder() const { return recorder_; }

  private:
    Point units(Point p) const { return {p.x * 100.0 / width_, p.y * 100.0 / height_}; }
    void use(const Pen& pen);
    void stroke_obstacles(const std::vector<Point>& points, bool closed);

    double width_, height_;
    PictureRecorder recorder_;
    struct Segment {
        Point a, b;
    };
    struct Disc {
        Point c;
        double r;
    };
    std::vector<Segment> segments_;
    std::vector<Disc> discs_;
    std::vector<Box> boxes_;
};

}  // namespace lodrex::sketch
