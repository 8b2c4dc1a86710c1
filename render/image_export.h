// Pictures and drawing routines rendered to images, for looking at them and for pixel checks.
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

#include "surface/drawing_surface.h"

namespace lodrex {

class Picture;

// A picture painted on white at the given pixel size.
QImage render_picture(const std::shared_ptr<const Picture>& picture, int width_px, int height_px);
// Any drawing routine on a white image of the given size, with the user scale the routine sets.
QImage render_drawing(int width_px, int height_px, const std::function<void(DrawingSurface&)>& draw);

}  // namespace lodrex
