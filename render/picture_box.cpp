#include "render/picture_box.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "render/painter_surface.h"
#include "surface/picture.h"

namespace lodrex {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

namespace {

bool same_font(const Font& a, const Font& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.name == b.name;
}

bool same_points(const std::vector<Point>& a, const std::vector<Point>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](const Point& p, const Point& q) { return p.x == q.x && p.y == q.y; });
}

bool same_picture(const std::shared_ptr<const Picture>& a, const std::shared_ptr<const Picture>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->width_pt() == b->width_pt() && a->height_pt() == b->height_pt() && same_drawing(a->ops(), b->ops());
}

bool same_op(const DrawOp& a, const DrawOp& b) {
    return a.kind == b.kind && a.colour == b.colour && a.line_width == b.line_width && a.line_style == b.line_style &&
           a.filled == b.filled && a.rect.left == b.rect.left && a.rect.top == b.rect.top &&
           a.rect.width == b.rect.width && a.rect.height == b.rect.height && same_points(a.points, b.points) &&
           a.text == b.text && same_font(a.font, b.font) && same_picture(a.picture, b.picture);
}

// Text metrics of the drawing fonts on a device of a given resolution, kept once measured: the
// check tables measure every text at several sizes on each recalculation.
class TextMetrics {
  public:
    double width(const Font& f, std::string_view text, const QPaintDevice* device) {
        start(device);
        std::string& key = scratch_;
        key.assign(font_key(f)).append(text);
        if (const auto it = widths_.find(key); it != widths_.end()) return it->second;
        if (widths_.size() > 20000) widths_.clear();
        const double w = metrics(f).horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        widths_.emplace(key, w);
        return w;
    }
    double height(const Font& f, const QPaintDevice* device) {
        start(device);
        return metrics(f).height();
    }

  private:
    // The metrics depend on the device's resolution only; another resolution starts afresh.
    void start(const QPaintDevice* device) {
        device_ = device;
        const int dpi_x = device->logicalDpiX(), dpi_y = device->logicalDpiY();
        if (dpi_x == dpi_x_ && dpi_y == dpi_y_) return;
        widths_.clear();
        fonts_.clear();
        dpi_x_ = dpi_x, dpi_y_ = dpi_y;
    }
    const QFontMetricsF& metrics(const Font& f) {
        const std::string key = font_key(f);
        if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        return fonts_.emplace(key, QFontMetricsF(painter_font(f), const_cast<QPaintDevice*>(device_))).first->second;
    }

    std::unordered_map<std::string, QFontMetricsF> fonts_;
    std::unordered_map<std::string, double> widths_;
    std::string scratch_;
    int dpi_x_ = 0, dpi_y_ = 0;
    const QPaintDevice* device_ = nullptr;
};

// Kept past the application's end: Qt fonts must not be destroyed after it.
TextMetrics& text_metrics() {
    static auto& metrics = *new TextMetrics;
    return metrics;
}

}  // namespace

bool same_drawing(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same_op);
}

namespace {

std::size_t steps_of(const DrawOp& op) {
    return op.kind == DrawOp::Kind::picture && op.picture ? op.picture->ops().size() : 1;
}

std::size_t steps_of(const std::vector<DrawOp>& ops) {
    std::size_t steps = 0;
    for (const DrawOp& op : ops) steps += steps_of(op);
    return steps;
}

// Two pictures put in the same place the same way, whatever they draw.
bool same_frame(const DrawOp& a, const DrawOp& b) {
    if (a.kind != DrawOp::Kind::picture || b.kind != DrawOp::Kind::picture || !a.picture || !b.picture) return false;
    DrawOp x = a, y = b;
    x.picture = y.picture = nullptr;
    return same_op(x, y) && a.picture->width_pt() == b.picture->width_pt() &&
           a.picture->height_pt() == b.picture->height_pt();
}

}  // namespace

