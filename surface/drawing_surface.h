// A drawing target with a user coordinate scale, a current position, text, lines, filled shapes
// and pictures. The screen's picture boxes, the printer page, PDF and PNG implement it (render/);
// the recording surface (here) keeps every operation so tests can read what was drawn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lodrex {

// Colour values as the window uses them: 0x00BBGGRR (255 is red, 32768 dark green).
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = 255;
inline constexpr Colour kGreen = 32768;
inline constexpr Colour kFocusGreen = 65280;
inline constexpr Colour kWhite = 16777215;
inline constexpr Colour kDarkRed = 192;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

enum class LineStyle { solid, dash, dot, dash_dot };

struct Point {
    double x = 0, y = 0;
};

// A rectangle in user units: its left/top corner and its extent; a negative height extends
// towards smaller y (as on a surface whose y grows upwards).
struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
};

struct Font {
    std::string name = "arial";
    double size = 8.0;  // points
    bool bold = false;
    bool italic = false;
};

class Picture;

struct DrawOp {
    enum class Kind { text, line, polygon, ellipse, clear, picture };
    Kind kind = Kind::line;
    std::vector<Point> points;  // text: anchor; line: 2 ends; polygon: corners; ellipse: centre, radii
    std::string text;  // UTF-8
    Font font;
    Colour colour = kBlack;
    double line_width = 1;  // device pixels
    LineStyle line_style = LineStyle::solid;
    bool filled = false;
    std::shared_ptr<const Picture> picture;
    Rect rect;
};

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // User scale from the left, top, right and bottom edges (bottom < top: y grows upwards).
    void set_scale(double left, double top, double right, double bottom);
    double scale_left() const { return left_; }
    double scale_top() const { return top_; }
    double scale_width() const { return width_; }
    double scale_height() const { return height_; }

    double current_x = 0;
    double current_y = 0;
    Font font;
    Colour fore_colour = kBlack;
    double line_width = 1;  // device pixels
    LineStyle line_style = LineStyle::solid;

    void set_font(std::string name, double size, bool bold = false, bool italic = false);

    // Text with its top-left corner at the current position; afterwards the position moves to the
    // start of the next line, as a typewriter would.
    void print(std::string_view text);
    // Text with its top-left corner at (x, y); the current position is left alone.
    void print_at(double x, double y, std::string_view text);
    virtual double text_width(std::string_view text) const = 0;  // user units
    virtual double text_height() const = 0;  // user units, always positive

    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void polygon(const std::vector<Point>& corners, bool filled) = 0;
    virtual void ellipse(double cx, double cy, double rx, double ry, bool filled) = 0;
    void circle(double cx, double cy, double r, bool filled) { ellipse(cx, cy, r, r * aspect(), filled); }
    void rectangle(double x1, double y1, double x2, double y2, bool filled = false);
    virtual void clear() = 0;

    // Paints a picture (drawn in its own 0..100 units) into a rectangle of this surface.
    virtual void draw_picture(const std::shared_ptr<const Picture>& picture, const Rect& rect);
    // Replaces the whole content of the surface by the picture.
    void show_picture(const std::shared_ptr<const Picture>& picture);

    // Size in points of one user unit along y; fonts inside pictures scale with it.
    virtual double points_per_unit_y() const = 0;
    // Ratio of one x unit to one y unit as they appear on the device (for round circles).
    virtual double aspect() const { return 1.0; }

  protected:
    virtual void draw_text(double x, double y, std::string_view text) = 0;
    virtual void on_scale_changed() {}

  private:
    double left_ = 0, top_ = 0, width_ = 100, height_ = 100;
};

}  // namespace lodrex
