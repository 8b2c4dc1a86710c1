// Undo and Redo over whole snapshots of the design: every kind of change steps back and forward,
// the unsaved mark follows, a language switch is no step, and opening or New starts afresh.
#include <QAction>
#include <QUndoStack>

#include "tests/enum_names.h"
#include "main_window_fixture.h"

namespace lodrex {
namespace {

using Undo = MainWindowTest;

TEST_F(Undo, StepsBackAndForwardThroughChangesOfEveryKind) {
    QAction* undo = get<QAction>("mnuundo");
    QAction* redo = get<QAction>("mnuredo");
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(w.has_unsaved_changes());
    choose("Comb_bolter", 2);  // a list
    click("Opt_bolt_bulldog_1");  // an option
    type_and_leave("Txt_last", "25");  // a box
    click("Cmd_type_1");  // a connection type
    const float load = s().load_p;
    const int type = s().connection_type;
    EXPECT_TRUE(undo->isEnabled());

    undo->trigger();
    EXPECT_EQ(s().connection_type, 1);
    EXPECT_FLOAT_EQ(s().load_p, load);
    undo->trigger();
    EXPECT_FLOAT_EQ(s().load_p, 10.0f);
    EXPECT_EQ(box("Txt_last"), "10.0");
    undo->trigger();
    EXPECT_FALSE(s().with_connectors);
    EXPECT_FALSE(get<QGroupBox>("Fra_bulldog")->isVisible());
    undo->trigger();
    EXPECT_EQ(s().bolt_index, 6);
    EXPECT_EQ(get<QComboBox>("Comb_bolter")->currentIndex(), 6);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(w.has_unsaved_changes());  // back where it started: no unsaved mark
    EXPECT_FALSE(w.windowTitle().endsWith('*'));

    for (int i = 0; i < 4; ++i) redo->trigger();
    EXPECT_EQ(s().connection_type, type);
    EXPECT_FLOAT_EQ(s().load_p, load);
    EXPECT_TRUE(s().with_connectors);
    EXPECT_EQ(s().bolt_index, 2);
    EXPECT_TRUE(w.has_unsaved_changes());
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(Undo, LanguageIsNoStepAndUndoKeepsIt) {
    choose("Comb_bolter", 3);
    click("Cmd_eng");
    EXPECT_EQ(w.undo_stack()->count(), 1);
    get<QAction>("mnuundo")->trigger();
    EXPECT_EQ(s().bolt_index, 6);
    EXPECT_EQ(s().language, Language::eng);
    EXPECT_EQ(get<QAction>("mnuundo")->text(), "&Undo");
}

TEST_F(Undo, NewProjectStartsAFreshHistory) {
    choose("Comb_bolter", 3);
    w.new_project();
    EXPECT_EQ(w.undo_stack()->count(), 0);
    EXPECT_FALSE(get<QAction>("mnuundo")->isEnabled());
}

}  // namespace
}  // namespace lodrex
