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

// A diagram like the spacing diagrams: large filled members first, then bolts and names that
// depend on the layout.
std::shared_ptr<const Picture> diagram(int bolts) {
    PictureRecorder rec(120, 90);
    rec.fore_colour = rgb(230, 200, 150);
    rec.polygon({{2, 10}, {98, 40}, {95, 60}, {4, 28}}, true);
    rec.fore_colour = rgb(180, 140, 90);
    rec.polygon({{30, 2}, {55, 3}, {60, 97}, {33, 95}}, true);
    rec.fore_colour = kBlack;
    for (int i = 0; i < bolts; ++i) rec.circle(35 + 7.3 * i, 30 + 4.1 * i, 3.2, true);
    rec.set_font("arial", 9);
    rec.print_at(10, 90, "a" + std::to_string(bolts));
    return rec.finish();
}

// Draws a title and a diagram, as the window's boxes do: the title's text and the diagram's
// bolts make the drawings differ early or late.
void draw_titled(DrawingSurface& s, const std::string& title, int bolts) {
    s.set_scale(0, 100, 100, 0);
    s.set_font("arial", 8);
    s.print_at(3, 98, "Spacing");
    s.print_at(40, 98, title);
    s.draw_picture(diagram(bolts), Rect{5, 90, 90, -85});
}

TEST(PictureBoxImage, ADrawingBegunLikeTheOneBeforeHasTheSamePixels) {
    ShownBox s;
    const auto grabbed = [&] { return s.box->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    const auto direct = [&](const std::string& title, int bolts) {
        QImage image(s.box->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        PainterSurface surface(p, QRectF(image.rect()));
        draw_titled(surface, title, bolts);
        return image;
    };
    // In turn: new, sharing the members with the last (kept as the beginning), starting from that
    // beginning, back to an earlier one, sharing only the first text, the beginning kept before, a
    // drawing that ends where the beginning ends, and one that shares a part of it.
    const struct {
        const char* title;
        int bolts;
    } walk[] = {{"A", 2}, {"A", 3}, {"A", 4}, {"A", 2}, {"B", 2}, {"B", 6}, {"B", 0}, {"C", 1}, {"A", 5}};
    for (const auto& step : walk) {
        s.box->clear();
        draw_titled(*s.box, step.title, step.bolts);
        EXPECT_EQ(grabbed(), direct(step.title, step.bolts)) << step.title << step.bolts;
    }
}

TEST(PictureBoxImage, CountsTheStepsTwoDrawingsShare) {
    RecordingSurface a, b;
    draw_titled(a, "A", 2);
    draw_titled(b, "A", 3);
    // Two texts, then the two members and the first two bolts of the picture.
    EXPECT_EQ(shared_steps(a.ops(), b.ops()), 2u + 4u);
    EXPECT_EQ(shared_steps(a.ops(), a.ops()), 2u + 2u + 2u + 1u);
    b.clear();
    draw_titled(b, "B", 2);
    EXPECT_EQ(shared_steps(a.ops(), b.ops()), 1u);
    // A picture put elsewhere shares nothing of its contents.
    b.clear();
    draw_titled(b, "A", 2);
    b.draw_picture(diagram(2), Rect{5, 90, 90, -84});
    RecordingSurface c;
    draw_titled(c, "A", 2);
    c.draw_picture(diagram(2), Rect{5, 90, 90, -85});
    EXPECT_EQ(shared_steps(b.ops(), c.ops()), 2u + 5u);
}

}  // namespace
}  // namespace lodrex
