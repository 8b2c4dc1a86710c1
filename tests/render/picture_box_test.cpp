// The picture box paints from a kept image: the pixels must be those of painting in place, a
// drawing recorded again unchanged must not be painted again, and any real change must be.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <QVBoxLayout>

#include "render/painter_surface.h"
#include "render/picture_box.h"
#include "surface/picture.h"

namespace lodrex {
namespace {

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Text, a dashed line, a filled polygon, a circle and a picture: every kind of operation.
void draw_sample(DrawingSurface& s, double shift = 0) {
    s.set_scale(0, 100, 100, 0);
    s.set_font("arial", 9);
    s.print_at(5 + shift, 95, "a1 = 7 x d");
    s.line_style = LineStyle::dash;
    s.line(3, 10, 97, 77);
    s.line_style = LineStyle::solid;
    s.fore_colour = rgb(200, 120, 40);
    s.polygon({{20, 20}, {60, 25}, {40, 60}}, true);
    s.fore_colour = kBlack;
    s.circle(70, 40, 8.3, false);
    PictureRecorder rec(50, 30);
    rec.set_font("arial", 8);
    rec.print_at(10, 80, "P");
    rec.rectangle(5, 95, 95, 5);
    s.draw_picture(rec.finish(), Rect{55, 95, 40, -25});
}

// A shown window with a picture box at an odd place inside it.
struct ShownBox {
    QWidget window;
    PictureBox* box;
    PaintCounter counter;

    ShownBox() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(13, 7, 4, 4);
        box = new PictureBox(&window);
        box->setFixedSize(211, 157);
        layout->addWidget(box);
        draw_sample(*box);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        box->installEventFilter(&counter);
        settle();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

TEST(PictureBoxImage, PaintsTheSamePixelsAsPaintingInPlace) {
    ShownBox s;
    QImage direct(s.box->size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&direct);
        p.fillRect(direct.rect(), Qt::white);
        PainterSurface surface(p, QRectF(direct.rect()));
        draw_sample(surface);
    }
    const auto grabbed = [&] { return s.box->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    // grab() paints into a pixmap of its own: the first time it makes the image, the second time
    // it copies the kept one, the third time one kept from before another drawing.
    EXPECT_EQ(grabbed(), direct);
    EXPECT_EQ(grabbed(), direct);
    s.box->clear();
    draw_sample(*s.box, 3);
    EXPECT_NE(grabbed(), direct);
    s.box->clear();
    draw_sample(*s.box);
    EXPECT_EQ(grabbed(), direct);
}

TEST(PictureBoxImage, RepaintsOnlyWhenTheDrawingChanges) {
    ShownBox s;
    const struct {
        const char* what;
        std::function<void(PictureBox&)> redraw;
        bool repaints;
    } cases[] = {
        {"the same drawing again", [](PictureBox& b) { b.clear(), draw_sample(b); }, false},
        {"cleared, changed and drawn back",
         [](PictureBox& b) { b.clear(), draw_sample(b, 1), b.clear(), draw_sample(b); }, false},
        {"a text moved", [](PictureBox& b) { b.clear(), draw_sample(b, 0.5); }, true},
        {"the scale changed", [](PictureBox& b) { b.set_scale(0, 100, 120, 0); }, true},
        {"one line more", [](PictureBox& b) { b.line(0, 0, 1, 1); }, true},
        {"cleared", [](PictureBox& b) { b.clear(); }, true},
    };
    for (const auto& c : cases) {
        s.box->clear();
        draw_sample(*s.box);
        s.settle();
        s.counter.paints = 0;
        c.redraw(*s.box);
        s.settle();
        EXPECT_EQ(s.counter.paints > 0, c.repaints) << c.what;
    }
}

TEST(PictureBoxImage, ComparesPicturesByWhatTheyDraw) {
    const auto picture = [](double x) {
        PictureRecorder rec(50, 30);
        rec.line(0, 0, x, 10);
        return rec.finish();
    };
    DrawOp a, b;
    a.kind = b.kind = DrawOp::Kind::picture;
    a.picture = picture(10);
    b.picture = picture(10);
    EXPECT_TRUE(same_drawing({a}, {b}));
    b.picture = picture(11);
    EXPECT_FALSE(same_drawing({a}, {b}));
    b.picture = nullptr;
    EXPECT_FALSE(same_drawing({a}, {b}));
}

}  // namespace
}  // namespace lodrex
