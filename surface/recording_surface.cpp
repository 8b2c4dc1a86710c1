/*
 * Records each drawing call as a DrawOp carrying the surface's current font, colour and line
 * settings, and estimates text metrics from the font size and the points per unit given at
 * construction. Tests then read the ops in order or search them for a text.
 */
#include "surface/recording_surface.h"

#include <cmath>

#include "surface/picture.h"

namespace lodrex {
namespace {

// Counts characters by skipping UTF-8 continuation bytes (top bits 10), so a two-byte character
// counts once.
std::size_t utf8_length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

DrawOp RecordingSurface::make_op(DrawOp::Kind kind) const {
    DrawOp op;
    op.kind = kind;
    op.font = font;
    op.colour = fore_colour;
    op.line_width = line_width;
    op.line_style = line_style;
    return op;
}

// Characters times half the font size gives points; dividing by ppu_ turns that into y units and
// by aspect() into x units, e.g. 4 characters at 8 pt with ppu 1 and aspect 1 give 16.
double RecordingSurface::text_width(std::string_view text) const {
    // An average glyph is about half the font size wide.
    return static_cast<double>(utf8_length(text)) * font.size * 0.5 / ppu_ / aspect();
}

// A line is taken as 1.2 times the font size, converted to y units.
double RecordingSurface::text_height() const { return font.size * 1.2 / ppu_; }

void RecordingSurface::draw_text(double x, double y, std::string_view text) {
    DrawOp op = make_op(DrawOp::Kind::text);
    op.points = {{x, y}};
    op.text = std::string(text);
    ops_.push_back(std::move(op));
}

void RecordingSurface::line(double x1, double y1, double x2, double y2) {
    DrawOp op = make_op(DrawOp::Kind::line);
    op.points = {{x1, y1}, {x2, y2}};
    ops_.push_back(std::move(op));
}

void RecordingSurface::polygon(const std::vector<Point>& corners, bool filled) {
    DrawOp op = make_op(DrawOp::Kind::polygon);
    op.points = corners;
    op.filled = filled;
    ops_.push_back(std::move(op));
}

void RecordingSurface::ellipse(double cx, double cy, double rx, double ry, bool filled) {
    DrawOp op = make_op(DrawOp::Kind::ellipse);
    op.points = {{cx, cy}, {rx, ry}};
    op.filled = filled;
    ops_.push_back(std::move(op));
}

// Dropping every op means texts and find_text see only what was drawn since.
void RecordingSurface::clear() { ops_.clear(); }

void RecordingSurface::draw_picture(const std::shared_ptr<const Picture>& picture, const Rect& rect) {
    DrawOp op = make_op(DrawOp::Kind::picture);
    op.picture = picture;
    op.rect = rect;
    ops_.push_back(std::move(op));
}

std::vector<std::string> RecordingSurface::texts() const {
    std::vector<std::string> out;
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Kind::text) out.push_back(op.text);
    return out;
}

const DrawOp* RecordingSurface::find_text(std::string_view text) const {
    for (const auto& op : ops_)
        if (op.kind == DrawOp::Kind::text && op.text == text) return &op;
    return nullptr;
}

}  // namespace lodrex
