/*
 * Tests the four explanation windows and the About window. The drawing tests run draw_explanation
 * against a RecordingSurface and look at the recorded operations: which texts each language shows
 * and in what weight and colour, their order and top-down placement, and how many pictures there
 * are. The window tests build the real dialogs over a 1024 x 741 parent. They check object names,
 * captions, modality and size shares, and use real font metrics to check that every text fits its
 * picture box. Two tests drive the modal loop with a zero-delay timer. The About tests check each
 * label's text per language, and the title's centring and style.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "tests/enum_names.h"
#include "model/design_state.h"
#include "render/picture_box.h"
#include "ui/language_texts.h"
#include "surface/recording_surface.h"
#include "ui/about_window.h"
#include "guide/explanation_drawing.h"
#include "ui/explanation_windows.h"

namespace lodrex {
namespace {

// Gives readable names for failure output. The "?" after the switch covers values outside the four
// listed kinds.
const char* name_of(ExplanationKind k) {
    switch (k) {
        case ExplanationKind::load_duration: return "load_duration";
        case ExplanationKind::service_class: return "service_class";
        case ExplanationKind::effective_bolts: return "effective_bolts";
        case ExplanationKind::splitting: return "splitting";
    }
    return "?";
}

// The pointers point into s's own operation list, so they are valid only while s lives and is not
// drawn on again.
std::vector<const DrawOp*> ops_of(const RecordingSurface& s, DrawOp::Kind kind) {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : s.ops())
        if (op.kind == kind) out.push_back(&op);
    return out;
}

// Texts from the window definitions, one of each window and language, with how they must look.
struct Expected {
    ExplanationKind kind;
    Language language;
    const char* text;
    bool bold;
    Colour colour;
    bool both_languages = false;  // the same text in the other language's window
};
// Texts are matched exactly, trailing spaces included, as in "in the National annex. ".
const Expected kExpected[] = {
    {ExplanationKind::load_duration, Language::eng, "Definition of Load-duration classes :", true, kBlack},
    {ExplanationKind::load_duration, Language::eng, "Wind,snow  (less than a week)", false, kBlack},
    {ExplanationKind::load_duration, Language::eng, "with the shortest duration for calculating kmod", false, kBlue},
    {ExplanationKind::load_duration, Language::nor, "Definisjon av lastvarighetsklasser :", true, kBlack},
    {ExplanationKind::load_duration, Language::nor, "Personlast i offentlige lokaler", false, kBlack},
    {ExplanationKind::load_duration, Language::nor, "NB :", false, kBlue, true},
    {ExplanationKind::service_class, Language::eng, "of 20 degree C  and the relative humidity only exceeding 85% for.",
     false, kBlack},
    {ExplanationKind::service_class, Language::eng, "in the National annex. ", false, kBlue},
    {ExplanationKind::service_class, Language::nor, "og bolteforbindelser i friluftsom er beskyttet mot regn.", false,
     kBlack},
    {ExplanationKind::effective_bolts, Language::eng, "Effective number of connectors:", true, kBlack},
    {ExplanationKind::effective_bolts, Language::eng, "n   = 2 + (1- n / 20) (n-2)", false, kBlack, true},
    {ExplanationKind::effective_bolts, Language::nor, "Effektive antall forbindere:", true, kBlack},
    {ExplanationKind::effective_bolts, Language::nor, "a1= Avstand mellom bolter i mm ", false, kBlack},
    {ExplanationKind::splitting, Language::eng, "Splitting capacity:", true, kBlack},
    {ExplanationKind::splitting, Language::eng, "he = h- a", false, kBlack},
    {ExplanationKind::splitting, Language::nor, "Tverrsnittsbrudd:", true, kBlack},
    {ExplanationKind::splitting, Language::nor, "legges inn manuelt.", false, kBlack},
};

TEST(ExplanationDrawing, DrawsTheTextsOfTheLanguageWithTheirStyle) {
    for (const Expected& e : kExpected) {
        RecordingSurface s(3.0);
        draw_explanation(s, e.kind, e.language);
        const DrawOp* op = s.find_text(e.text);
        ASSERT_NE(op, nullptr) << name_of(e.kind) << " " << e.language << ": " << e.text;
        EXPECT_EQ(op->font.bold, e.bold) << e.text;
        EXPECT_EQ(op->colour, e.colour) << e.text;
        // The other language's window shows it only where both languages write it alike.
        RecordingSurface other(3.0);
        // Draws the same window in the other language, since there are only the two.
        draw_explanation(other, e.kind, e.language == Language::eng ? Language::nor : Language::eng);
        // For example, "NB :" is marked for both languages, so it must also appear in the English
        // load-duration window, while the other rows must not.
        EXPECT_EQ(other.find_text(e.text) != nullptr, e.both_languages) << e.text;
    }
}

TEST(ExplanationDrawing, EveryTextIsDrawnOnceTopDownWithItsPictures) {
    struct Case {
        ExplanationKind kind;
        std::size_t pictures;
    };
    // Picture counts per window: none for load duration and service class, one for effective bolts
    // and two for splitting.
    for (const Case c : {Case{ExplanationKind::load_duration, 0}, Case{ExplanationKind::service_class, 0},
                         Case{ExplanationKind::effective_bolts, 1}, Case{ExplanationKind::splitting, 2}}) {
        for (Language language : {Language::eng, Language::nor}) {
            SCOPED_TRACE(std::string(name_of(c.kind)) + " " + language);
            RecordingSurface s(3.0);
            draw_explanation(s, c.kind, language);
            // Equality with explanation::texts, in order, means each listed text is drawn once and
            // in the listed order.
            EXPECT_EQ(s.texts(), explanation::texts(c.kind, language));
            EXPECT_EQ(ops_of(s, DrawOp::Kind::picture).size(), c.pictures);
            // Texts that start a row stand below the previous row: the window reads top-down.
            double last_y = 101;
            for (const DrawOp* op : ops_of(s, DrawOp::Kind::text)) {
                EXPECT_LE(op->points[0].y, last_y + 1e-9) << op->text;
                last_y = std::min(last_y, op->points[0].y);
                EXPECT_GE(op->points[0].x, 0) << op->text;
            }
            EXPECT_GT(last_y, 0);
        }
    }
}

TEST(ExplanationDrawing, EffectiveNumbersStepFourUnitsFromTheTop) {
    RecordingSurface s(3.0);
    draw_explanation(s, ExplanationKind::effective_bolts, Language::eng);
    const auto texts = ops_of(s, DrawOp::Kind::text);
    ASSERT_GE(texts.size(), 3u);
    // The first three texts stand at 96, 92 and 88, four units apart going down.
    EXPECT_DOUBLE_EQ(texts[0]->points[0].y, 96);
    EXPECT_DOUBLE_EQ(texts[1]->points[0].y, 92);
    EXPECT_DOUBLE_EQ(texts[2]->points[0].y, 88);
}

// The same windows as the program shows them, so the real font metrics decide whether text fits.
struct ExplanationWindowTest : ::testing::Test {
    QWidget main_window;
    void SetUp() override { main_window.setGeometry(100, 40, 1024, 741); }
};

TEST_F(ExplanationWindowTest, CaptionNameAndShareOfTheMainWindow) {
    struct Case {
        ExplanationKind kind;
        const char* name;
        const char* english;
        const char* norwegian;
        double width, height;
    };
    // Shares of the 1024 x 741 parent. For example, effective bolts is 0.50 x 1024 = 512 wide and
    // 0.80 x 741, about 593, tall.
    const Case cases[] = {
        {ExplanationKind::load_duration, "frm_lodrex_lastvarighet", "Load-duration class", "Lastvarighetsklasse", 0.40,
         0.50},
        {ExplanationKind::service_class, "frm_lodrex_klima", "Service class", "Klimaklasse", 0.40, 0.40},
        {ExplanationKind::effective_bolts, "Frm_lodrex_effbolt", "Number of effective bolts", "Antall effektive bolter",
         0.50, 0.80},
        {ExplanationKind::splitting, "Frm_lodrex_txt_tverr_brudd", "Splitting capacity", "Tverrstrekksbrudd", 0.43,
         0.95},
    };
    for (const Case& c : cases) {
        for (Language language : {Language::nor, Language::eng}) {
            std::unique_ptr<QDialog> d(make_explanation_window(&main_window, c.kind, language));
            EXPECT_EQ(d->objectName(), c.name);
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8(language == Language::eng ? c.english : c.norwegian));
            EXPECT_TRUE(d->isModal());
            EXPECT_NEAR(d->width(), c.width * 1024, 1) << c.name;
            EXPECT_NEAR(d->height(), c.height * 741, 1) << c.name;
            auto* box = d->findChild<PictureBox*>("Pic_explanation");
            ASSERT_NE(box, nullptr);
            // The box width is allowed 12 pixels either side of 0.96 of the dialog width.
            EXPECT_NEAR(box->width(), 0.96 * d->width(), 12) << c.name;
            EXPECT_NE(d->findChild<QPushButton*>("Cmd_ok"), nullptr);
        }
    }
}

TEST_F(ExplanationWindowTest, EveryTextFitsInsideThePictureBox) {
    for (ExplanationKind kind : kExplanationKinds) {
        for (Language language : {Language::nor, Language::eng}) {
            SCOPED_TRACE(std::string(name_of(kind)) + " " + language);
            std::unique_ptr<QDialog> d(make_explanation_window(&main_window, kind, language));
            // Showing the dialog gives the box its real size, so the width and height measures
            // below use real metrics.
            d->show();
            auto* box = d->findChild<PictureBox*>("Pic_explanation");
            ASSERT_EQ(box->texts(), explanation::texts(kind, language));
            for (const DrawOp& op : std::vector<DrawOp>(box->ops())) {
                if (op.kind == DrawOp::Kind::picture) {
                    // The sheet spans 0 to 100 across, so no picture's right edge may pass 100.
                    EXPECT_LE(op.rect.left + op.rect.width, 100.0);
                    EXPECT_GE(op.rect.top + op.rect.height, 0.0);  // the height runs downwards
                    continue;
                }
                if (op.kind != DrawOp::Kind::text) continue;
                // Sets the box's own font, reached through the DrawingSurface base, to the
                // operation's font, so text_width and text_height measure with the font that text
                // was drawn in.
                box->DrawingSurface::font = op.font;
                EXPECT_LE(op.points[0].x + box->text_width(op.text), 100.0) << op.text;
                // A text's y is its top, and it reaches down by text_height, which must stay at or
                // above 0.
                EXPECT_GE(op.points[0].y - box->text_height(), 0.0) << op.text;
                EXPECT_GE(op.font.size, 5.0) << op.text;
            }
        }
    }
}

TEST_F(ExplanationWindowTest, OkClosesTheModalWindow) {
    std::unique_ptr<QDialog> d(make_explanation_window(&main_window, ExplanationKind::splitting, Language::eng));
    // Passing d.get() as the timer's context drops the callback if the dialog is destroyed first.
    // Otherwise it fires inside exec and clicks OK.
    QTimer::singleShot(0, d.get(), [&] { d->findChild<QPushButton*>("Cmd_ok")->click(); });
    EXPECT_EQ(d->exec(), QDialog::Accepted);
}

TEST_F(ExplanationWindowTest, ShowExplanationReturnsWhenTheWindowIsClosed) {
    bool closed = false;
    // show_explanation makes its own window, so the callback finds it among the top-level widgets
    // by object name and visibility. close returns true only when the window really closed.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frm_lodrex_klima" && w->isVisible()) {
                closed = w->close();
            }
    });
    // Returns only after the timer has closed the window; otherwise the test would hang here.
    show_explanation(&main_window, ExplanationKind::service_class, Language::nor);
    EXPECT_TRUE(closed);
}

// --- About ---------------------------------------------------------------------------------------

QString label_text(QDialog* d, const char* name) {
    // A missing label gives "<missing>", so the comparison fails with a readable value instead of
    // dereferencing null.
    auto* l = d->findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<missing>");
}

TEST(AboutWindow, TextsOfTheLanguageAndTheVersion) {
    struct Case {
        Language language;
        const char* caption;
        const char* version_word;
        const char* description;
    };
    for (const Case& c :
         {Case{Language::nor, "Om Lodrex", "Versjon  ", "Beregning av bolteforbindelser ifølge Eurocode 5"},
          Case{Language::eng, "About Lodrex", "Version  ", "Calculation of bolts according to Eurocode 5"}}) {
        // The version is passed in, so "1.0.9" must come back after the version word's two spaces.
        std::unique_ptr<QDialog> d(make_about_window(nullptr, c.language, "1.0.9"));
        EXPECT_EQ(d->objectName(), "frm_lodrex_about");
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(label_text(d.get(), "ab1"), "Lodrex");
        EXPECT_EQ(label_text(d.get(), "ab2"), QString::fromUtf8(c.version_word) + "1.0.9");
        EXPECT_EQ(label_text(d.get(), "ab3"), QString::fromUtf8(c.description));
        EXPECT_EQ(label_text(d.get(), "ab3a"), "");
        // Three maker lines, each ended by a line break; the program's own, naming no person.
        const QString makers = label_text(d.get(), "ab4");
        EXPECT_EQ(makers.count('\n'), 3);
        EXPECT_TRUE(makers.endsWith('\n'));
        EXPECT_TRUE(makers.contains(QString::fromUtf8("© the Lodrex authors")));
        const auto lines = about_texts(c.language, "1.0.9").maker;
        // The label must be the about_texts maker lines, each followed by a newline, which the two
        // checks above also require.
        EXPECT_EQ(makers, QString::fromStdString(lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n"));
    }
}

TEST(AboutWindow, CentredOnTheMainWindowWithTitleInBigBlueBold) {
    QWidget main_window;
    main_window.setGeometry(100, 40, 1024, 741);
    std::unique_ptr<QDialog> d(make_about_window(&main_window, Language::eng, kProgramVersion));
    // Centred on the main window on both axes, to within a pixel.
    EXPECT_NEAR(d->geometry().center().x(), main_window.geometry().center().x(), 1);
    EXPECT_NEAR(d->geometry().center().y(), main_window.geometry().center().y(), 1);
    auto* title = d->findChild<QLabel*>("ab1");
    EXPECT_TRUE(title->font().bold());
    // The title's point size must be larger than the version label's.
    EXPECT_GT(title->font().pointSizeF(), d->findChild<QLabel*>("ab2")->font().pointSizeF());
    EXPECT_TRUE(title->styleSheet().contains("#0000ff"));
}

}  // namespace
}  // namespace lodrex