std::size_t shared_steps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b) {
    std::size_t steps = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (same_op(a[i], b[i])) {
            steps += steps_of(a[i]);
            continue;
        }
        if (same_frame(a[i], b[i])) {
            const auto &p = a[i].picture->ops(), &q = b[i].picture->ops();
            std::size_t k = 0;
            while (k < p.size() && k < q.size() && same_op(p[k], q[k])) ++k;
            steps += k;
        }
        break;
    }
    return steps;
}

double PictureBox::text_width(std::string_view text) const {
    const double px = text_metrics().width(DrawingSurface::font, text, this);
    return px * std::fabs(scale_width()) / std::max(1, width());
}

double PictureBox::text_height() const {
    return text_metrics().height(DrawingSurface::font, this) * std::fabs(scale_height()) / std::max(1, height());
}

double PictureBox::points_per_unit_y() const { return height() / std::fabs(scale_height()) * 72.0 / logicalDpiY(); }

double PictureBox::aspect() const {
    const double ux = width() / std::fabs(scale_width());
    const double uy = height() / std::fabs(scale_height());
    return ux / uy;
}

void PictureBox::clear() {
    RecordingSurface::clear();
    note_change();
}

void PictureBox::draw_text(double x, double y, std::string_view text) {
    RecordingSurface::draw_text(x, y, text);
    note_change();
}

void PictureBox::line(double x1, double y1, double x2, double y2) {
    RecordingSurface::line(x1, y1, x2, y2);
    note_change();
}

void PictureBox::polygon(const std::vector<Point>& corners, bool filled) {
    RecordingSurface::polygon(corners, filled);
    note_change();
}

void PictureBox::ellipse(double cx, double cy, double rx, double ry, bool filled) {
    RecordingSurface::ellipse(cx, cy, rx, ry, filled);
    note_change();
}

void PictureBox::draw_picture(const std::shared_ptr<const Picture>& picture, const Rect& rect) {
    RecordingSurface::draw_picture(picture, rect);
    note_change();
}

// The drawing is compared with the one on screen when the event that drew it is done, so that a
// box cleared and drawn again the same way is not painted again.
void PictureBox::note_change() {
    if (check_pending_) return;
    check_pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            check_pending_ = false;
            if (!shows_current_drawing()) update();
        },
        Qt::QueuedConnection);
}

namespace {
int kept_drawings = 6;
}  // namespace

void PictureBox::set_kept_drawings(int count) { kept_drawings = std::max(1, count); }

bool PictureBox::same_frame(const Kept& k, const QTransform& to_device) const {
    return k.left == scale_left() && k.top == scale_top() && k.width == scale_width() && k.height == scale_height() &&
           k.size == size() && k.background == background && k.to_device == to_device;
}

bool PictureBox::is_current(const Kept& k) const {
    return k.left == scale_left() && k.top == scale_top() && k.width == scale_width() && k.height == scale_height() &&
           k.size == size() && k.background == background && same_drawing(k.ops, ops());
}

bool PictureBox::shows_current_drawing() const { return !kept_.empty() && is_current(kept_.front()); }

void PictureBox::paint_drawing(QPainter& painter, std::size_t first, std::size_t end) {
    if (first == 0) painter.fillRect(rect(), background);
    PainterSurface surface(painter, QRectF(rect()));
    surface.set_scale(scale_left(), scale_top(), scale_left() + scale_width(), scale_top() + scale_height());
    ReplayMapping identity;
    identity.map = [](const Point& p) { return p; };
    const std::vector<DrawOp>& all = ops();
    std::size_t step = 0;
    for (std::size_t i = 0; i < all.size() && step < end; ++i) {
        const DrawOp& op = all[i];
        const std::size_t n = steps_of(op);
        if (step >= first && step + n <= end) {
            replay_ops(std::span(all).subspan(i, 1), surface, identity);
        } else if (step + n > first && n > 0) {
            // Part of a picture, put in place as the whole one would be.
            const Point tl = identity.map({op.rect.left, op.rect.top});
            const Point br = identity.map({op.rect.left + op.rect.width, op.rect.top + op.rect.height});
            op.picture->replay(surface, Rect{tl.x, tl.y, br.x - tl.x, br.y - tl.y}, std::max(first, step) - step,
                               std::min(end, step + n) - step);
        }
        step += n;
    }
}

