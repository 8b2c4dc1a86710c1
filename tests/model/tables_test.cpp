/*
 * Checks the fixed tables of the design model: the kmod values, timber classes, bolts, connectors
 * and section lists. It also checks the new-project defaults and the text helpers that count
 * characters. Each lookup returns something that tests false for an index outside its table, and
 * the test relies on that to catch the edges of each table.
 */
#include <gtest/gtest.h>

#include "tests/enum_names.h"
#include "model/design_state.h"
#include "model/sections.h"
#include "model/tables.h"

namespace lodrex {
namespace {

TEST(Kmod, ServiceClassesOneAndTwoAgreeAndThreeIsLower) {
    for (int c = 1; c <= 5; ++c) {
        // For every class 1 to 5, service classes 1 and 2 give the same kmod, and class 3 gives a
        // strictly lower one.
        EXPECT_EQ(*lookup_kmod(c, 1), *lookup_kmod(c, 2)) << c;
        EXPECT_LT(*lookup_kmod(c, 3), *lookup_kmod(c, 1)) << c;
    }
    EXPECT_FLOAT_EQ(*lookup_kmod(5, 3), 0.9f);
    EXPECT_FLOAT_EQ(*lookup_kmod(1, 1), 0.6f);
    // Class 0 and service class 4 lie outside the table, so both lookups come back empty.
    EXPECT_FALSE(lookup_kmod(0, 1));
    EXPECT_FALSE(lookup_kmod(1, 4));
}

TEST(TimberClasses, GlulamPairsShareTheirValues) {
    // Glulam classes 1 and 4, 2 and 5, and 3 and 6 must match in both density and fc90k.
    const std::pair<int, int> same[] = {{1, 4}, {2, 5}, {3, 6}};
    for (auto [c, h] : same) {
        EXPECT_EQ(lookup_class(MemberKind::glulam, c)->density, lookup_class(MemberKind::glulam, h)->density);
        EXPECT_EQ(lookup_class(MemberKind::glulam, c)->fc90k, lookup_class(MemberKind::glulam, h)->fc90k);
    }
    EXPECT_FLOAT_EQ(lookup_class(MemberKind::sawn, 1)->density, 320);
    EXPECT_FLOAT_EQ(lookup_class(MemberKind::sawn, 1)->fc90k, 2.2f);
    // Sawn timber has no class 5, though glulam has at least six.
    EXPECT_FALSE(lookup_class(MemberKind::sawn, 5));
}

TEST(Bolts, GradesShareDiameterButNotStrength) {
    // Indices 0 and 4 are the same diameter in two grades, with fuk 400 and 800, and index 8 is
    // past the end.
    EXPECT_EQ(lookup_bolt(0)->d, lookup_bolt(4)->d);
    EXPECT_EQ(lookup_bolt(0)->fuk, 400);
    EXPECT_EQ(lookup_bolt(4)->fuk, 800);
    EXPECT_FALSE(lookup_bolt(8));
}

TEST(Connectors, RefusedCombinations) {
    struct Case {
        int connector;
        std::vector<int> refused;
    };
    // Lists the refused bolt indices for each connector. Every bolt from 0 to 7 is then checked,
    // so any bolt not listed must be allowed.
    const Case cases[] = {{0, {2, 3, 6, 7}}, {1, {3, 7}}, {2, {3, 7}}, {3, {0, 4}}, {4, {0, 4}}};
    for (const auto& c : cases)
        for (int bolt = 0; bolt < 8; ++bolt) {
            const bool expected = std::find(c.refused.begin(), c.refused.end(), bolt) != c.refused.end();
            EXPECT_EQ(is_refused(c.connector, bolt), expected) << c.connector << " " << bolt;
        }
    EXPECT_EQ(lookup_connector(0)->dc, 50);
    EXPECT_EQ(lookup_connector(0)->D, 48);
}

TEST(Sections, ListsAndTexts) {
    const auto& sawn = section_list(MemberKind::sawn);
    const auto& glulam = section_list(MemberKind::glulam);
    // The sizes are asserted first so that the indexing below stays in range. Glulam texts pad a
    // two-digit height to three places, as in "90 x  90".
    ASSERT_EQ(sawn.size(), 29u);
    ASSERT_EQ(glulam.size(), 40u);
    EXPECT_EQ(sawn[0].text, "36 x 73");
    EXPECT_EQ(sawn[18].text, "61 x 223");
    EXPECT_EQ(sawn[23].text, "73 x 198");
    EXPECT_EQ(sawn[25].text, "98 x 98");
    EXPECT_EQ(sawn[28].text, "98 x 223");
    EXPECT_EQ(glulam[0].text, "90 x  90");
    EXPECT_EQ(glulam[14].text, "115 x  90");
    EXPECT_EQ(glulam[23].text, "115 x 450");
    EXPECT_EQ(glulam[18].text, "115 x 225");
    EXPECT_EQ(glulam[28].text, "140 x 135");
    EXPECT_EQ(glulam[39].text, "140 x 630");
}

TEST(Sections, UnknownRowLeavesDimensionsAlone) {
    DesignState s;
    s.b1 = 1;
    s.h1 = 2;
    // Row 29 is one past the last sawn row: the lookup fails and member 1 keeps its dimensions.
    // For member 2, row 18 ("61 x 223") writes b2 and h2.
    EXPECT_FALSE(section_of(s, MemberKind::sawn, 1, 29));
    EXPECT_EQ(s.b1, 1);
    EXPECT_EQ(s.h1, 2);
    EXPECT_TRUE(section_of(s, MemberKind::sawn, 2, 18));
    EXPECT_EQ(s.b2, 61);
    EXPECT_EQ(s.h2, 223);
}

TEST(Defaults, NewProject) {
    DesignState s;
    apply_new_project_defaults(s);
    // A default DesignState gets the Norwegian texts, so the language must be set before the
    // defaults are applied, as is done for e.
    EXPECT_EQ(s.project_name, "Prosjekt 1");
    EXPECT_EQ(s.identification, "Bolteforbindelse - 1");
    EXPECT_EQ(s.bolt_index, 6);
    EXPECT_EQ(s.layout_alt, LayoutAlt::b);
    EXPECT_FLOAT_EQ(s.load_p, 10);
    EXPECT_FLOAT_EQ(s.alpha, 25);
    EXPECT_FLOAT_EQ(s.gamma_m, 1.3f);
    EXPECT_FALSE(s.with_connectors);
    DesignState e;
    e.language = Language::eng;
    apply_new_project_defaults(e);
    EXPECT_EQ(e.project_name, "Project 1");
    EXPECT_EQ(e.identification, "Bolt Connections -1");
    EXPECT_EQ(new_file_title(Language::eng), "New File");
}

TEST(FixedWidth, CountsCharactersNotBytes) {
    // "Halvårslast   " is 14 characters but 15 bytes in UTF-8, and it must be padded to 20
    // characters, not 20 bytes. Longer text is cut to the width.
    EXPECT_EQ(fixed_width("Halvårslast   ", 20), "Halvårslast         ");
    EXPECT_EQ(fixed_width("abcdef", 3), "abc");
    EXPECT_EQ(spacing_text(2), "7 x d");
    EXPECT_EQ(spacing_list_text(15), "20d");
}

}  // namespace
}  // namespace lodrex
