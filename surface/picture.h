// A recorded, resolution-free drawing: operations in the picture's own units, x from 0 at the
// left to 100 at the right and y from 0 at the bottom to 100 at the top. A picture has a nominal
// size in points that fixes its aspect ratio and the size its fonts were chosen for; it can be
// painted into any rectangle of any surface.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "surface/recording_surface.h"

namespace lodrex {

class Picture {
  public:
    Picture(double width_pt, double height_pt, std::vector<DrawOp> ops)
        : width_pt_(width_pt), height_pt_(height_pt), ops_(std::move(ops)) {}
    double width_pt() const { return width_pt_; }
    double height_pt() const { return height_pt_; }
    const std::vector<DrawOp>& ops() const { return ops_; }

    // Replays the operations onto the surface, mapped into the rectangle; only those from first_op
    // up to end_op when they are given (a drawing painted in parts).
    void replay(DrawingSurface& target, const Rect& rect, std::size_t first_op = 0,
                std::size_t end_op = static_cast<std::size_t>(-1)) const;

  private:
    double width_pt_, height_pt_;
    std::vector<DrawOp> ops_;
};

// Replays recorded operations onto a surface, each point passed through map; font sizes are
// multiplied by font_scale and ellipse radii by (radius_scale_x, radius_scale_y).
struct ReplayMapping {
    std::function<Point(const Point&)> map;
    double font_scale = 1.0;
    double radius_scale_x = 1.0;
    double radius_scale_y = 1.0;
};
void replay_ops(std::span<const DrawOp> ops, DrawingSurface& target, const ReplayMapping& mapping);

// Draw on it like on any surface (0..100 both ways, y upwards), then take the picture.
class PictureRecorder : public RecordingSurface {
  public:
    PictureRecorder(double width_pt, double height_pt);
    std::shared_ptr<const Picture> finish() const;
    double aspect() const override { return width_pt_ / height_pt_; }

  private:
    double width_pt_, height_pt_;
};

}  // namespace lodrex
