// The window shows the results of the rules where EN 1995-1-1 asks more than the plain reading:
// a row at an angle to the load, splitting with connectors, type 5 edges, timber too thin for the
// connector and a hand-entered he beyond the least edge distance.
#include <QPalette>
#include <functional>

#include "tests/enum_names.h"
#include "main_window_fixture.h"
#include "render/painter_surface.h"

namespace lodrex {
namespace {

using MainWindowRules = MainWindowTest;

// One screen case: the setter changes the new-project defaults, and the texts are what the named
// labels must show afterwards. A nullptr label text leaves that label unchecked. An empty
// thickness text means the thickness label must be hidden in that language.
struct WindowCase {
    const char* name;
    std::function<void(DesignState&)> set;
    const char* utilisation;  // Lbl_uf
    const char* splitting;  // Lbl_tverr_2
    const char* nef_bolts;  // Lbl_2_nef_max
    bool spacing_list;  // Comb_bolt_avstand shown
    const char* thickness_nor;  // Lbl_forb_tykkelse, "" when hidden
    const char* thickness_eng;
};

// Turns standard dimensions off so the design uses the widths and depths given here for both
// members, not entries from the section lists.
void free_sections(DesignState& s, float b1, float h1, float b2, float h2) {
    s.standard_dims = false;
    s.b1 = b1, s.h1 = h1, s.b2 = b2, s.h2 = h2;
}

// Each setter changes only the fields it names. Everything else comes from
// apply_new_project_defaults, which the test runs again before every case and language, so no case
// carries anything over from the one before.
const WindowCase kCases[] = {
    {"row at 25 degrees",
     [](DesignState& s) {
         // Member 2 is narrower than member 1, and the load is at 25 degrees to the row of layout
         // a.
         free_sections(s, 73, 223, 61, 223);
         s.layout_alt = LayoutAlt::a;
         s.alpha = 25, s.load_p = 12.5f;
     },
     "1.20 ", "0.54", "1.61 ", false, "", ""},
    {"splitting with D117",
     [](DesignState& s) {
         // A connector with a 45 degree angle and spacing entry 6. Both 73 wide members pass the
         // 28.1 connector thickness, so the label reads OK in both languages.
         free_sections(s, 73, 223, 73, 300);
         s.with_connectors = true;
         s.connector_index = 4, s.bolt_index = 5;
         s.alpha = 45, s.load_p = 22, s.spacing_index = 6;
     },
     nullptr, "1.05", nullptr, true,
     "Tykkelse for forbinder: b1 = 73 \xE2\x89\xA5 28.1 mm,  b2 = 73 \xE2\x89\xA5 28.1 mm   OK",
     "Thickness for the connector: b1 = 73 \xE2\x89\xA5 28.1 mm,  b2 = 73 \xE2\x89\xA5 28.1 mm   OK"},
    {"5.2.b compression",
     [](DesignState& s) {
         // Type 5 with layout b under compression at 90 degrees. Only the splitting ratio and the
         // shown spacing list are checked.
         free_sections(s, 73, 198, 61, 223);
         s.connection_type = 5, s.alpha = 90;
         s.layout_alt = LayoutAlt::b, s.load_p = 10;
     },
     nullptr, "0.99", nullptr, true, "", ""},
    {"thin members with D117",
     [](DesignState& s) {
         // Both members are 10 wide, below the 28.1 the connector needs, so the label shows "<"
         // and the failing word. It must be red.
         free_sections(s, 10, 400, 10, 400);
         s.with_connectors = true;
         s.connector_index = 4, s.load_p = 1;
     },
     nullptr, nullptr, nullptr, true, "Tykkelse for forbinder: b1 = 10 < 28.1 mm,  b2 = 10 < 28.1 mm   IKKE OK",
     "Thickness for the connector: b1 = 10 < 28.1 mm,  b2 = 10 < 28.1 mm   NOT OK"},
};

// State is reset first, then the language, then the case. show_inputs puts the state into the
// controls, and recalculate fills the result labels, which are then read.
TEST_F(MainWindowRules, ResultsFollowTheRules) {
    for (const WindowCase& c : kCases) {
        for (Language language : {Language::nor, Language::eng}) {
            apply_new_project_defaults(s());
            s().language = language;
            c.set(s());
            w.show_inputs();
            w.recalculate();
            SCOPED_TRACE(std::string(c.name) + ", " + language);
            if (c.utilisation) EXPECT_EQ(text("Lbl_uf"), c.utilisation);
            if (c.splitting) EXPECT_EQ(text("Lbl_tverr_2"), c.splitting);
            if (c.nef_bolts) EXPECT_EQ(text("Lbl_2_nef_max"), c.nef_bolts);
            EXPECT_EQ(get<QComboBox>("Comb_bolt_avstand")->isVisible(), c.spacing_list);
            QLabel* thickness = get<QLabel>("Lbl_forb_tykkelse");
            const std::string expected = language == Language::eng ? c.thickness_eng : c.thickness_nor;
            EXPECT_EQ(thickness->isVisible(), !expected.empty());
            if (!expected.empty()) {
                EXPECT_EQ(thickness->text().toStdString(), expected);
                // All three endings contain " OK", because "IKKE OK" and "NOT OK" also end with
                // it. So a text counts as passing only if it ends in " OK" and in neither failing
                // form. For example "...   NOT OK" gives ok = false and expects red.
                const bool ok = expected.ends_with(" OK") && !expected.ends_with("IKKE OK") &&
                                !expected.ends_with("NOT OK");
                EXPECT_EQ(thickness->palette().color(QPalette::WindowText), to_qcolor(ok ? kGreen : kRed));
            }
        }
    }
}

// A typed he must leave the least edge distance of the farthest fastener to the unloaded edge.
TEST_F(MainWindowRules, ManualHeNamesTheEdgeLimit) {
    // The limit is 163.0 = h - 3 x d with bolts and 152.8 = h - D x 0.6 with connectors. A value
    // equal to the limit ("163", "152.8") is accepted, and anything above it ("163.5", "222.9",
    // "160") gives exactly one message naming the limit.
    const struct {
        bool connectors;
        Language language;
        const char* typed;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {false, Language::nor, "163.5", " he  >  163.0 mm  = h - 3 x d  (minste kantavstand)"},
        {false, Language::eng, "222.9", " he  >  163.0 mm  = h - 3 x d  (least edge distance)"},
        {false, Language::nor, "163", nullptr},
        {true, Language::eng, "160", " he  >  152.8 mm  = h - D x 0.6  (least edge distance)"},
        {true, Language::nor, "152.8", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        apply_new_project_defaults(s());
        s().language = c.language;
        if (c.connectors) s().with_connectors = true, s().connector_index = 4;
        w.show_inputs();
        w.recalculate();
        // The box is ticked only when manual he is still off, so a click never turns it off before
        // typing.
        if (!s().manual_he) click("Check_man");
        // Cleared after the recalculation, so only a message raised by typing he is counted.
        messages.clear();
        type_and_leave("Txt_man_he", c.typed);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, c.message);
        } else {
            EXPECT_TRUE(messages.empty());
            // An accepted he still leaves a splitting value on screen.
            EXPECT_FALSE(text("Lbl_tverr_2").empty());
        }
        // Unticks manual he again, so the next case starts with it off.
        click("Check_man");
    }
}

}  // namespace
}  // namespace lodrex
