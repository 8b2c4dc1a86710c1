/*
 * Turns the window's connection picture and spacing diagram into file bytes. Both formats go
 * through paint_picture, which clears the device to white and replays the picture on a
 * PainterSurface scaled 0..100 with y upwards. Only the device size and the line scale differ:
 * points for SVG, pixels at kDrawingPngDpi for PNG. design_drawing_files fills the four slots in
 * kDrawingFileNames order and gives nothing if any slot is empty.
 */
#include "render/drawing_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "drawings/drawings.h"
#include "render/painter_surface.h"
#include "surface/picture.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

// The picture filling the painter's device rectangle, y upwards as it was recorded.
void paint_picture(QPainter& painter, const QRectF& device, double pixel_scale, const Picture& picture) {
    // The replay rectangle has a height of -100, so it spans the whole scale from top 100 down to
    // 0.
    painter.fillRect(device, Qt::white);
    PainterSurface surface(painter, device, pixel_scale);
    surface.set_scale(0, 100, 100, 0);
    picture.replay(surface, Rect{0, 100, 100, -100});
}

}  // namespace

std::shared_ptr<const Picture> shown_connection_picture(const DesignState& s) {
    return connection_picture(s.shear_code);
}

std::shared_ptr<const Picture> shown_spacing_diagram(const DesignState& s) {
    return spacing_diagram(type_digit(s), s.bolt_count, s.layout_alt, is_compression(s));
}

QByteArray picture_svg(const Picture& picture, const QString& title) {
    // 72 dpi: a user unit of the SVG is a point, so fonts keep the sizes they were drawn in.
    const QSizeF size(picture.width_pt(), picture.height_pt());
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(72);
    // The nominal size is rounded up to whole units, while the view box keeps the exact point
    // size. A picture 150.4 pt wide gets a width of 151 and a view box 150.4 wide.
    generator.setSize(QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("Lodrex ") + QString::fromLatin1(kProgramVersion));
    QPainter painter;
    // A failed begin or end returns an empty array, which design_drawing_files treats as a drawing
    // that could not be made.
    if (!painter.begin(&generator)) return {};
    // Lines of one screen pixel stay as wide as on a 96 dpi screen.
    paint_picture(painter, QRectF(QPointF(0, 0), size), 72.0 / 96.0, picture);
    if (!painter.end()) return {};
    return svg;
}

QByteArray picture_png(const Picture& picture) {
    // At 288 dpi a point is 4 pixels, so a 150 x 100 pt picture becomes a 600 x 400 image. The
    // pixel scale 288/96 = 3 makes one screen pixel three image pixels wide.
    const double px_per_pt = kDrawingPngDpi / 72.0;
    const QSize size(static_cast<int>(std::lround(picture.width_pt() * px_per_pt)),
                     static_cast<int>(std::lround(picture.height_pt() * px_per_pt)));
    QImage image(size, QImage::Format_RGB32);
    // A null image, for instance from a zero size, returns empty before anything is painted.
    if (image.isNull()) return {};
    const int dots_per_metre = static_cast<int>(std::lround(kDrawingPngDpi / 0.0254));
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    {
        QPainter painter(&image);
        paint_picture(painter, QRectF(QPointF(0, 0), QSizeF(size)), kDrawingPngDpi / 96.0, picture);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return {};
    return png;
}

std::optional<DrawingFiles> design_drawing_files(const DesignState& s) {
    const auto connection = shown_connection_picture(s);
    const auto spacing = shown_spacing_diagram(s);
    if (!connection || !spacing) return std::nullopt;
    const QString code = QString::fromStdString(s.shear_code).trimmed();
    const QString layout = QString::fromStdString(s.layout_code).trimmed();
    DrawingFiles files;
    files.bytes[0] = picture_svg(*connection,
                                 QString::fromUtf8(text(TextId::drawing_title_connection, s.language)) + code);
    files.bytes[1] = picture_png(*connection);
    files.bytes[2] = picture_svg(*spacing, QString::fromUtf8(text(TextId::drawing_title_spacing, s.language)) + layout);
    files.bytes[3] = picture_png(*spacing);
    for (const QByteArray& b : files.bytes)
        if (b.isEmpty()) return std::nullopt;
    return files;
}

}  // namespace lodrex
