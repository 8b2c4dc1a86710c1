// The window's captions are set again only when the language or the connection type changes: they
// must still follow every way either of them changes (a type button, the language buttons, undo,
// a new project), and stay put while other inputs change.
#include <QAction>

#include "main_window_fixture.h"

namespace lodrex {
namespace {

using Captions = MainWindowTest;

TEST_F(Captions, FollowTheLanguageAndTheConnectionTypeHoweverTheyChange) {
    const auto title = [&](const char* frame) { return get<QGroupBox>(frame)->title().toStdString(); };
    const auto expect = [&](const char* where, const char* bolts, const char* member_1, const char* list_2) {
        EXPECT_EQ(title("Fra_bolter"), bolts) << where;
        EXPECT_EQ(title("Fra_snitt_1"), member_1) << where;
        EXPECT_EQ(title("Fra_dim_1"), member_1) << where;
        EXPECT_EQ(title("Fra_b2_h2"), list_2) << where;
    };
    expect("start", "Boltedata", "Overgurt ", "Undergurt bxh");
    click("Cmd_type_1");
    expect("type 2", "Boltedata", "Bjelke", "S\xC3\xB8yle  bxh");
    choose("Comb_ant_bolt", 3);
    click("Opt_strekk");
    expect("other inputs", "Boltedata", "Bjelke", "S\xC3\xB8yle  bxh");
    click("Cmd_eng");
    expect("English", "Bolt data", "Beam", "Column bxh");
    click("Cmd_type_3");
    expect("type 4", "Bolt data", "Beam", "Column bxh ");
    // Undo steps back over the load direction and the bolt count to type 2; the language stays.
    get<QAction>("mnuundo")->trigger();
    expect("undo to type 2", "Bolt data", "Beam", "Column bxh");
    get<QAction>("mnuundo")->trigger();
    get<QAction>("mnuundo")->trigger();
    get<QAction>("mnuundo")->trigger();
    expect("undo to type 1", "Bolt data", "Top chord ", "Bottom chord bxh");
    click("Cmd_no");
    expect("Norwegian", "Boltedata", "Overgurt ", "Undergurt bxh");
    click("Cmd_type_4");
    w.new_project();
    expect("new project", "Boltedata", "Overgurt ", "Undergurt bxh");
}

}  // namespace
}  // namespace lodrex
