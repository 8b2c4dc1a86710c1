/*
 * Drives the class dialog through child widgets found by object name. A fixture builds a default
 * project, runs the calculation once, and opens the dialog over a plain QWidget with a callback
 * that counts calls and recalculates. The tests cover: preselection of the current classes, each
 * click storing its class and recomputing kmod, clicks ignored while loading, captions in both
 * languages, layout, and modal runs. The modal runs are inspected by zero-delay timers firing
 * inside the dialog's event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <memory>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "spacing/spacing_table.h"
#include "model/design_state.h"
#include "model/tables.h"
#include "ui/class_dialog.h"
#include "ui/class_dialog_widget.h"

namespace lodrex {
namespace {

// Options are numbered from 0 while classes count from 1, so load class 4 is option 3.
QRadioButton* load_option(QDialog* d, int i) {
    return d->findChild<QRadioButton*>(QStringLiteral("Opt_Lastvarighet_%1").arg(i));
}
QRadioButton* service_option(QDialog* d, int i) {
    return d->findChild<QRadioButton*>(QStringLiteral("Opt_klimaklasse_%1").arg(i));
}

// A new project whose every change runs the real calculation pass, as the main window does.
struct ClassDialogTest : ::testing::Test {
    // Parent of every dialog, so findChild on it also reaches windows opened from inside the class
    // dialog.
    QWidget main_window;
    DesignState s;
    SpacingTable table;
    // Counts calls of the callback handed to the dialog, to show exactly when a recalculation
    // runs.
    int recalculations = 0;

    void SetUp() override {
        main_window.resize(1024, 741);
        apply_new_project_defaults(s);
        // Runs the calculation once so state and table start consistent before any test reads
        // them.
        recalculate_design(s, table);
    }
    // Every dialog gets the same callback: count first, then run the full calculation pass.
    std::unique_ptr<QDialog> open() {
        return std::unique_ptr<QDialog>(make_class_dialog(&main_window, s, [this] {
            ++recalculations;
            recalculate_design(s, table);
        }));
    }
};

TEST_F(ClassDialogTest, OpensWithTheCurrentClassesSelected) {
    s.load_duration_class = 4;
    s.service_class = 2;
    auto d = open();
    // Load class 4 must check option 3 and service class 2 must check option 1. Opening alone runs
    // no recalculation.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(load_option(d.get(), i)->isChecked(), i == 3) << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(service_option(d.get(), i)->isChecked(), i == 1) << i;
    EXPECT_EQ(recalculations, 0);
    EXPECT_TRUE(d->isModal());
}

TEST_F(ClassDialogTest, EveryClickWritesTheClassAndRecalculates) {
    struct Case {
        int load_option, service_option;
        int load_class, service_class;
        float kmod;
    };
    // Each case gives option indexes, the classes they map to, and the resulting kmod. For
    // example, options 3 and 0 give classes 4 and 1 and kmod 0.9.
    const Case cases[] = {{3, 0, 4, 1, 0.9f}, {0, 2, 1, 3, 0.5f}, {4, 2, 5, 3, 0.9f}, {1, 1, 2, 2, 0.7f}};
    auto d = open();
    for (const auto& c : cases) {
        const int before = recalculations;
        load_option(d.get(), c.load_option)->click();
        service_option(d.get(), c.service_option)->click();
        // One recalculation per click, since each click calls the callback once.
        EXPECT_EQ(recalculations, before + 2);
        EXPECT_EQ(s.load_duration_class, c.load_class);
        EXPECT_EQ(s.service_class, c.service_class);
        EXPECT_FLOAT_EQ(s.kmod, c.kmod) << c.load_class << "/" << c.service_class;
    }
    // The last case left load class 2, whose stored text is its Norwegian name padded to width 20.
    EXPECT_EQ(s.load_duration_text, fixed_width(*load_duration_name(2, Language::nor), 20));
}

TEST_F(ClassDialogTest, DoesNothingWhileLoading) {
    s.load_duration_class = 1;
    s.service_class = 1;
    auto d = open();
    // loading is set after the dialog opens, so the flag must be read at each click, not once at
    // build time.
    s.loading = true;
    load_option(d.get(), 4)->click();
    service_option(d.get(), 2)->click();
    EXPECT_EQ(s.load_duration_class, 1);
    EXPECT_EQ(s.service_class, 1);
    EXPECT_EQ(recalculations, 0);
}

TEST_F(ClassDialogTest, CaptionsInBothLanguages) {
    struct Case {
        Language language;
        const char* title;
        const char* load_frame;
        const char* service_frame;
        const char* options[5];
    };
    const Case cases[] = {
        {Language::eng,
         "Classes",
         "Load_duration class",
         "Service class",
         {"Permanent action", "Long term action", "Medium term action", "Short term action", "Instantaneous action"}},
        {Language::nor,
         "Klasser",
         "Lastvarighet",
         "Klimaklasse",
         {"Permanent last", "Langtidslast", "Halvårslast", "Kortidslast", "Øyeblikkslast"}},
    };
    for (const auto& c : cases) {
        // Captions are taken when the dialog is built, so a fresh dialog is opened for each
        // language.
        s.language = c.language;
        auto d = open();
        EXPECT_EQ(d->objectName(), "Frm_lodrex_fak_klass");
        EXPECT_EQ(d->windowTitle(), c.title);
        EXPECT_EQ(d->findChild<QGroupBox*>("Fra_lastvar")->title(), c.load_frame);
        EXPECT_EQ(d->findChild<QGroupBox*>("Fra_klimaklasse")->title(), c.service_frame);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(load_option(d.get(), i)->text(), QString::fromUtf8(c.options[i]));
        // Service classes show as plain numbers 1 to 3 in every language.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(service_option(d.get(), i)->text(), QString::number(i + 1));
        EXPECT_EQ(d->findChild<QPushButton*>("cmd_OK")->text(), "OK");
        EXPECT_TRUE(d->findChild<QPushButton*>("Cmd_lastvar"));
        EXPECT_TRUE(d->findChild<QPushButton*>("Cmd_klima"));
    }
}

TEST_F(ClassDialogTest, ControlsLieInsideTheirFrames) {
    auto d = open();
    for (auto* w : d->findChildren<QWidget*>()) {
        // Every child, nested ones included, must fit inside its parent's own rectangle.
        const QRect parent_rect = w->parentWidget()->rect();
        EXPECT_TRUE(parent_rect.contains(w->geometry())) << w->objectName().toStdString();
    }
    EXPECT_FALSE(d->findChild<QGroupBox*>("Fra_lastvar")
                     ->geometry()
                     .intersects(d->findChild<QGroupBox*>("Fra_klimaklasse")->geometry()));
}

// The picture buttons open the explanation window of their class in the language of the moment.
TEST_F(ClassDialogTest, ExplanationButtonsOpenTheirWindowInTheCurrentLanguage) {
    struct Case {
        const char* button;
        Language language;
        const char* window;
        const char* caption;
    };
    const Case cases[] = {{"Cmd_lastvar", Language::eng, "frm_lodrex_lastvarighet", "Load-duration class"},
                          {"Cmd_klima", Language::nor, "frm_lodrex_klima", "Klimaklasse"}};
    auto d = open();
    for (const auto& c : cases) {
        // The language is changed after the dialog is open; the explanation window must still use
        // the new one.
        s.language = c.language;
        QString seen_caption;
        bool seen_modal = false;
        // click() blocks in the explanation window's modal loop, so this timer runs inside it. It
        // records the caption and modality, then rejects the window so that click() can return.
        QTimer::singleShot(0, [&] {
            auto* w = main_window.findChild<QDialog*>(c.window);
            if (!w) return ADD_FAILURE() << c.window << " is not open";
            seen_caption = w->windowTitle();
            seen_modal = QApplication::activeModalWidget() == w;
            w->reject();
        });
        d->findChild<QPushButton*>(c.button)->click();
        EXPECT_EQ(seen_caption, c.caption) << c.button;
        EXPECT_TRUE(seen_modal) << c.button;
    }
    // Opening explanations changes no class, so nothing is recalculated.
    EXPECT_EQ(recalculations, 0);
}

// The modal run: kmod follows the click while the dialog is open, and OK closes it with nothing
// recalculated on closing.
TEST_F(ClassDialogTest, ModalRunRecalculatesWhileOpenAndClosesOnOk) {
    s.load_duration_class = 1;
    s.service_class = 1;
    float kmod_while_open = 0;
    bool was_modal = false;
    int after_click = -1;
    // show_class_dialog returns only after the dialog closes. The checks therefore run from this
    // timer inside its loop and end by pressing OK.
    QTimer::singleShot(0, [&] {
        auto* d = main_window.findChild<QDialog*>("Frm_lodrex_fak_klass");
        if (!d) return ADD_FAILURE() << "the dialog is not open";
        was_modal = QApplication::activeModalWidget() == d;
        load_option(d, 3)->click();
        kmod_while_open = s.kmod;
        after_click = recalculations;
        d->findChild<QPushButton*>("cmd_OK")->click();
    });
    show_class_dialog(&main_window, s, [this] {
        ++recalculations;
        recalculate_design(s, table);
    });
    EXPECT_TRUE(was_modal);
    // Classes 4 and 1 give kmod 0.9, the same pair as the first click case above.
    EXPECT_FLOAT_EQ(kmod_while_open, 0.9f);
    EXPECT_EQ(after_click, 1);
    // Still one after OK, so closing the dialog adds no recalculation.
    EXPECT_EQ(recalculations, 1);
    EXPECT_EQ(s.load_duration_class, 4);
}

}  // namespace
}  // namespace lodrex
