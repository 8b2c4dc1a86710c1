/*
 * Paints drawing routines onto fresh white ARGB images through a PainterSurface that covers the
 * whole image. render_picture supplies a routine that replays a picture on a 0..100 scale with y
 * running upwards.
 */
#include "render/image_export.h"

#include "render/painter_surface.h"
#include "surface/picture.h"

namespace lodrex {

QImage render_drawing(int width_px, int height_px, const std::function<void(DrawingSurface&)>& draw) {
    QImage image(width_px, height_px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(painter, QRectF(0, 0, width_px, height_px));
    draw(surface);
    return image;
}

QImage render_picture(const std::shared_ptr<const Picture>& picture, int width_px, int height_px) {
    return render_drawing(width_px, height_px, [&](DrawingSurface& s) {
        s.set_scale(0, 100, 100, 0);
        s.draw_picture(picture, Rect{0, 100, 100, -100});
    });
}

}  // namespace lodrex
