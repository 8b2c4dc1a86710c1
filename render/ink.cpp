/*
 * Measures, in user units, where the texts, pictures and lines of a recorded drawing land, using
 * Qt font metrics for a given paint device, and lists layout faults. MeasuredRecordingSurface
 * answers text sizes from the device's metrics, so layout on it matches painting. text_ink and
 * picture_box turn operations into normalized InkBoxes. ink_faults then checks these with overlap
 * and crosses against the frame, against each other and against the lines.
 */
#include "render/ink.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "drawings/plane.h"
#include "render/painter_surface.h"

namespace lodrex {
namespace {

QString qtext(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QFontMetricsF metrics(const Font& font, const QPaintDevice& device) {
    return QFontMetricsF(painter_font(font), const_cast<QPaintDevice*>(&device));
}

std::string describe(const InkBox& b) {
    std::ostringstream out;
    // Four significant digits keep the coordinates in fault messages short.
    out.precision(4);
    if (b.op && b.op->kind == DrawOp::Kind::text)
        out << '"' << b.op->text << '"';
    else if (b.op && b.op->kind == DrawOp::Kind::picture)
        out << "picture";
    else
        out << "box";
    out << " [" << b.x0 << ".." << b.x1 << " x " << b.y0 << ".." << b.y1 << "]";
    return out.str();
}

}  // namespace

MeasuredRecordingSurface::MeasuredRecordingSurface(const QPaintDevice& device, double width_px, double height_px)
    : device_(device), width_px_(width_px), height_px_(height_px) {}

double MeasuredRecordingSurface::text_width(std::string_view text) const {
    // Device pixels from the metrics become user units through the absolute scale, so a flipped
    // axis still gives a positive width.
    return metrics(font, device_).horizontalAdvance(qtext(text)) / std::fabs(unit_x());
}

double MeasuredRecordingSurface::text_height() const { return metrics(font, device_).height() / std::fabs(unit_y()); }

double MeasuredRecordingSurface::points_per_unit_y() const {
    // With 4 device pixels per unit on a 96 dpi device, one unit is 4 x 72 / 96 = 3 points.
    return std::fabs(unit_y()) * 72.0 / device_.logicalDpiY();
}

double MeasuredRecordingSurface::aspect() const { return std::fabs(unit_x()) / std::fabs(unit_y()); }

InkBox text_ink(const DrawOp& op, const QPaintDevice& device, double unit_x, double unit_y) {
    // As PainterSurface paints it: the text's baseline one ascent below its anchor.
    const QFontMetricsF fm = metrics(op.font, device);
    const QRectF ink = fm.tightBoundingRect(qtext(op.text));
    InkBox box;
    box.op = &op;
    if (ink.isEmpty()) return box;
    // px and py are device pixels counted from user coordinate zero. The ink rectangle is relative
    // to the baseline, with its top negative above it. Dividing by the signed unit maps it back,
    // which reverses the order along a flipped axis; the min and max below undo that.
    const double px = op.points[0].x * unit_x, py = op.points[0].y * unit_y + fm.ascent();
    const double xa = (px + ink.left()) / unit_x, xb = (px + ink.right()) / unit_x;
    const double ya = (py + ink.top()) / unit_y, yb = (py + ink.bottom()) / unit_y;
    box.x0 = std::min(xa, xb), box.x1 = std::max(xa, xb);
    box.y0 = std::min(ya, yb), box.y1 = std::max(ya, yb);
    return box;
}

InkBox picture_box(const DrawOp& op) {
    const Rect& r = op.rect;
    // A negative width or height is folded, so Rect{0, 100, 100, -100} gives y from 0 to 100.
    return {&op, std::min(r.left, r.left + r.width), std::min(r.top, r.top + r.height),
            std::max(r.left, r.left + r.width), std::max(r.top, r.top + r.height)};
}

bool overlap(const InkBox& a, const InkBox& b, double slack) {
    // Boxes that only touch share zero in that direction, so they never overlap, even at slack 0.
    return std::min(a.x1, b.x1) - std::max(a.x0, b.x0) > slack && std::min(a.y1, b.y1) - std::max(a.y0, b.y0) > slack;
}

bool crosses(const InkBox& box, Point a, Point b, double slack) {
    // Anything of the segment left inside the shrunk box crosses it.
    const sketch::Box inner{box.x0 + slack, box.y0 + slack, box.x1 - slack, box.y1 - slack};
    // A box no thicker than twice the slack has no inside left and is never crossed.
    if (inner.x1 <= inner.x0 || inner.y1 <= inner.y0) return false;
    return sketch::clip_segment(a, b, inner).has_value();
}

std::vector<std::string> ink_faults(const std::vector<DrawOp>& ops, const QPaintDevice& device, double unit_x,
                                    double unit_y, const InkBox& frame, double slack, double line_units) {
    std::vector<InkBox> texts, pictures;
    std::vector<const DrawOp*> lines;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::text) {
            const InkBox b = text_ink(op, device, unit_x, unit_y);
            if (!b.empty()) texts.push_back(b);
        } else if (op.kind == DrawOp::Kind::picture && op.picture) {
            pictures.push_back(picture_box(op));
        } else if (op.kind == DrawOp::Kind::line) {
            lines.push_back(&op);
        }
    }
    std::vector<std::string> faults;
    for (const InkBox& t : texts) {
        if (t.x0 < frame.x0 - slack || t.x1 > frame.x1 + slack || t.y0 < frame.y0 - slack || t.y1 > frame.y1 + slack)
            faults.push_back(describe(t) + " leaves the frame " + describe(frame));
        for (const DrawOp* l : lines) {
            // Each line widens the text box by half its thickness; with line_units at 0, lines
            // count as hairlines. Only the first two points of a line are tested.
            const double half = l->line_width * line_units / 2;
            const InkBox reach{t.op, t.x0 - half, t.y0 - half, t.x1 + half, t.y1 + half};
            if (crosses(reach, l->points[0], l->points[1], slack))
                faults.push_back(describe(t) + " is crossed by a line");
        }
        for (const InkBox& p : pictures)
            if (overlap(t, p, slack)) faults.push_back(describe(t) + " lies over " + describe(p));
    }
    // j starts past i, so each pair of texts is reported once.
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (overlap(texts[i], texts[j], slack))
                faults.push_back(describe(texts[i]) + " overlaps " + describe(texts[j]));
    return faults;
}

}  // namespace lodrex