// A kept image holds the widget's pixels on the device, drawn at their true device position (Qt's
// rasteriser gives slightly different edge pixels to the same drawing at another place): it is
// drawn on a scratch image whose rows reach from the device's left edge to the widget's right
// one, through a view of it that starts at the device's top, clipped to the widget's pixels, and
// then copied out. Pixels the drawing does not reach stay transparent and leave the screen as it
// was, like painting in place.
//
// A drawing that begins with the kept beginning starts from its pixels. One that shares more of
// its beginning with the drawing painted before it keeps that part as the new beginning.
PictureBox::Kept PictureBox::make_image(const QTransform& to_device, const QRect& pixels) {
    static auto& scratch = *new QImage;  // kept past the application's end, as Qt images must be
    const QSize rows(pixels.right() + 1, pixels.height());
    if (scratch.width() < rows.width() || scratch.height() < rows.height())
        scratch = QImage(rows.expandedTo(scratch.size()), QImage::Format_ARGB32_Premultiplied);
    const qsizetype line = scratch.bytesPerLine();
    const QRect region(pixels.left(), 0, pixels.width(), pixels.height());

    const std::size_t steps = steps_of(ops());
    std::size_t first = 0, shared = 0;
    if (beginning_steps_ > 0 && same_frame(beginning_, to_device) &&
        shared_steps(ops(), beginning_.ops) >= beginning_steps_)
        first = beginning_steps_;
    if (!kept_.empty() && same_frame(kept_.front(), to_device)) shared = shared_steps(ops(), kept_.front().ops);
    if (shared <= first || shared >= steps) shared = 0;

    for (int y = 0; y < rows.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(scratch.scanLine(y)) + pixels.left();
        if (first > 0)
            std::copy_n(reinterpret_cast<const QRgb*>(beginning_.image.constScanLine(y)), pixels.width(), row);
        else
            std::fill_n(row, pixels.width(), QRgb{0});
    }
    QImage view(scratch.bits() - pixels.top() * line, scratch.width(), pixels.bottom() + 1, line,
                QImage::Format_ARGB32_Premultiplied);
    // Fonts are sized for the widget's resolution, not the image's default one.
    view.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    view.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    const auto paint = [&](std::size_t from, std::size_t to) {
        QPainter painter(&view);
        painter.setClipRect(pixels);  // only these rows of the view are there
        painter.setTransform(to_device);
        paint_drawing(painter, from, to);
    };
    const auto taken = [&] {
        return Kept{ops(),         scale_left(),   scale_top(),
                    scale_width(), scale_height(), size(),
                    background,    to_device,      scratch.copy(region)};
    };
    if (shared > 0) {
        paint(first, shared);
        beginning_ = taken();
        beginning_steps_ = shared;
        first = shared;
    }
    paint(first, steps);
    return taken();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (const auto redraw = redraw_on_resize) redraw();  // a copy: it may replace itself
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QTransform device = painter.deviceTransform();
    // The device pixels the widget touches.
    const QRect pixels = device.mapRect(QRectF(rect())).toAlignedRect();
    // Rotated or mirrored, partly left of or above the device, or very large: painted in place.
    if (device.type() > QTransform::TxScale || device.m11() <= 0 || device.m22() <= 0 || pixels.left() < 0 ||
        pixels.top() < 0 || pixels.right() >= 16384 || pixels.height() >= 16384) {
        paint_drawing(painter);
        return;
    }
    const auto found = std::find_if(kept_.begin(), kept_.end(),
                                    [&](const Kept& k) { return k.to_device == device && is_current(k); });
    if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1);
    } else {
        kept_.insert(kept_.begin(), make_image(device, pixels));
        if (kept_.size() > static_cast<std::size_t>(kept_drawings)) kept_.resize(kept_drawings);
    }
    painter.setWorldTransform(device.inverted());  // device pixels, one to one
    painter.drawImage(pixels.topLeft(), kept_.front().image);
}

}  // namespace lodrex
