// The window on screens of every size: placement inside the screen's free area, scrolling instead
// of cutting off, and every caption, box and value shown whole in both languages, for every
// connection type, with and without connectors, and after switching languages back and forth.
#include <QScrollArea>
#include <QScrollBar>

#include "main_window_fixture.h"
#include "render/picture_box.h"
#include "ui/screen_fit.h"

namespace lodrex {
namespace {

// The frame adds 4 at left, right and bottom and 30 on top. Room to spare: x = (1920 - 1024) / 2 =
// 448 and y = 30, just below the top of the frame. On 800 x 600 the size shrinks to 800 - 8 = 792
// by 600 - 34 = 566. With a 20 gap and 340 free, only 340 - 34 - 300 = 6 remains, so y = 6 + 30 =
// 36.
TEST(FittedGeometry, ShrinksToTheFreeAreaAndKeepsTheFrameOnScreen) {
    const QMargins frame(4, 30, 4, 4);
    struct Case {
        const char* name;
        QSize wanted;
        QRect available;
        int top_gap;
        QRect expected;
    };
    const Case cases[] = {
        {"room to spare: designed size, centred", {1024, 741}, {0, 0, 1920, 1050}, 0, {448, 30, 1024, 741}},
        {"laptop 1366x768 with a 32-pixel panel", {1024, 741}, {0, 0, 1366, 736}, 0, {171, 30, 1024, 702}},
        {"150 % on 1600x1000 (1066x666 logical)", {1024, 741}, {0, 0, 1066, 640}, 0, {21, 30, 1024, 606}},
        {"free area not at the origin (panel on the left)", {1024, 741}, {60, 0, 1306, 768}, 0, {201, 30, 1024, 734}},
        {"narrower than the window", {1024, 741}, {0, 0, 800, 600}, 0, {4, 30, 792, 566}},
        {"a gap above when there is room", {400, 300}, {0, 0, 1000, 800}, 20, {300, 50, 400, 300}},
        {"the gap gives way first", {400, 300}, {0, 0, 1000, 340}, 20, {300, 36, 400, 300}},
    };
    for (const Case& c : cases) {
        const QRect got = fitted_geometry(c.wanted, c.available, frame, c.top_gap);
        EXPECT_EQ(got, c.expected) << c.name;
        // Whatever the case, the window plus its frame must lie inside the free area.
        EXPECT_TRUE(c.available.contains(got.marginsAdded(frame))) << c.name;
    }
}

// The fixed dialog starts 300 larger than the free area both ways, so it can only fit by
// shrinking.
TEST(FittedGeometry, KeepOnScreenShrinksAFixedDialogAndSlidesAWindowInside) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget fixed;
    fixed.setFixedSize(free.width() + 300, free.height() + 300);
    keep_on_screen(&fixed);
    EXPECT_TRUE(free.contains(fixed.geometry().marginsAdded(window_frame(&fixed))));
    // Equal minimum and maximum sizes mean the dialog is still of fixed size after shrinking.
    EXPECT_EQ(fixed.minimumSize(), fixed.maximumSize());  // still of fixed size

    QWidget hanging;
    // Placed 50 from the free area's bottom-right corner, so a 200 x 150 window hangs off the
    // screen. It must move inside and keep its size.
    hanging.setGeometry(free.right() - 50, free.bottom() - 50, 200, 150);
    keep_on_screen(&hanging);
    EXPECT_EQ(hanging.size(), QSize(200, 150));
    EXPECT_TRUE(free.contains(hanging.geometry().marginsAdded(window_frame(&hanging))));
}

// Layout requests climb one level of nested frames per pass of the event loop.
void settle() {
    // Twelve passes cover frames nested up to twelve deep.
    for (int i = 0; i < 12; ++i) QCoreApplication::processEvents();
}

// Fixture for the fit checks. The scroll area holds all the content, and expect_nothing_cut looks
// at every descendant of its inner widget.
struct WindowFit : MainWindowTest {
    QScrollArea* scroll() { return get<QScrollArea>("Scr_main"); }

