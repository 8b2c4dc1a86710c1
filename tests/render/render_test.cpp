/*
 * Draws onto a DrawingSurface or a recorded picture, renders the result into a QImage and checks
 * where ink landed by counting dark pixels inside pixel rectangles. The last test checks that a
 * PictureBox keeps its drawing operations, measures text and paints what it holds.
 */
#include <gtest/gtest.h>

#include "render/image_export.h"
#include "render/picture_box.h"
#include "surface/picture.h"

namespace lodrex {
namespace {

// Counts pixels whose gray level is below 128. Both bounds are inclusive, because QRect's right()
// and bottom() are left + width - 1. For example, QRect(15, 15, 20, 20) covers x and y 15..34,
// which is 400 pixels, so "> 300" means at least three quarters inked.
int dark_pixels(const QImage& img, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

TEST(Render, YUpwardsPutsHighValuesAtTheTop) {
    // A filled square in the upper-left quarter of a 0..100, y-up scale.
    const QImage img = render_drawing(100, 100, [](DrawingSurface& s) {
        // With this scale, y 100 is the image's top row, so the square from y 90 down to 60 fills
        // pixel rows 10..40 and columns 10..40.
        s.set_scale(0, 100, 100, 0);
        s.rectangle(10, 90, 40, 60, true);
    });
    // The upper probe lies inside that square, and the lower-left probe must stay blank.
    EXPECT_GT(dark_pixels(img, QRect(15, 15, 20, 20)), 300);
    EXPECT_EQ(dark_pixels(img, QRect(15, 65, 20, 20)), 0);
}

TEST(Render, PictureKeepsItsPlaceWhenScaled) {
    PictureRecorder rec(100, 100);
    // The recorder's y runs upward, so y 25 is near the bottom; at double size the centre moves to
    // about pixel (150, 150).
    rec.circle(75, 25, 10, true);  // lower right
    const auto pic = rec.finish();
    const QImage img = render_picture(pic, 200, 200);
    EXPECT_GT(dark_pixels(img, QRect(140, 140, 20, 20)), 300);
    EXPECT_EQ(dark_pixels(img, QRect(40, 40, 20, 20)), 0);
}

TEST(Render, TextIsDrawnBelowItsAnchorAndUnmirrored) {
    const QImage img = render_drawing(200, 100, [](DrawingSurface& s) {
        s.set_scale(0, 100, 100, 0);
        s.set_font("arial", 14);
        s.current_x = 10;
        s.current_y = 90;
        s.print("EEEE");
    });
    // Ink lies in the upper band, below y = 10 px.
    EXPECT_GT(dark_pixels(img, QRect(15, 10, 100, 25)), 50);
    // Text hangs down from its anchor at pixel row 10, so the bottom 40 rows must stay blank.
    EXPECT_EQ(dark_pixels(img, QRect(0, 60, 200, 40)), 0);
}

TEST(PictureBox, KeepsWhatWasDrawnAndMeasuresText) {
    PictureBox box;
    box.resize(200, 210);
    box.set_scale(0, 100, 100, 0);
    box.print_at(2, 99, "a1");
    box.line(0, 0, 100, 100);
    // Each call records exactly one op, and clear() empties them.
    EXPECT_EQ(box.ops().size(), 2u);
    EXPECT_GT(box.text_width("a1 = 3 x d"), box.text_width("a1"));
    EXPECT_GT(box.text_height(), 0);
    const QImage img = box.grab().toImage();
    EXPECT_GT(dark_pixels(img, QRect(0, 0, 200, 210)), 100);
    box.clear();
    EXPECT_TRUE(box.ops().empty());
}

}  // namespace
}  // namespace lodrex
