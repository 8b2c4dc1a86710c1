// A picture box: a widget that is a drawing surface. What is drawn on it is kept and painted
// again whenever the widget needs it (persistent drawing); text is measured with the real fonts.
//
// Painting goes through kept images of the drawing, made at the screen's pixel density and at the
// widget's exact place on the device pixel grid, so repainting an unchanged box is a copy of pixels
// that are the same as painting it afresh. The box keeps the images of its last few drawings, so
// going back to an earlier design copies its picture again. A new drawing that begins like the
// one before it (the same members under other bolts, say) starts from a kept image of that common
// beginning and paints only the rest. Drawing on the box asks for a repaint
// only when, once the current event is handled, the box holds other operations than the ones on
// screen: a recalculation that draws the same again costs no paint.
#pragma once

#include <QImage>
#include <functional>
#include <QTransform>
#include <QWidget>

#include "surface/recording_surface.h"

namespace lodrex {

class PictureBox : public QWidget, public RecordingSurface {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);

    double text_width(std::string_view text) const override;
    double text_height() const override;
    double points_per_unit_y() const override;
    double aspect() const override;
    void clear() override;
    void line(double x1, double y1, double x2, double y2) override;
    void polygon(const std::vector<Point>& corners, bool filled) override;
    void ellipse(double cx, double cy, double rx, double ry, bool filled) override;
    void draw_picture(const std::shared_ptr<const Picture>& picture, const Rect& rect) override;

    QColor background = Qt::white;

    // Run whenever the box changes size, so that a drawing fitted to the box (a picture keeping
    // its proportions, a table choosing its font) is fitted again instead of stretched. It may
    // set itself anew.
    std::function<void()> redraw_on_resize;

    // How many drawings each box keeps images of (the one on screen included; at least 1).
    static void set_kept_drawings(int count);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void on_scale_changed() override { note_change(); }
    void draw_text(double x, double y, std::string_view text) override;

  private:
    // A drawing painted before: its operations, everything else that decides its pixels, and the
    // widget's pixels on the device.
    struct Kept {
        std::vector<DrawOp> ops;
        double left = 0, top = 0, width = 0, height = 0;  // user scale
        QSize size;
        QColor background;
        QTransform to_device;  // widget to device pixels
        QImage image;
    };

    void note_change();
    bool same_frame(const Kept& kept, const QTransform& to_device) const;
    bool is_current(const Kept& kept) const;
    bool shows_current_drawing() const;
    // Paints the steps [first, end) of the drawing (see shared_steps); the background with the first.
    void paint_drawing(QPainter& painter, std::size_t first = 0, std::size_t end = static_cast<std::size_t>(-1));
    Kept make_image(const QTransform& to_device, const QRect& pixels);

    std::vector<Kept> kept_;  // the one on screen first
    // The image of the first beginning_steps_ steps of the drawing it holds (its ops), the part
    // that the last new drawing shared with the one before it.
    Kept beginning_;
    std::size_t beginning_steps_ = 0;
    bool check_pending_ = false;
};

// Whether two lists of drawing operations draw the same (pictures compared by their content).
bool same_drawing(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b);

// Painting a list of operations is a row of steps: one per operation, and for a picture one per
// operation of the picture. How many steps two lists share from their start: painted on the same
// box, both give the same pixels up to there.
std::size_t shared_steps(const std::vector<DrawOp>& a, const std::vector<DrawOp>& b);

}  // namespace lodrex