    // Every visible control that shows a text shows all of it, and lies inside its parent.
    void expect_nothing_cut(const std::string& when) {
        // Lets pending layout passes finish before any geometry is read.
        settle();
        for (QWidget* c : scroll()->widget()->findChildren<QWidget*>()) {
            // Checks only controls that would show with the window.
            if (!c->isVisibleTo(&w)) continue;
            const std::string where = when + ": " + c->objectName().toStdString();
            QWidget* parent = c->parentWidget();
            // Scroll bars, and the parts inside combo boxes and line edits, are exempt from the
            // must-lie-inside-the-parent rule.
            if (parent && !c->inherits("QScrollBar") && !parent->inherits("QComboBox") &&
                !parent->inherits("QLineEdit")) {
                EXPECT_TRUE(parent->rect().contains(c->geometry())) << where << " sticks out of its frame";
            }
            // A label without word wrap must be at least as wide as its size hint. Empty and blank
            // labels are skipped.
            if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && !l->text().trimmed().isEmpty()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << where << " \"" << l->text().toStdString() << "\"";
            }
            if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty()) {
                EXPECT_GE(b->width(), b->minimumSizeHint().width()) << where;
            }
            if (auto* g = qobject_cast<QGroupBox*>(c)) {
                EXPECT_GE(g->width(), g->minimumSizeHint().width())
                    << where << " \"" << g->title().toStdString() << "\"";
            }
            // The project and identification boxes are not checked, so texts there may run past
            // the box.
            if (auto* box = qobject_cast<QLineEdit*>(c);
                box && box != get<QLineEdit>("txtprosjekt") && box != get<QLineEdit>("txtid")) {
                // The room for text is the contents width minus both text margins and a further 4
                // pixels. For example a 100 wide contents rect with 2 + 2 margins leaves 92.
                const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() -
                                 4;
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room)
                    << where << " \"" << box->text().toStdString() << "\"";
            }
        }
    }
};

// Goes Norwegian, English, then Norwegian again, across all five types and both fastener choices:
// 30 checks. Buttons Cmd_type_0 to Cmd_type_4 are reported as types 1 to 5.
TEST_F(WindowFit, AtTheDesignedSizeNothingScrollsAndNothingIsCut) {
    w.resize(kDesignWindowSize);
    for (const char* language : {"Cmd_no", "Cmd_eng", "Cmd_no"}) {
        click(language);
        for (int type = 0; type < 5; ++type) {
            click(QStringLiteral("Cmd_type_%1").arg(type).toLatin1().constData());
            for (const char* fasteners : {"Opt_bolt_bulldog_1", "Opt_bolt_bulldog_0"}) {
                click(fasteners);
                const std::string when = std::string(language) + " type " + std::to_string(type + 1) + " " + fasteners;
                expect_nothing_cut(when);
                EXPECT_FALSE(scroll()->horizontalScrollBar()->isVisible()) << when;
                EXPECT_FALSE(scroll()->verticalScrollBar()->isVisible()) << when;
            }
        }
    }
}

// Opt_valg switches to free sizes, so the section boxes accept typed depths and widths.
TEST_F(WindowFit, LargeValuesAndFreeSizesShowWhole) {
    w.resize(kDesignWindowSize);
    click("Opt_valg");
    for (const char* language : {"Cmd_no", "Cmd_eng"}) {
        click(language);
        type_and_leave("Txt_last", "100000");  // the largest load the box takes
        type_and_leave("Txt_h1", "1200");
        type_and_leave("Txt_b2", "1000");
        type_and_leave("Txt_alp", "90");
        expect_nothing_cut(language);
        // The largest load is shown with two decimals, and the box must still fit it.
        EXPECT_EQ(box("Txt_last"), "100000.00");
    }
}

// A language switch and back leaves every drawing exactly as large as it was.
TEST_F(WindowFit, LanguageRoundTripKeepsTheDrawingSizes) {
    w.resize(kDesignWindowSize);
    click("Opt_bolt_bulldog_1");
    settle();
    std::vector<QSize> before;
    // The sizes are compared in findChildren order, so the same box is matched before and after.
    for (PictureBox* p : w.findChildren<PictureBox*>()) before.push_back(p->size());
    click("Cmd_eng");
    settle();
    click("Cmd_no");
    settle();
    std::vector<QSize> after;
    for (PictureBox* p : w.findChildren<PictureBox*>()) after.push_back(p->size());
    EXPECT_EQ(before, after);
}

// On a screen smaller than the window the content scrolls: every control can still be reached.
TEST_F(WindowFit, ASmallWindowScrollsToEveryControl) {
    // Smaller than the designed size both ways, so both scroll bars must appear.
    w.resize(700, 450);
    settle();
    EXPECT_TRUE(scroll()->verticalScrollBar()->isVisible());
    EXPECT_TRUE(scroll()->horizontalScrollBar()->isVisible());
    for (const char* name : {"Opt_dob_2", "Cmd_suggest", "Pic_av_bolter_dif", "Txt_last"}) {
        auto* c = get<QWidget>(name);
        // Zero margins; after one event pass, any overlap of the control with the viewport counts
        // as reached.
        scroll()->ensureWidgetVisible(c, 0, 0);
        QCoreApplication::processEvents();
        const QRect seen(c->mapTo(scroll()->viewport(), QPoint(0, 0)), c->size());
        EXPECT_TRUE(scroll()->viewport()->rect().intersects(seen)) << name;
    }
}

// The window opens at its designed size inside the screen's free area.
TEST_F(WindowFit, OpensInsideTheScreen) {
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // The whole frame, not just the client area, must fit in the free area.
    EXPECT_TRUE(free.contains(w.frameGeometry()));
    EXPECT_EQ(w.size(), kDesignWindowSize);
}

}  // namespace
}  // namespace lodrex
