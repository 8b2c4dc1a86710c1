#include "surface/picture.h"

#include <cmath>

namespace lodrex {

void Picture::replay(DrawingSurface& target, const Rect& rect) const {
    const auto map = [&](const Point& p) {
        return Point{rect.left + p.x / 100.0 * rect.width, rect.top + (100.0 - p.y) / 100.0 * rect.height};
    };
    // Fonts keep their size relative to the picture.
    const double font_scale = std::fabs(rect.height) * target.points_per_unit_y() / height_pt_;

    const Font saved_font = target.font;
    const Colour saved_colour = target.fore_colour;
    const double saved_width = target.line_width;
    const LineStyle saved_style = target.line_style;
    for (const auto& op : ops_) {
        target.font = op.font;
        target.font.size = op.font.size * font_scale;
        target.fore_colour = op.colour;
        target.line_width = op.line_width;
        target.line_style = op.line_style;
        switch (op.kind) {
            case DrawOp::Kind::text: {
                const Point p = map(op.points[0]);
                target.print_at(p.x, p.y, op.text);
                break;
            }
            case DrawOp::Kind::line: {
                const Point a = map(op.points[0]), b = map(op.points[1]);
                target.line(a.x, a.y, b.x, b.y);
                break;
            }
            case DrawOp::Kind::polygon: {
                std::vector<Point> pts;
                pts.reserve(op.points.size());
                for (const auto& p : op.points) pts.push_back(map(p));
                target.polygon(pts, op.filled);
                break;
            }
            case DrawOp::Kind::ellipse: {
                const Point c = map(op.points[0]);
                target.ellipse(c.x, c.y, op.points[1].x / 100.0 * std::fabs(rect.width),
                               op.points[1].y / 100.0 * std::fabs(rect.height), op.filled);
                break;
            }
            case DrawOp::Kind::picture: {
                const Point tl = map({op.rect.left, op.rect.top});
                target.draw_picture(op.picture, Rect{tl.x, tl.y, op.rect.width / 100.0 * rect.width,
                                                     -op.rect.height / 100.0 * rect.height});
                break;
            }
            case DrawOp::Kind::clear:
                break;
        }
    }
    target.font = saved_font;
    target.fore_colour = saved_colour;
    target.line_width = saved_width;
    target.line_style = saved_style;
}

PictureRecorder::PictureRecorder(double width_pt, double height_pt)
    : RecordingSurface(height_pt / 100.0), width_pt_(width_pt), height_pt_(height_pt) {
    set_scale(0, 100, 100, 0);
}

std::shared_ptr<const Picture> PictureRecorder::finish() const {
    return std::make_shared<const Picture>(width_pt_, height_pt_, ops_);
}

}  // namespace lodrex
