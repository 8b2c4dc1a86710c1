/*
 * Picture::replay builds a mapping from the picture's 0..100 units into a rectangle, and
 * replay_ops hands each operation to the target through it. PictureRecorder records in those units
 * and freezes its operations into a shared Picture.
 */
#include "surface/picture.h"

#include <algorithm>
#include <cmath>

namespace lodrex {

void replay_ops(std::span<const DrawOp> ops, DrawingSurface& target, const ReplayMapping& m) {
    // Each op overwrites the target's font, colour and line state, so they are saved here and
    // restored after the loop.
    const Font saved_font = target.font;
    const Colour saved_colour = target.fore_colour;
    const double saved_width = target.line_width;
    const LineStyle saved_style = target.line_style;
    for (const auto& op : ops) {
        target.font = op.font;
        target.font.size = op.font.size * m.font_scale;
        target.fore_colour = op.colour;
        target.line_width = op.line_width;
        target.line_style = op.line_style;
        switch (op.kind) {
            case DrawOp::Kind::text: {
                const Point p = m.map(op.points[0]);
                target.print_at(p.x, p.y, op.text);
                break;
            }
            case DrawOp::Kind::line: {
                const Point a = m.map(op.points[0]), b = m.map(op.points[1]);
                target.line(a.x, a.y, b.x, b.y);
                break;
            }
            case DrawOp::Kind::polygon: {
                std::vector<Point> pts;
                pts.reserve(op.points.size());
                for (const auto& p : op.points) pts.push_back(m.map(p));
                target.polygon(pts, op.filled);
                break;
            }
            case DrawOp::Kind::ellipse: {
                const Point c = m.map(op.points[0]);
                // Radii are lengths, so they are scaled, not mapped.
                target.ellipse(c.x, c.y, op.points[1].x * m.radius_scale_x, op.points[1].y * m.radius_scale_y,
                               op.filled);
                break;
            }
            case DrawOp::Kind::picture: {
                const Point tl = m.map({op.rect.left, op.rect.top});
                const Point br = m.map({op.rect.left + op.rect.width, op.rect.top + op.rect.height});
                target.draw_picture(op.picture, Rect{tl.x, tl.y, br.x - tl.x, br.y - tl.y});
                break;
            }
            case DrawOp::Kind::clear: target.clear(); break;
        }
    }
    target.font = saved_font;
    target.fore_colour = saved_colour;
    target.line_width = saved_width;
    target.line_style = saved_style;
}

void Picture::replay(DrawingSurface& target, const Rect& rect, std::size_t first_op, std::size_t end_op) const {
    ReplayMapping m;
    m.map = [&](const Point& p) {
        // The y axis is flipped: picture y 100 lands on rect.top and y 0 on rect.top +
        // rect.height; e.g. rect {10, 0, 50, 40} maps (50, 25) to (35, 30).
        return Point{rect.left + p.x / 100.0 * rect.width, rect.top + (100.0 - p.y) / 100.0 * rect.height};
    };
    // Fonts keep their size relative to the picture.
    m.font_scale = std::fabs(rect.height) * target.points_per_unit_y() / height_pt_;
    m.radius_scale_x = std::fabs(rect.width) / 100.0;
    m.radius_scale_y = std::fabs(rect.height) / 100.0;
    // The default end_op of -1 means all ops; a first_op past the end gives an empty span.
    end_op = std::min(end_op, ops_.size());
    first_op = std::min(first_op, end_op);
    replay_ops(std::span(ops_).subspan(first_op, end_op - first_op), target, m);
}

PictureRecorder::PictureRecorder(double width_pt, double height_pt)
    : RecordingSurface(height_pt / 100.0), width_pt_(width_pt), height_pt_(height_pt) {
    set_scale(0, 100, 100, 0);
}

std::shared_ptr<const Picture> PictureRecorder::finish() const {
    // The recorded ops are copied, so later drawing on the recorder leaves the picture unchanged.
    return std::make_shared<const Picture>(width_pt_, height_pt_, ops_);
}

}  // namespace lodrex
