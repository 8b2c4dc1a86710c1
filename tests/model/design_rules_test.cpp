/*
 * Tests the rules that edit a design's inputs. Each test starts from busy_design, where every
 * input differs from the defaults. A rule that touches a field it should leave alone then shows up
 * as a mismatch. The new-project test compares a fresh and a used design after defaults are
 * applied. The doubled-member test checks that at most one member is doubled at a time. The
 * input-rule test applies each setter and compares the whole design against a hand-edited copy.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/enum_names.h"
#include "model/design_rules.h"

namespace lodrex {
namespace {

// A design far from the defaults in every input.
DesignInputs busy_design() {
    // Every field is set off its default so that equality checks can see any stray change.
    DesignInputs in;
    in.file_version = "1.0.7";
    in.project_name = "Hall A";
    in.identification = "Node 4";
    in.load_duration_class = 4;
    in.service_class = 3;
    in.gamma_m = 1.25f;
    in.with_connectors = true;
    in.bolt_index = 3;
    in.connector_index = 4;
    in.bolt_count_index = 4;
    in.member_kind = MemberKind::glulam;
    in.sawn_class_index = 4;
    in.glulam_class_index = 2;
    in.standard_dims = false;
    in.sawn_dim_index_1 = 5, in.sawn_dim_index_2 = 6;
    in.glulam_dim_index_1 = 30, in.glulam_dim_index_2 = 31;
    in.b1 = 115, in.h1 = 405, in.b2 = 90, in.h2 = 270;
    in.load_p = -42;
    in.alpha = 33;
    in.connection_type = 3;
    in.doubled = Doubled::member_2;
    in.layout_alt = LayoutAlt::a;
    in.spacing_index = 7;
    in.manual_he = true;
    in.he_manual_value = 120;
    return in;
}

// Runs for both languages, giving both designs the same language before applying the defaults, so
// any field the defaults leave alone compares equal only if it really was kept.
TEST(NewProjectDefaults, SetEveryInputButTheLanguageTheFileVersionTheFreeSectionsAndTheLastHandHe) {
    for (Language language : {Language::nor, Language::eng}) {
        DesignInputs fresh;
        fresh.language = language;
        apply_new_project_defaults(fresh);
        DesignInputs used = busy_design();
        used.language = language;
        apply_new_project_defaults(used);
        // What the defaults keep: the free sections are replaced by the standard rows on the
        // first pass, and a hand he waits for manual he to be ticked again.
        EXPECT_EQ(used.file_version, "1.0.7");
        EXPECT_EQ(used.b1, 115);
        EXPECT_EQ(used.he_manual_value, 120);
        // Copies the fields the defaults keep from fresh into used, so the next comparison covers
        // only the fields the defaults reset.
        used.file_version = fresh.file_version;
        used.b1 = fresh.b1, used.h1 = fresh.h1, used.b2 = fresh.b2, used.h2 = fresh.h2;
        used.he_manual_value = fresh.he_manual_value;
        EXPECT_EQ(used, fresh) << language;
        // A design the window could have made: the type leaves alpha free, no member doubled.
        EXPECT_EQ(fresh.connection_type, 1);
        EXPECT_FALSE(fixed_alpha(fresh.connection_type));
        EXPECT_EQ(fresh.doubled, Doubled::none);
        EXPECT_TRUE(fresh.standard_dims);
    }
}

TEST(DoubledMember, AtMostOneMemberIsDoubled) {
    struct Case {
        Doubled before;
        int member;
        bool doubled;
        Doubled after;
    };
    // Doubling a member replaces any other doubled one. Un-doubling clears the setting only when
    // that member is the doubled one: member_2 stays when member 1 is made single.
    const Case cases[] = {
        {Doubled::none, 1, true, Doubled::member_1},     {Doubled::none, 2, true, Doubled::member_2},
        {Doubled::member_1, 2, true, Doubled::member_2},  // doubling one makes the other single
        {Doubled::member_2, 1, true, Doubled::member_1}, {Doubled::member_1, 1, true, Doubled::member_1},
        {Doubled::member_1, 1, false, Doubled::none},    {Doubled::member_2, 1, false, Doubled::member_2},
        {Doubled::none, 2, false, Doubled::none},
    };
    for (const Case& c : cases) {
        DesignInputs in = busy_design();
        in.doubled = c.before;
        set_member_doubled(in, c.member, c.doubled);
        EXPECT_EQ(in.doubled, c.after) << name(c.before) << ", member " << c.member
                                       << (c.doubled ? " doubled" : " single");
    }
    // A wish per member, as a file's flags or `lodrex new` give them.
    EXPECT_EQ(doubled_member(false, false), Doubled::none);
    EXPECT_EQ(doubled_member(true, false), Doubled::member_1);
    EXPECT_EQ(doubled_member(false, true), Doubled::member_2);
    // Both members wished doubled has no valid single value, so it gives nullopt.
    EXPECT_EQ(doubled_member(true, true), std::nullopt);
}

// Each rule changes exactly the inputs it names; every other input of a busy design stays.
TEST(InputRules, ChangeOnlyTheirInputs) {
    // apply runs the rule on one busy design and expected_change edits a second by hand; equality
    // means the rule changed nothing else.
    struct Case {
        const char* rule;
        std::function<void(DesignInputs&)> apply;
        std::function<void(DesignInputs&)> expected_change;
    };
    // Choosing a connection type resets alpha and also clears doubling, manual he and the spacing
    // index. Per the table, alpha becomes 27 for types 1 and 3 and 90 for types 4 and 5.
    const auto fresh_connection = [](int type, float alpha) {
        return [=](DesignInputs& in) {
            in.connection_type = static_cast<std::int16_t>(type);
            in.alpha = alpha;
            in.doubled = Doubled::none;
            in.manual_he = false;
            in.spacing_index = 0;
        };
    };
    const Case cases[] = {
        {"type 1", [](DesignInputs& in) { set_connection_type(in, 1); }, fresh_connection(1, 27)},
        {"type 3", [](DesignInputs& in) { set_connection_type(in, 3); }, fresh_connection(3, 27)},
        {"type 4", [](DesignInputs& in) { set_connection_type(in, 4); }, fresh_connection(4, 90)},
        {"type 5", [](DesignInputs& in) { set_connection_type(in, 5); }, fresh_connection(5, 90)},
        {"connectors", [](DesignInputs& in) { set_fasteners(in, true); },
         [](DesignInputs& in) { in.connector_index = 1; }},
        {"bolts only", [](DesignInputs& in) { set_fasteners(in, false); },
         [](DesignInputs& in) { in.with_connectors = false; }},
        {"bolt", [](DesignInputs& in) { set_bolt(in, 5); },
         [](DesignInputs& in) { in.bolt_index = 5, in.spacing_index = 0; }},
        {"bolt count", [](DesignInputs& in) { set_bolt_count(in, 1); },
         [](DesignInputs& in) { in.bolt_count_index = 1, in.spacing_index = 0; }},
        {"sawn", [](DesignInputs& in) { set_timber_kind(in, MemberKind::sawn); },
         [](DesignInputs& in) {
             // The busy design is glulam, so switching to sawn changes the kind, turns standard
             // sections back on and sets the sawn rows to 2 and 12.
             in.member_kind = MemberKind::sawn, in.standard_dims = true;
             in.sawn_dim_index_1 = 2, in.sawn_dim_index_2 = 12;
         }},
        {"glulam", [](DesignInputs& in) { set_timber_kind(in, MemberKind::glulam); },
         [](DesignInputs& in) {
             // Already glulam, so only standard sections and the glulam rows 6 and 7 change.
             in.standard_dims = true;
             in.glulam_dim_index_1 = 6, in.glulam_dim_index_2 = 7;
         }},
        {"section row", [](DesignInputs& in) { set_section_row(in, 2, 9); },
         [](DesignInputs& in) { in.glulam_dim_index_2 = 9; }},  // the row of the present kind
        {"compression", [](DesignInputs& in) { set_load_direction(in, true); },
         [](DesignInputs& in) { in.load_p = 42; }},
        {"tension", [](DesignInputs& in) { set_load_direction(in, false); }, [](DesignInputs&) {}},
    };
    // Both designs are rebuilt per case so one rule's edits never carry into the next.
    for (const Case& c : cases) {
        DesignInputs changed = busy_design(), expected = busy_design();
        c.apply(changed);
        c.expected_change(expected);
        EXPECT_EQ(changed, expected) << c.rule;
    }
}

}  // namespace
}  // namespace lodrex
