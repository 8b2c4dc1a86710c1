/*
 * Tests the modal detail window built from a recalculated design: its placement and child layout
 * over a fixed-size parent, the sheet's caption, heading and formula pictures per language and
 * shear form, and that OK ends the modal loop. It also writes optional screenshots. The fixture
 * holds one parent widget, one design state and one spacing table. Every test calls calculate
 * before make_detail_window or show_detail_window, so the window is always built from a
 * recalculation that finished with RecalcOutcome::done.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "detail/formula_pictures.h"
#include "render/image_export.h"
#include "render/picture_box.h"
#include "surface/picture.h"
#include "ui/detail_window.h"

namespace lodrex {
namespace {

struct DetailWindowTest : ::testing::Test {
    QWidget main_window;
    DesignState s;
    SpacingTable table;

    // The 1024 x 741 geometry at (100, 40) is what the size and position checks below take their
    // shares of. Loops call SetUp again so that each case re-applies apply_new_project_defaults to
    // the same state.
    void SetUp() override {
        main_window.setGeometry(100, 40, 1024, 741);
        apply_new_project_defaults(s);
    }
    // When doubled is false, s.doubled is left as it is, so a doubled case needs SetUp again
    // before a single one. The ASSERT_EQ in this void helper only leaves the helper on failure;
    // the calling test goes on.
    void calculate(Language language, bool doubled = false) {
        s.language = language;
        if (doubled) {
            s.doubled = Doubled::member_1;
        }
        ASSERT_EQ(recalculate_design(s, table), RecalcOutcome::done);
    }
};

TEST_F(DetailWindowTest, PlacedOverTheMainWindowWithItsFrameAndSheet) {
    calculate(Language::nor);
    const auto w = make_detail_window(&main_window, s, table);
    EXPECT_EQ(w->objectName(), "Frm_lodrex_detailed");
    EXPECT_TRUE(w->isModal());
    const QRect g = w->geometry();
    // 0.65 x 1024 is 665.6, and 665 is expected, so the width is cut off rather than rounded.
    EXPECT_EQ(g.width(), 665);  // 0.65 x 1024
    EXPECT_EQ(g.height(), 741);
    EXPECT_EQ(g.top(), 40);
    // Top and height match the main window, while the width is centred on it to within one pixel.
    EXPECT_NEAR(g.center().x(), main_window.geometry().center().x(), 1);

    auto* frame = w->findChild<QGroupBox*>("Fra_detailed");
    auto* sheet = w->findChild<PictureBox*>("Pic_detailed");
    auto* ok = w->findChild<QPushButton*>("cmd_OK");
    ASSERT_TRUE(frame && sheet && ok);
    EXPECT_EQ(sheet->parentWidget(), frame);
    // Worked shares: the frame is about 638 x 659 (0.96 x 665 and 0.89 x 741), and the sheet is
    // 0.96 and 0.97 of that.
    EXPECT_NEAR(frame->width(), 0.96 * 665, 1);
    EXPECT_NEAR(frame->height(), 0.89 * 741, 1);
    EXPECT_NEAR(sheet->width(), 0.96 * frame->width(), 1);
    EXPECT_NEAR(sheet->height(), 0.97 * frame->height(), 1);
    EXPECT_EQ(ok->text(), "OK");
    // QRect::bottom() is top + height - 1, so bottom() + 1 is the first row under the frame. The
    // 11 pixels are 165 twips at 15 twips per pixel.
    EXPECT_EQ(ok->y(), frame->geometry().bottom() + 1 + 11);  // 165 twips below the frame
    EXPECT_NEAR(ok->x(), 0.45 * 665, 1);
    EXPECT_GE(w->height(), ok->geometry().bottom());
}

TEST_F(DetailWindowTest, ShowsTheSheetInTheDesignLanguage) {
    struct Case {
        Language language;
        bool doubled;
        const char* caption;
        const char* heading;
        std::size_t formulas;
    };
    // Norwegian single shear must show six formula pictures, and English double shear four.
    for (const auto& c : {Case{Language::nor, false, "Detaljerte beregninger", "Enkelsnittet forbindelse :", 6},
                          Case{Language::eng, true, "Detailed calculations", "Double shear :", 4}}) {
        SetUp();
        calculate(c.language, c.doubled);
        const auto w = make_detail_window(&main_window, s, table);
        // Showing the window and processing events lets pending layout and paint work run before
        // the sheet is inspected.
        w->show();
        QApplication::processEvents();
        EXPECT_EQ(w->windowTitle(), c.caption);
        auto* sheet = w->findChild<PictureBox*>("Pic_detailed");
        ASSERT_TRUE(sheet);
        EXPECT_NE(sheet->find_text(c.heading), nullptr) << c.language;
        std::size_t formulas = 0;
        for (const auto& op : sheet->ops())
            if (op.kind == DrawOp::Kind::picture) ++formulas;
        EXPECT_EQ(formulas, c.formulas);
        // Drawn for real: the sheet's area is not blank.
        const QImage img = sheet->grab().toImage();
        int dark = 0;
        // Samples every second pixel in each direction, so only a quarter of the area is counted.
        // More than 1000 samples with a grey level below 128 must be dark.
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2)
                if (qGray(img.pixel(x, y)) < 128) ++dark;
        EXPECT_GT(dark, 1000);
        w->close();
    }
}

TEST_F(DetailWindowTest, OkClosesTheModalWindow) {
    calculate(Language::eng);
    bool seen = false;
    // The zero-delay timer fires only once the modal loop inside show_detail_window runs, so
    // activeModalWidget is then the detail window.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = dialog->objectName() == "Frm_lodrex_detailed";
        dialog->findChild<QPushButton*>("cmd_OK")->click();
    });
    show_detail_window(&main_window, s, table);  // returns once OK closed it
    EXPECT_TRUE(seen);
}

// Pictures for people to look at, written only when LODREX_SHOTS_DIR names a folder:
// the window in both languages and shear forms, and every formula at three times screen size.
TEST_F(DetailWindowTest, Screenshots) {
    const QString dir = qEnvironmentVariable("LODREX_SHOTS_DIR");
    // Without the variable the test is skipped, so normal runs write no files.
    if (dir.isEmpty()) GTEST_SKIP() << "set LODREX_SHOTS_DIR to write the pictures";
    // mkpath also creates any missing parent folders.
    QDir().mkpath(dir);
    for (Language language : {Language::nor, Language::eng})
        for (const bool doubled : {false, true}) {
            SetUp();
            // The doubled form also carries connectors, so their lines show.
            if (doubled) s.with_connectors = true, s.connector_index = 2;
            calculate(language, doubled);
            const auto w = make_detail_window(&main_window, s, table);
            w->show();
            QApplication::processEvents();
            // Gives names such as detail_<language name>_double.png, one for each of the four
            // language and shear pairs.
            const QString name = QStringLiteral("%1/detail_%2_%3.png")
                                     .arg(dir, QString::fromStdString(lodrex::name(language)),
                                          doubled ? "double" : "single");
            EXPECT_TRUE(w->grab().save(name)) << name.toStdString();
        }
    // One letter per FormulaId from 0 to 9, used in the file names.
    const char* names = "abcdefghjk";
    for (int i = 0; i < 10; ++i) {
        const auto pic = formula_picture(static_cast<FormulaId>(i));
        // Four pixels per point is three times the 4/3 pixel a point covers at 96 dpi, which is
        // where the three times screen size comes from.
        const QImage img = render_picture(pic, static_cast<int>(pic->width_pt() * 4),
                                          static_cast<int>(pic->height_pt() * 4));
        EXPECT_TRUE(img.save(QStringLiteral("%1/formula_%2.png").arg(dir).arg(QChar(names[i]))));
    }
}

}  // namespace
}  // namespace lodrex
