/*
 * Checks the spacing tables computed for given layouts. A case table compares one named row's bolt
 * and connector minima and texts under chosen inputs. Further tests cover projections at right and
 * small angles, zero load, the opposite beam edges of types 4 and 5, sums of special layouts,
 * unknown layouts, the layout alternative, the depth fit of the sums and the small-angle notes.
 * Every table comes from test::table_for, so unset inputs keep the fixture's defaults.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "spacing/spacing_rule_sets.h"
#include "tests/enum_names.h"
#include "spacing_fixture.h"

namespace lodrex {
namespace {

using test::Inputs;
using test::table_for;

// One row of one layout under given inputs: its bolt and connector value and texts.
struct RowCase {
    const char* what;
    const char* code;
    Inputs in;
    const char* row;
    float bolt;
    const char* bolt_text;
    // A negative value skips the connector check, and an empty connector_text skips the text
    // check.
    float connector;  // < 0: not checked
    const char* connector_text;
};

// Dividing by 57.297 turns the 60 degrees into radians for std::sin.
const double kSin60 = std::sin(60 / 57.297);

// Examples of the expected values: "3d" at d 20 is 60, and D x 0.6 at D 62 is 37.2. For the thin
// bolt, 7 x 11 = 77 is below 80, so "80 mm" governs. At 90 degrees the loaded edge is (2 + 2) x 20
// = 80 and (0.6 + 0.2) x 62 = 49.6. At 120 degrees |cos| is 0.5, giving 4.5 x 20 = 90. The large
// connector gives 5 x 12 = 60 for the bolt and 1.5 x 117 = 175.5 for the connector.
const RowCase kRowCases[] = {
    // Edge distances: the loaded-edge formula only where it beats 3d, with the layout's texts.
    {"1.1 loaded edge writes no blanks",
     "1.1. ",
     {.alpha = 60, .load = -1},
     "b1",
     float((2 + 2 * kSin60) * 20),
     "(2+2xSin alpha) x d",
     float((0.6 + 0.2 * kSin60) * 62),
     "Dx(0.6+0.2xSin alpha)"},
    {"type 2 a1 under compression writes blanks",
     "2.1. ",
     {.alpha = 60},
     "a1",
     float((2 + 2 * kSin60) * 20),
     "(2 + 2 x Sin alpha) x d",
     -1,
     ""},
    {"type 2 a2 under tension",
     "2.1. ",
     {.alpha = 60, .load = -1},
     "a2",
     float((2 + 2 * kSin60) * 20),
     "(2+2 x Sin alpha) x d",
     -1,
     ""},
    {"type 3 short edge text as fallback", "3.1. ", {.alpha = 20}, "a1", 60, "3d", -1, ""},
    {"type 3 short edge text", "3.3.b", {}, "b1", 60, "3d", 37.2f, "D x 0.6"},
    {"3.4 a3 fallback under tension", "3.4. ", {.alpha = 20, .load = -1}, "a3", 60, "3d", -1, ""},
    {"3.4 a3 under compression", "3.4. ", {.alpha = 20}, "a3", 60, "3 x d", -1, ""},
    {"3.4 a1 fallback under compression", "3.4. ", {.alpha = 20}, "a1", 60, "3 x d", -1, ""},
    {"alpha 90 loaded edge is 4d",
     "1.2.a",
     {.alpha = 90},
     "b2",
     80,
     "(2+2 x Sin alpha) x d",
     49.6f,
     "Dx(0.6+0.2xSin alpha)"},
    // Ends.
    {"1.3.a b5 under tension", "1.3.a", {.load = -1}, "b5", 80, "4d", 74.4f, "D x 1.2"},
    {"1.3.a b5 under tension at 60 degrees",
     "1.3.a",
     {.alpha = 60, .load = -1},
     "b5",
     float((1 + 6 * kSin60) * 20),
     "(1+6 x Sin alpha) x d",
     float((0.9 + 0.6 * kSin60) * 62),
     "D x (0.9+0.6xSin alpha)"},
    {"1.3.a a5 under compression", "1.3.a", {}, "a5", 80, "4 x d", 74.4f, "D x 1.2"},
    {"loaded end", "1.3.a", {.load = -1}, "a5", 140, "7 x d", 124, "D x 2"},
    {"loaded end of a thin bolt", "1.1. ", {.d = 11, .load = -1}, "a3", 80, "80 mm", 124, "D x 2"},
    // An end at an angle to the force is never shorter than an unloaded end, 1.2 D.
    {"collar beam end, theta 0", "3.2.a", {.alpha = 60}, "b4", 80, "4d", 74.4f, "D x 1.2"},
    {"collar beam end, theta alpha",
     "3.2.b",
     {.alpha = 60},
     "b4",
     float((1 + 6 * kSin60) * 20),
     "(1+6 x Sin alpha) x d",
     float((0.9 + 0.6 * kSin60) * 62),
     "D x (0.9+0.6xSin alpha)"},
    {"collar beam end, small alpha", "3.3.b", {.alpha = 10}, "b5", 80, "4d", 74.4f, "D x 1.2"},
    // The bottom chord's end under tension in type 1 is an end at an angle to the force.
    {"bottom chord end under tension",
     "1.2.b",
     {.D = 75, .alpha = 60, .load = -1},
     "b4",
     float((1 + 6 * kSin60) * 20),
     "(1+6 x Sin alpha) x d",
     float((0.9 + 0.6 * kSin60) * 75),
     "D x (0.9+0.6xSin alpha)"},
    {"bottom chord end under tension, small alpha",
     "1.1. ",
     {.alpha = 20, .load = -1},
     "b3",
     80,
     "4 x d",
     74.4f,
     "D x 1.2"},
    {"bottom chord end under compression stays loaded", "1.6. ", {.alpha = 60}, "b6", 140, "7 x d", 124, "D x 2"},
    {"collar beam end under tension", "3.1. ", {.load = -1}, "b3", 140, "7 x d", 124, "D x 2"},
    {"beam end keeps its blank", "4.1. ", {}, "a3", 140, "7 x d", 93, "D x 1.5 "},
    {"loaded beam edge", "4.2.b", {}, "a1", 80, "4 x d", 49.6f, "D x 0.8"},
    // Type 5: the lower beam edge is loaded under compression, the upper one under tension.
    {"5.2.a a1 under compression", "5.2.a", {}, "a1", 60, "3 x d", 37.2f, "D x 0.6"},
    {"5.2.a a2 under compression", "5.2.a", {}, "a2", 80, "4 x d", 49.6f, "D x 0.8"},
    {"5.2.b a1 under compression", "5.2.b", {}, "a1", 60, "3 x d", 37.2f, "D x 0.6"},
    {"5.2.b a3 under compression", "5.2.b", {}, "a3", 80, "4 x d", 49.6f, "D x 0.8"},
    {"5.3.b a4 under compression", "5.3.b", {}, "a4", 80, "4 x d", 49.6f, "D x 0.8"},
    {"5.6.b a1 under tension", "5.6.b", {.load = -1}, "a1", 80, "4 x d", 49.6f, "D x 0.8"},
    {"5.6.b a4 under tension", "5.6.b", {.load = -1}, "a4", 60, "3 x d", 37.2f, "D x 0.6"},
    {"4.6.b keeps the upper edge loaded", "4.6.b", {}, "a1", 80, "4 x d", 49.6f, "D x 0.8"},
    // Spacings.
    {"across the column", "4.3.a", {}, "b3", 80, "4 x d", 74.4f, "D x 1.2"},
    // Beyond 90 degrees the grain runs the other way: the size of the cosine counts.
    {"alpha above 90 takes the size of the cosine",
     "1.2.a",
     {.alpha = 120},
     "b3",
     float((4 + std::fabs(std::cos(120 / 57.297))) * 20),
     "(4+Cos alpha) x d",
     float((1.2 + 0.3 * std::fabs(std::cos(120 / 57.297))) * 62),
     "D x(1.2+0.3xCos alpha)"},
    {"alpha 150 along the grain",
     "3.2.a",
     {.alpha = 150},
     "a3",
     float((4 + std::cos(30 / 57.297)) * 20),
     "(4+Cos alpha) x d",
     float((1.2 + 0.3 * std::cos(30 / 57.297)) * 62),
     "D x(1.2+0.3xCos alpha)"},
    {"type 2 bolt projection is lower case",
     "2.2. ",
     {.alpha = 80, .spacing_index = 3},
     "a2",
     float(160 * std::sin(80 / 57.297)),
     "b3 x sin alpha ",
     float(160 * std::sin(80 / 57.297)),
     "b3 x Sin alpha "},
    {"2.4 projection of a4",
     "2.4. ",
     {.alpha = 80},
     "b2",
     float((4 + std::cos(80 / 57.297)) * 20 * std::sin(80 / 57.297)),
     "a4 x sin alpha",
     -1,
     "a4 x sin alpha"},
    // Chosen spacing with a large connector: 1.5D governs the connector value only.
    {"large connector on the chosen spacing", "4.2.b", {.d = 12, .D = 117}, "a2", 60, "5 x d", 175.5f, "D x 1.5"},
    {"projection of that spacing",
     "1.2.b",
     {.d = 12, .D = 117, .alpha = 60},
     "b2",
     float(60 * kSin60),
     "a3 x Sin alpha ",
     float(175.5 * kSin60),
     "a3 x Sin alpha "},
    {"chosen spacing at 20d", "2.2. ", {.d = 24, .spacing_index = 15}, "b3", 480, "20 x d", 480, "20 x d"},
};

// SCOPED_TRACE names the failing case. Texts are compared exactly, including their inner and
// trailing blanks.
TEST(SpacingRules, RowValuesAndTexts) {
    for (const auto& c : kRowCases) {
        SCOPED_TRACE(c.what);
        const SpacingTable t = table_for(c.code, c.in);
        const SpacingRow& r = *t.row(c.row);
        // The label must match, which proves the layout filled the row under that name.
        EXPECT_EQ(r.label, c.row);
        EXPECT_NEAR(r.bolt_min, c.bolt, 1e-3);
        EXPECT_EQ(r.bolt_text(), c.bolt_text);
        if (c.connector >= 0) {
            EXPECT_NEAR(r.connector_min, c.connector, 1e-3);
        }
        if (*c.connector_text) {
            EXPECT_EQ(r.connector_text(), c.connector_text);
        }
    }
}

TEST(SpacingRules, RightAngleProjectionEqualsItsSource) {
    const SpacingTable t = table_for("1.2.a", {.alpha = 90});
    // cos 90 computed with 57.297 is only close to zero, hence the 0.01 tolerance.
    EXPECT_NEAR(t.row("b3")->bolt_min, 80, 0.01);  // (4 + cos 90) d, about 4d
    EXPECT_NEAR(t.row("b3")->connector_min, 74.4, 0.01);
    // At 90 degrees sin is 1, so the projected row a2 equals b3.
    EXPECT_FLOAT_EQ(t.row("a2")->bolt_min, t.row("b3")->bolt_min);
    EXPECT_FLOAT_EQ(t.row("a2")->connector_min, t.row("b3")->connector_min);
}

// For every rule set at alpha 5, each row projected under compression falls back to 4d = 80 and D
// x 1.2 = 74.4.
TEST(SpacingRules, SmallAngleProjectionsFallBackEverywhere) {
    for (const RuleSet& set : all_rule_sets()) {
        const std::string code = set.codes[0];
        // Only these four layouts use the short text "4d".
        const bool short_text = code == "3.2.a" || code == "3.2.b" || code == "3.3.a" || code == "3.3.b";
        const SpacingTable t = table_for(code, {.alpha = 5});
        for (const auto* group : {&set.member_1, &set.member_2})
            for (const RuleRow& r : *group) {
                // Unnamed rows and rows of other kinds are skipped.
                if (!r.name || r.compression != RuleKind::spacing_projected) continue;
                SCOPED_TRACE(code + " " + r.name);
                EXPECT_FLOAT_EQ(t.row(r.name)->bolt_min, 80);
                EXPECT_EQ(t.row(r.name)->bolt_text(), short_text ? "4d" : "4 x d");
                EXPECT_FLOAT_EQ(t.row(r.name)->connector_min, 74.4f);
                EXPECT_EQ(t.row(r.name)->connector_text(), "D x 1.2");
            }
    }
}

// Compares all 12 rows of both members, the sum labels, bolt sum 1 and connector sum 2; the other
// two sums are not compared.
bool same_table(const SpacingTable& x, const SpacingTable& y) {
    for (std::size_t i = 0; i < 12; ++i)
        for (const auto& [p, q] : {std::pair{&x.a[i], &y.a[i]}, std::pair{&x.b[i], &y.b[i]}})
            if (p->label != q->label || p->bolt_text() != q->bolt_text() || p->bolt_min != q->bolt_min ||
                p->connector_text() != q->connector_text() || p->connector_min != q->connector_min)
                return false;
    return x.sum_1.label == y.sum_1.label && x.sum_2.label == y.sum_2.label && x.sum_1.bolt_sum == y.sum_1.bolt_sum &&
           x.sum_2.connector_sum == y.sum_2.connector_sum;
}

TEST(SpacingRules, ZeroLoadCountsAsTension) {
    for (const char* code : {"1.1. ", "2.4. ", "3.3.b", "5.6.a"}) {
        // A zero load gives the same table as tension, -10, and a different one from compression,
        // +10.
        EXPECT_TRUE(same_table(table_for(code, {.load = 0}), table_for(code, {.load = -10}))) << code;
        EXPECT_FALSE(same_table(table_for(code, {.load = 0}), table_for(code, {.load = 10}))) << code;
    }
}

// Type 4 loads the upper beam edge under compression, type 5 the lower one: the arrangements
// with the bolts above each other no longer share their tables.
TEST(SpacingRules, TypeFourAndFiveLoadOppositeBeamEdges) {
    for (float load : {10.0f, -10.0f}) {
        EXPECT_FALSE(same_table(table_for("4.3.b", {.load = load}), table_for("5.3.b", {.load = load})));
        EXPECT_FALSE(same_table(table_for("4.6.b", {.load = load}), table_for("5.6.b", {.load = load})));
    }
}

TEST(SpacingRules, SumsOfSpecialLayouts) {
    // "2.2. ": the connector sum of member 1 adds the connector minima of a1 + a2 + a3.
    const SpacingTable t = table_for("2.2. ", {.alpha = 70});
    // The label's irregular spacing is part of the expected text.
    EXPECT_EQ(t.sum_1.label, "a1 + a2 +a3");
    EXPECT_FLOAT_EQ(t.sum_1.connector_sum,
                    t.row("a1")->connector_min + t.row("a2")->connector_min + t.row("a3")->connector_min);
    // "5.3.a": three a-rows, no a4, and the end is a3.
    const SpacingTable u = table_for("5.3.a");
    // An empty label marks an unused row.
    EXPECT_TRUE(u.row("a4")->label.empty());
    EXPECT_EQ(u.row("a3")->bolt_text(), "7 x d");
    EXPECT_EQ(u.row("a3")->connector_text(), "D x 1.5 ");
    EXPECT_EQ(u.sum_1.label, "a1 + a2  ");
    // One bolt in type 2: edges only, no end row in member 1.
    const SpacingTable v = table_for("2.1. ");
    EXPECT_TRUE(v.row("a3")->label.empty());
    EXPECT_EQ(v.sum_1.label, "a1 + a2 ");
    EXPECT_EQ(v.sum_1.bolt_sum, v.row("a1")->bolt_min + v.row("a2")->bolt_min);
}

// The table is filled for 1.2.b first, so the empty rows prove that an unknown layout clears it.
TEST(SpacingRules, UnknownLayoutLeavesTheTableEmpty) {
    SpacingTable t = table_for("1.2.b");
    DesignState s = test::state_for("1.2.b");
    s.bolt_count = 5;
    compute_spacing_table(s, t);
    EXPECT_TRUE(t.row("a1")->label.empty());
    EXPECT_TRUE(t.sum_1.label.empty());
    s.bolt_count = 2;
    // A blank shear code gives no layout either.
    s.shear_code = "   ";
    compute_spacing_table(s, t);
    EXPECT_TRUE(t.row("a1")->label.empty());
}

TEST(SpacingRules, LayoutAltASelectsTheFirstArrangement) {
    DesignState s = test::state_for("1.3.b");
    SpacingTable t;
    s.layout_alt = LayoutAlt::a;
    compute_spacing_table(s, t);
    // Alternative a of three bolts in type 1 selects 1.3.a.
    EXPECT_EQ(t.sum_1.label, "a1+a2+a3+a4");  // "1.3.a"
    s.bolt_count = 4;  // no alternative: layout_alt is ignored
    compute_spacing_table(s, t);
    EXPECT_EQ(t.sum_1.label, "a1+a2+a3");  // "1.4. "
}

TEST(MemberDepth, EqualSumFits) {
    // Equal fits, 99.9 fits, and 100.4 fails even though it would print as 100.
    EXPECT_TRUE(sum_fits(100.0f, 100.0f));
    EXPECT_TRUE(sum_fits(99.9f, 100.0f));
    EXPECT_FALSE(sum_fits(100.4f, 100.0f));

    DesignState s = test::state_for("1.2.b", {.d = 16, .D = 62, .alpha = 30, .spacing_index = 2});
    SpacingTable t;
    compute_spacing_table(s, t);  // bolt sums 96 and 160
    s.h1 = 96;
    s.h2 = 159;
    // h1 equal to the bolt sum of 96 fits, while h2 159 is one below the bolt sum of 160.
    EXPECT_TRUE(member_1_fits(s, t, Fastener::bolt));
    EXPECT_FALSE(member_2_fits(s, t, Fastener::bolt));
    EXPECT_TRUE(member_2_fits(s, t, Fastener::connector));  // just below 155
    s.h1 = 74;
    // The connector sum of member 1, 74.4, exceeds 74.
    EXPECT_FALSE(member_1_fits(s, t, Fastener::connector));  // 74.4
}

TEST(SmallAngleNotes, ByLayoutAndLanguage) {
    struct Case {
        const char* code;
        const char* eng;
        const char* nor;
    };
    const Case cases[] = {
        {"1.2.a", " Note:  a2 is not applicable for small angles", "Note: Verdien av a2 gjelder ikke for små vinkler "},
        {"3.2.b", " Note:  a2 is not applicable for small angles", "Note: Verdien av a2 gjelder ikke for små vinkler "},
        {"2.3. ", " Note:  a2,a3 is not applicable for small angles",
         "Note: Verdien av a2,a3 gjelder ikke for små vinkler "},
        {"3.2.a", " Note:  b2 is not applicable for small angles", "Note: Verdien av b2 gjelder ikke for små vinkler "},
        {"1.3.b", " Note:  b2,b3 is not applicable for small angles",
         "Note: Verdien av b2,b3 gjelder ikke for små vinkler "},
        {"3.3.a", " Note:  b2,b3 is not applicable for small angles",
         "Note: Verdien av b2,b3 gjelder ikke for små vinkler "},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(small_angle_note(c.code, Language::eng), c.eng) << c.code;
        EXPECT_STREQ(small_angle_note(c.code, Language::nor), c.nor) << c.code;
    }
    int with_note = 0;
    for (const Layout& l : all_layouts())
        if (small_angle_note(l.code, Language::eng)) ++with_note;
    // Exactly ten layouts carry a note.
    EXPECT_EQ(with_note, 10);
    EXPECT_EQ(small_angle_note("1.4. ", Language::eng), nullptr);
    // "2.2." has four characters and matches no five-character code.
    EXPECT_EQ(small_angle_note("2.2.", Language::eng), nullptr);  // whole five-character codes only
}

}  // namespace
}  // namespace lodrex
