/*
 * Keeps the user scale and current position shared by all surfaces, and builds typewriter text,
 * rectangles and full-surface pictures from the virtual primitives each implementation supplies.
 */
#include "surface/drawing_surface.h"

#include "surface/picture.h"

namespace lodrex {

void DrawingSurface::set_scale(double left, double top, double right, double bottom) {
    left_ = left;
    top_ = top;
    width_ = right - left;
    height_ = bottom - top;
    on_scale_changed();
}

void DrawingSurface::set_font(std::string name, double size, bool bold, bool italic) {
    font.name = std::move(name);
    font.size = size;
    font.bold = bold;
    font.italic = italic;
}

void DrawingSurface::print(std::string_view text) {
    draw_text(current_x, current_y, text);
    current_x = left_;
    // A negative scale height means y grows upwards, so the next line lies at smaller y; e.g.
    // scale (0, 100, 100, 0) with text height 4 moves y from 50 to 46.
    current_y += height_ < 0 ? -text_height() : text_height();
}

void DrawingSurface::print_at(double x, double y, std::string_view text) { draw_text(x, y, text); }

void DrawingSurface::rectangle(double x1, double y1, double x2, double y2, bool filled) {
    polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, filled);
}

void DrawingSurface::draw_picture(const std::shared_ptr<const Picture>& picture, const Rect& rect) {
    if (picture) picture->replay(*this, rect);
}

void DrawingSurface::show_picture(const std::shared_ptr<const Picture>& picture) {
    clear();
    // The stored signed extents keep a y-upward scale's negative height, so the picture stays
    // upright.
    draw_picture(picture, Rect{left_, top_, width_, height_});
}

}  // namespace lodrex
