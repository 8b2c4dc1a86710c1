// A surface that keeps every operation with its position, text, font and colour, so that tests
// can ask what was drawn where. Text metrics are an estimate from the font size.
#pragma once

#include <string>
#include <vector>

#include "surface/drawing_surface.h"

namespace lodrex {

class RecordingSurface : public DrawingSurface {
  public:
    // points_per_unit: how large one y unit is taken to be, for the text metrics.
    explicit RecordingSurface(double points_per_unit = 1.0) : ppu_(points_per_unit) {}

    double text_width(std::string_view text) const override;
    double text_height() const override;
    void line(double x1, double y1, double x2, double y2) override;
    void polygon(const std::vector<Point>& corners, bool filled) override;
    void ellipse(double cx, double cy, double rx, double ry, bool filled) override;
    void clear() override;
    void draw_picture(const std::shared_ptr<const Picture>& picture, const Rect& rect) override;
    double points_per_unit_y() const override { return ppu_; }

    const std::vector<DrawOp>& ops() const { return ops_; }
    // Every text drawn since the last clear, in order.
    std::vector<std::string> texts() const;
    // The first text op whose text equals the given one, or nullptr.
    const DrawOp* find_text(std::string_view text) const;

  protected:
    void draw_text(double x, double y, std::string_view text) override;
    DrawOp make_op(DrawOp::Kind kind) const;
    std::vector<DrawOp> ops_;

  private:
    double ppu_;
};

}  // namespace lodrex
