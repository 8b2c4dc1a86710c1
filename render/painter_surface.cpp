#include "render/painter_surface.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPolygonF>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace lodrex {

QColor to_qcolor(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QString font_family(const std::string& name) {
    const QString n = QString::fromStdString(name).toLower();
    if (n == "times new roman") return QStringLiteral("Liberation Serif");
    if (n == "arial") return QStringLiteral("Liberation Sans");
    // MS Sans Serif is close to Arial in width; Liberation Sans keeps the planned columns.
    if (n == "ms sans serif") return QStringLiteral("Liberation Sans");
    if (n == "symbol") return QStringLiteral("DejaVu Sans");
    return QString::fromStdString(name);
}

std::string font_key(const Font& f) {
    std::string key = f.name;
    char size[sizeof f.size];
    std::memcpy(size, &f.size, sizeof size);
    key.push_back('\0');
    key.append(size, sizeof size).push_back(static_cast<char>((f.bold ? 1 : 0) | (f.italic ? 2 : 0)));
    return key;
}

const QFont& painter_font(const Font& font) {
    // Kept past the application's end: Qt fonts must not be destroyed after it.
    static auto& fonts = *new std::unordered_map<std::string, QFont>;
    std::string key = font_key(font);
    if (const auto it = fonts.find(key); it != fonts.end()) return it->second;
    QFont f(font_family(font.name));
    f.setPointSizeF(std::max(1.0, font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return fonts.emplace(std::move(key), f).first->second;
}

double font_ascent(const Font& font, const QPaintDevice* device) {
    static auto& ascents = *new std::unordered_map<std::string, double>;
    const int dpi = device ? device->logicalDpiY() : 96;
    std::string key = font_key(font);
    key.append(reinterpret_cast<const char*>(&dpi), sizeof dpi);
    if (const auto it = ascents.find(key); it != ascents.end()) return it->second;
    const double ascent = QFontMetricsF(painter_font(font), const_cast<QPaintDevice*>(device)).ascent();
    return ascents.emplace(std::move(key), ascent).first->second;
}

PainterSurface::PainterSurface(QPainter& painter, const QRectF& device, double pixel_scale)
    : painter_(painter), device_(device), pixel_scale_(pixel_scale) {}

double PainterSurface::unit_x() const { return device_.width() / scale_width(); }
double PainterSurface::unit_y() const { return device_.height() / scale_height(); }

QPointF PainterSurface::to_device(double x, double y) const {
    return {device_.left() + (x - scale_left()) * unit_x(), device_.top() + (y - scale_top()) * unit_y()};
}

QFont PainterSurface::qfont() const { return painter_font(font); }

QPen PainterSurface::pen() const {
    QPen p(to_qcolor(fore_colour));
    p.setWidthF(std::max(1.0, line_width) * pixel_scale_);
    switch (line_style) {
        case LineStyle::solid: p.setStyle(Qt::SolidLine); break;
        case LineStyle::dash: p.setStyle(Qt::DashLine); break;
        case LineStyle::dot: p.setStyle(Qt::DotLine); break;
        case LineStyle::dash_dot: p.setStyle(Qt::DashDotLine); break;
    }
    p.setCapStyle(Qt::FlatCap);
    return p;
}

double PainterSurface::text_width(std::string_view text) const {
    const QFontMetricsF fm(qfont(), painter_.device());
    return fm.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size()))) / std::fabs(unit_x());
}

double PainterSurface::text_height() const {
    const QFontMetricsF fm(qfont(), painter_.device());
    return fm.height() / std::fabs(unit_y());
}

double PainterSurface::points_per_unit_y() const {
    const int dpi = painter_.device() ? painter_.device()->logicalDpiY() : 96;
    return std::fabs(unit_y()) * 72.0 / dpi;
}

double PainterSurface::aspect() const { return std::fabs(unit_x()) / std::fabs(unit_y()); }

namespace {

// The glyphs of a text in a font on a device of a given resolution, shaped once: shaping is most of
// the cost of drawing a short text, and the tables and diagrams draw the same texts again and
// again. The glyphs sit on the baseline at x = 0.
const QList<QGlyphRun>& shaped_text(const Font& f, std::string_view text, QPaintDevice* device) {
    static auto& shaped = *new std::unordered_map<std::string, QList<QGlyphRun>>;
    static std::string key;
    const int dpi[2] = {device ? device->logicalDpiX() : 96, device ? device->logicalDpiY() : 96};
    key.assign(font_key(f)).append(reinterpret_cast<const char*>(dpi), sizeof dpi).append(text);
    if (const auto it = shaped.find(key); it != shaped.end()) return it->second;
    if (shaped.size() > 20000) shaped.clear();
    QTextLayout layout(QString::fromUtf8(text.data(), static_cast<int>(text.size())), painter_font(f), device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e7);  // one line however long the text
    line.setPosition(QPointF(0, -line.ascent()));
    layout.endLayout();
    return shaped.emplace(key, layout.glyphRuns()).first->second;
}

}  // namespace

void PainterSurface::draw_text(double x, double y, std::string_view text) {
    const QPointF p = to_device(x, y);
    const QPointF baseline(p.x(), p.y() + font_ascent(font, painter_.device()));
    // On images and the screen at scale 1 the kept glyphs are drawn: the same pixels as drawText.
    // Scaled, drawText places the glyphs on the device grid itself (other edge pixels), and PDF, SVG
    // and printers get the text itself so that it stays text in the file; line breaks and tabs are
    // left to drawText too.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) { return c >= 0 && c < ' '; });
    if (plain && painter_.combinedTransform().type() <= QTransform::TxTranslate && painter_.paintEngine() &&
        painter_.paintEngine()->type() == QPaintEngine::Raster) {
        const QPen kept = painter_.pen();
        painter_.setPen(to_qcolor(fore_colour));
        for (const QGlyphRun& run : shaped_text(font, text, painter_.device())) painter_.drawGlyphRun(baseline, run);
        painter_.setPen(kept);
        return;
    }
    painter_.save();
    painter_.setFont(painter_font(font));
    painter_.setPen(to_qcolor(fore_colour));
    painter_.drawText(baseline, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    painter_.restore();
}

void PainterSurface::line(double x1, double y1, double x2, double y2) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(pen());
    painter_.drawLine(to_device(x1, y1), to_device(x2, y2));
    painter_.restore();
}

void PainterSurface::polygon(const std::vector<Point>& corners, bool filled) {
    QPolygonF poly;
    for (const auto& c : corners) poly << to_device(c.x, c.y);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(pen());
    painter_.setBrush(filled ? QBrush(to_qcolor(fore_colour)) : Qt::NoBrush);
    painter_.drawPolygon(poly);
    painter_.restore();
}

void PainterSurface::ellipse(double cx, double cy, double rx, double ry, bool filled) {
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setPen(pen());
    painter_.setBrush(filled ? QBrush(to_qcolor(fore_colour)) : Qt::NoBrush);
    painter_.drawEllipse(to_device(cx, cy), std::fabs(rx * unit_x()), std::fabs(ry * unit_y()));
    painter_.restore();
}

void PainterSurface::clear() { painter_.fillRect(device_, Qt::white); }

}  // namespace lodrex
