// The drawing surface on a QPainter: a picture box on screen, a printer page, a PDF page or an
// image. User units map linearly onto a device rectangle; text is drawn unmirrored even when y
// grows upwards.
#pragma once

#include <QFont>
#include <QPainter>
#include <QRectF>

#include "surface/drawing_surface.h"

namespace lodrex {

class PainterSurface : public DrawingSurface {
  public:
    // device: the rectangle of the painter's device that the user scale covers.
    // pixel_scale: device pixels per screen pixel (1 on screen; dpi/96 on a printer) for line widths.
    PainterSurface(QPainter& painter, const QRectF& device, double pixel_scale = 1.0);

    double text_width(std::string_view text) const override;
    double text_height() const override;
    void line(double x1, double y1, double x2, double y2) override;
    void polygon(const std::vector<Point>& corners, bool filled) override;
    void ellipse(double cx, double cy, double rx, double ry, bool filled) override;
    void clear() override;
    double points_per_unit_y() const override;
    double aspect() const override;

    QPointF to_device(double x, double y) const;
    void set_device_rect(const QRectF& device) { device_ = device; }

  protected:
    void draw_text(double x, double y, std::string_view text) override;

  private:
    QFont qfont() const;
    QPen pen() const;
    double unit_x() const;  // device pixels per user unit
    double unit_y() const;

    QPainter& painter_;
    QRectF device_;
    double pixel_scale_;
};

QColor to_qcolor(Colour c);
// Maps the fonts the drawings ask for onto installed metric-compatible faces.
QString font_family(const std::string& name);
// Name, size, bold and italic of a drawing font as one key.
std::string font_key(const Font& font);
// The Qt font for a drawing font (made once per font).
const QFont& painter_font(const Font& font);
// The height above the baseline of a drawing font on a device of the given resolution (made once).
double font_ascent(const Font& font, const QPaintDevice* device);

}  // namespace lodrex
