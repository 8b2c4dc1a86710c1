#include "render/picture_box.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <cmath>

#include "render/painter_surface.h"
#include "surface/picture.h"

namespace lodrex {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

namespace {
QFont font_of(const Font& f) {
    QFont q(font_family(f.name));
    q.setPointSizeF(std::max(1.0, f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    return q;
}
}  // namespace

double PictureBox::text_width(std::string_view text) const {
    const QFontMetricsF fm(font_of(DrawingSurface::font), this);
    const double px = fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    return px * std::fabs(scale_width()) / std::max(1, width());
}

double PictureBox::text_height() const {
    const QFontMetricsF fm(font_of(DrawingSurface::font), this);
    return fm.height() * std::fabs(scale_height()) / std::max(1, height());
}

double PictureBox::points_per_unit_y() const {
    return height() / std::fabs(scale_height()) * 72.0 / logicalDpiY();
}

double PictureBox::aspect() const {
    const double ux = width() / std::fabs(scale_width());
    const double uy = height() / std::fabs(scale_height());
    return ux / uy;
}

void PictureBox::clear() {
    RecordingSurface::clear();
    update();
}

void PictureBox::draw_text(double x, double y, std::string_view text) {
    RecordingSurface::draw_text(x, y, text);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background);
    PainterSurface surface(painter, QRectF(rect()));
    surface.set_scale(scale_left(), scale_top(), scale_left() + scale_width(), scale_top() + scale_height());
    ReplayMapping identity;
    identity.map = [](const Point& p) { return p; };
    replay_ops(ops(), surface, identity);
}

}  // namespace lodrex
