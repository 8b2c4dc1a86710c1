// Where drawn texts put their ink, measured with the fonts a Qt paint device paints them in: for
// checks that no text is cut by its frame, written over another one or crossed by a line.
#pragma once

#include <string>
#include <vector>

#include "surface/recording_surface.h"

class QPaintDevice;

namespace lodrex {

// A recording surface that measures its texts as a Qt paint device paints them, its user scale
// covering width_px x height_px pixels of that device: drawing code lays out on it exactly as on
// the device (a PDF page, a picture box), while every operation is kept for checks.
class MeasuredRecordingSurface : public RecordingSurface {
  public:
    MeasuredRecordingSurface(const QPaintDevice& device, double width_px, double height_px);

    double text_width(std::string_view text) const override;
    double text_height() const override;
    double points_per_unit_y() const override;
    double aspect() const override;

    const QPaintDevice& device() const { return device_; }
    // Device pixels per user unit, negative along an axis that runs against the device's.
    double unit_x() const { return width_px_ / scale_width(); }
    double unit_y() const { return height_px_ / scale_height(); }

  private:
    const QPaintDevice& device_;
    double width_px_, height_px_;
};

// The smallest rectangle, in user units, around the ink of something drawn; x0 <= x1, y0 <= y1
// whichever way the axes run.
struct InkBox {
    const DrawOp* op = nullptr;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// The ink of a text operation painted on the device at unit_x, unit_y device pixels per user unit
// (signed as for MeasuredRecordingSurface); empty for a text of blanks.
InkBox text_ink(const DrawOp& op, const QPaintDevice& device, double unit_x, double unit_y);
// The rectangle a picture operation is painted into.
InkBox picture_box(const DrawOp& op);

// Whether two boxes share more than `slack` units both ways.
bool overlap(const InkBox& a, const InkBox& b, double slack = 0.0);
// Whether the segment from a to b passes through the box shrunk by `slack` on every side.
bool crosses(const InkBox& box, Point a, Point b, double slack = 0.0);

// What is wrong with the texts of a drawing, one line per fault, each naming the texts: a text
// whose ink leaves the frame, two texts whose inks overlap, a line through a text, a text over a
// picture. Lines and pictures listed in `ops` count; texts inside pictures are the pictures' own.
// A line is as thick as its width times line_units (user units per unit of line width).
std::vector<std::string> ink_faults(const std::vector<DrawOp>& ops, const QPaintDevice& device, double unit_x,
                                    double unit_y, const InkBox& frame, double slack = 0.05, double line_units = 0);

}  // namespace lodrex
