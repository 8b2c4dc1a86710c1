/*
 * Tests search_designs, which tries bolts, counts, arrangements, spacings and connectors around a
 * design and returns the passing suggestions, a candidate count and per-check failure tallies.
 * Each suggestion is applied to a copy with apply_suggestion and recalculated with
 * recalculate_design; it must pass and must reproduce the exact numbers the search reported. Other
 * tests pin the ranking of better_suggestion, the number of passes tried, and how impossible or
 * zero sections are tallied. The helpers start from apply_new_project_defaults and change only the
 * type, connectors or free sections.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/enum_names.h"
#include "calc/design_search.h"
#include "calc/recalculate.h"
#include "spacing/layouts.h"
#include "spacing/spacing_rules.h"
#include "model/tables.h"

namespace lodrex {
namespace {

DesignState new_project() {
    DesignState s;
    apply_new_project_defaults(s);
    return s;
}

void use_connectors(DesignState& s, int connector_index) {
    s.with_connectors = true;
    s.connector_index = static_cast<std::int16_t>(connector_index);
}

void set_type(DesignState& s, int type) {
    s.connection_type = static_cast<std::int16_t>(type);
    // Types 4 and up are set at 90°, the others at 27°.
    s.alpha = type >= 4 ? 90.0f : 27.0f;
}

void free_sections(DesignState& s, float b1, float h1, float b2, float h2) {
    // standard_dims is cleared before the four free dimensions are set.
    s.standard_dims = false;
    s.b1 = b1, s.h1 = h1, s.b2 = b2, s.h2 = h2;
}

// Designs whose present arrangement fails, each for a different reason.
struct FailingDesign {
    const char* name;
    std::function<void(DesignState&)> set_up;
};
const FailingDesign kFailingDesigns[] = {
    // The new project: two M20x8.8 at 5d carry 10 kN at a utilisation of 1.05.
    {"new project", [](DesignState&) {}},
    {"connectors, heavy load",
     [](DesignState& s) {
         use_connectors(s, 0);  // D50 with M20 is even refused
         s.load_p = 25;
     }},
    {"hanger in tension, glulam",
     [](DesignState& s) {
         set_type(s, 4);
         s.member_kind = MemberKind::glulam;
         s.load_p = -30;
         s.bolt_count_index = 0;
     }},
    {"collar beam, member 2 doubled",
     [](DesignState& s) {
         set_type(s, 3);
         s.doubled = Doubled::member_2;
         s.load_p = 25;
         s.bolt_index = 0;
     }},
    {"standing column, manual he",
     [](DesignState& s) {
         set_type(s, 5);
         free_sections(s, 90, 300, 90, 200);
         s.load_p = 20;
         s.manual_he = true;  // the suggestions use the layout's he
         s.he_manual_value = 10;
     }},
};

class FailingDesignTest : public ::testing::TestWithParam<FailingDesign> {};

// Every suggestion, applied to the design and recalculated, passes every check with exactly the
// results the search reported.
TEST_P(FailingDesignTest, EverySuggestionPassesWhenApplied) {
    DesignState current = new_project();
    GetParam().set_up(current);
    SpacingTable table;
    const RecalcOutcome outcome = recalculate_design(current, table);
    // Failing means the recalculation did not finish, or either ratio exceeds 1.
    const bool current_passes = outcome == RecalcOutcome::done && current.utilisation <= 1.0f &&
                                current.splitting_ratio <= 1.0f;
    ASSERT_FALSE(current_passes) << "the case should start from a failing design";
    const DesignState before = current;

    const SearchResult result = search_designs(current);
    ASSERT_TRUE(result.calculable);
    ASSERT_FALSE(result.passing.empty());
    EXPECT_EQ(current.bolt_index, before.bolt_index);  // the design itself is left alone
    EXPECT_EQ(current.utilisation, before.utilisation);

    for (const Suggestion& g : result.passing) {
        // Each suggestion starts from a fresh copy, so suggestions never build on one another. The
        // one table is refilled by every recalculation.
        DesignState s = current;
        apply_suggestion(s, g);
        ASSERT_EQ(recalculate_design(s, table), RecalcOutcome::done) << g.layout_code;
        EXPECT_LE(s.utilisation, 1.0f);
        EXPECT_LE(s.splitting_ratio, 1.0f);
        EXPECT_TRUE(member_1_fits(s, table, Fastener::bolt) && member_2_fits(s, table, Fastener::bolt));
        if (s.with_connectors) {
            EXPECT_TRUE(member_1_fits(s, table, Fastener::connector) && member_2_fits(s, table, Fastener::connector));
        }
        EXPECT_EQ(s.layout_code, g.layout_code);
        // Exact equality, not a tolerance: the search must reach the very numbers that a normal
        // recalculation gives.
        EXPECT_EQ(s.utilisation, g.utilisation);
        EXPECT_EQ(s.splitting_ratio, g.splitting_ratio);
        EXPECT_EQ(table.sum_1.bolt_sum, g.bolt_sum_1);
        EXPECT_EQ(table.sum_2.bolt_sum, g.bolt_sum_2);
        // Stops after the first bad suggestion, so one fault does not flood the output.
        if (testing::Test::HasFailure()) return;
    }
}

TEST_P(FailingDesignTest, ListIsInOrderAndKeepsTheFastenerSystem) {
    DesignState current = new_project();
    GetParam().set_up(current);
    const SearchResult result = search_designs(current);
    // is_sorted with better_suggestion as its comparator fails if any later suggestion ranks
    // before an earlier one.
    EXPECT_TRUE(std::is_sorted(result.passing.begin(), result.passing.end(), better_suggestion));
    for (const Suggestion& g : result.passing) {
        EXPECT_EQ(g.with_connectors, current.with_connectors);
        if (g.with_connectors) {
            EXPECT_FALSE(is_refused(g.connector_index, g.bolt_index)) << g.layout_code;
        } else {
            // Without connectors the connector does not rank, and suggestions keep the current
            // connector index.
            EXPECT_EQ(g.connector_index, current.connector_index);
        }
        const Layout* layout = find_layout(g.layout_code);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->type, current.connection_type);
        // Layouts without rows try only one spacing, and report it as index 0.
        if (!spacing_is_chosen(*layout)) {
            EXPECT_EQ(g.spacing_index, 0) << g.layout_code;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, FailingDesignTest, ::testing::ValuesIn(kFailingDesigns), [](const auto& info) {
    std::string n = info.param.name;
    // Each character that is not a letter or digit becomes '_', so "connectors, heavy load"
    // becomes "connectors__heavy_load".
    std::replace_if(
        n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
    return n;
});

// How many passes the search runs shows what it tries: every accepted bolt/connector pair, each
// arrangement, and sixteen spacings only for layouts with rows along the load.
TEST(DesignSearch, TriesEveryAcceptedCombinationOnce) {
    // Type 1: 1.1, 1.2.a, 1.3.a without rows; 1.2.b, 1.3.b, 1.4, 1.6 with rows.
    const int type_1_arrangements = 3 + 4 * kSpacingChoices;
    // Type 2 has no alternatives: 2.1 without rows, four layouts with rows.
    const int type_2_arrangements = 1 + 4 * kSpacingChoices;
    // 8 bolts × 5 connectors = 40 pairs; 4 + 4 × 2 = 12 are refused, leaving 28.
    const int accepted_pairs = 8 * 5 - 12;  // D50 refuses 4 bolts, each other connector 2

    struct Case {
        int type;
        bool connectors;
        int expected;
    } cases[] = {
        {1, false, 8 * type_1_arrangements},
        {1, true, accepted_pairs * type_1_arrangements},
        {2, false, 8 * type_2_arrangements},
        {2, true, accepted_pairs * type_2_arrangements},
    };
    for (const Case& c : cases) {
        DesignState s = new_project();
        set_type(s, c.type);
        // The count covers every accepted pair, whichever connector the design starts with.
        if (c.connectors) use_connectors(s, 1);
        const SearchResult result = search_designs(s);
        EXPECT_EQ(result.candidates, c.expected) << "type " << c.type << " connectors " << c.connectors;
    }
}

// Why one spacing is enough for layouts without a chosen spacing: nothing depends on it.
TEST(DesignSearch, SpacingChangesNothingInLayoutsWithoutRows) {
    for (const Layout& layout : all_layouts()) {
        if (spacing_is_chosen(layout)) continue;
        for (float p : {12.0f, -12.0f})
            for (bool connectors : {false, true}) {
                DesignState s = new_project();
                set_type(s, layout.type);
                s.bolt_count_index = static_cast<std::int16_t>(
                    std::find(kBoltCounts.begin(), kBoltCounts.end(), layout.bolt_count) - kBoltCounts.begin());
                s.layout_alt = layout_alt_of(layout);
                s.load_p = p;
                if (connectors) use_connectors(s, 2);
                SpacingTable first, table;
                recalculate_design(s, first);
                // The first spacing is the reference; the loop then compares every later spacing
                // against it exactly.
                const DesignState at_5d = s;
                for (int k = 1; k < kSpacingChoices; ++k) {
                    s.spacing_index = static_cast<std::int16_t>(k);
                    recalculate_design(s, table);
                    ASSERT_EQ(s.layout_code, layout.code);
                    EXPECT_EQ(s.utilisation, at_5d.utilisation) << layout.code << " " << k;
                    EXPECT_EQ(s.splitting_ratio, at_5d.splitting_ratio) << layout.code << " " << k;
                    EXPECT_EQ(table.sum_1.bolt_sum, first.sum_1.bolt_sum) << layout.code << " " << k;
                    EXPECT_EQ(table.sum_2.bolt_sum, first.sum_2.bolt_sum) << layout.code << " " << k;
                    EXPECT_EQ(table.sum_1.connector_sum, first.sum_1.connector_sum) << layout.code << " " << k;
                    EXPECT_EQ(table.sum_2.connector_sum, first.sum_2.connector_sum) << layout.code << " " << k;
                }
            }
    }
}

// Only the fields that better_suggestion ranks are set; the rest keep the Suggestion defaults.
Suggestion crafted(int count, int bolt_index, int connector_index, int spacing_index, float utilisation,
                   bool connectors = true) {
    Suggestion g;
    g.bolt_count = count;
    g.bolt_index = static_cast<std::int16_t>(bolt_index);
    g.connector_index = static_cast<std::int16_t>(connector_index);
    g.spacing_index = static_cast<std::int16_t>(spacing_index);
    g.utilisation = utilisation;
    g.with_connectors = connectors;
    return g;
}

// The bolt index alone does not rank: 5 beats 2 on diameter, yet 1 beats 5 on grade. The connector
// and spacing decide only when everything before them is equal.
TEST(DesignSearch, OrderingRule) {
    struct Case {
        const char* why;
        Suggestion better, worse;
    } cases[] = {
        {"fewer bolts beat a smaller bolt", crafted(2, 7, 4, 15, 0.99f), crafted(3, 0, 0, 0, 0.1f)},
        {"smaller diameter beats the lower grade", crafted(2, 5, 1, 0, 0.9f), crafted(2, 2, 1, 0, 0.5f)},
        {"lower grade of the same diameter", crafted(2, 1, 1, 0, 0.9f), crafted(2, 5, 1, 0, 0.5f)},
        {"smaller connector", crafted(2, 5, 1, 9, 0.9f), crafted(2, 5, 2, 0, 0.5f)},
        {"smaller spacing", crafted(2, 5, 1, 3, 0.9f), crafted(2, 5, 1, 4, 0.5f)},
        {"all equal: lower utilisation", crafted(2, 5, 1, 3, 0.5f), crafted(2, 5, 1, 3, 0.9f)},
        {"bolts alone: the connector does not rank", crafted(2, 5, 4, 3, 0.5f, false),
         crafted(2, 5, 0, 3, 0.9f, false)},
    };
    for (const Case& c : cases) {
        // Checking both directions makes sure the ordering is strict and not merely
        // non-decreasing.
        EXPECT_TRUE(better_suggestion(c.better, c.worse)) << c.why;
        EXPECT_FALSE(better_suggestion(c.worse, c.better)) << c.why;
    }
}

TEST(DesignSearch, MembersTooThinForAnyArrangement) {
    DesignState s = new_project();
    // 50 mm of member 1 holds no two edge distances of even the smallest bolt (2 x 3d = 72).
    free_sections(s, 73, 50, 73, 300);
    const SearchResult result = search_designs(s);
    ASSERT_TRUE(result.calculable);
    EXPECT_TRUE(result.passing.empty());
    EXPECT_GT(result.candidates, 0);
    // Every candidate fails that depth check, so most_failed returns it, and check_key gives its
    // text name.
    EXPECT_EQ(result.failures[static_cast<int>(DesignCheck::depth_member_1)], result.candidates);
    EXPECT_EQ(result.most_failed(), DesignCheck::depth_member_1);
    EXPECT_STREQ(check_key(*result.most_failed()), "depth_member_1");
}

// Timber thinner than the teeth of the smallest connector need (2.25 he of D50 = 13.5 mm): no
// arrangement passes, and every one fails that check. Just thick enough, only the connectors
// whose teeth fit are proposed.
TEST(DesignSearch, ConnectorsOnlyWhereTheTimberIsThickEnough) {
    DesignState s = new_project();
    use_connectors(s, 4);
    s.load_p = 1;
    // 13 mm is below the 13.5 mm that D50's teeth need, so every candidate fails the thickness
    // check.
    free_sections(s, 13, 400, 13, 400);
    const SearchResult thin = search_designs(s);
    EXPECT_TRUE(thin.passing.empty());
    EXPECT_EQ(thin.failures[static_cast<int>(DesignCheck::connector_thickness)], thin.candidates);
    EXPECT_STREQ(check_key(DesignCheck::connector_thickness), "connector_thickness");

    // 2.25 x 7.4 (D62) = 16.65 mm: D50 and D62 fit in 17 mm, D75 (2.25 x 9.125 = 20.5) does not.
    free_sections(s, 17, 400, 17, 400);
    const SearchResult some = search_designs(s);
    ASSERT_FALSE(some.passing.empty());
    // An index of 1 or less leaves only D50 and D62, the two plates that fit in 17 mm.
    for (const Suggestion& g : some.passing) EXPECT_LE(g.connector_index, 1) << g.layout_code;
}

TEST(DesignSearch, SplittingWithoutValueFails) {
    DesignState s = new_project();
    // The bottom chord is shallower than the edge distance it needs: he is negative, no ratio.
    free_sections(s, 73, 300, 73, 30);
    const SearchResult result = search_designs(s);
    EXPECT_TRUE(result.passing.empty());
    // A negative he gives no splitting ratio, and every candidate is tallied as failing that
    // check.
    EXPECT_EQ(result.failures[static_cast<int>(DesignCheck::splitting)], result.candidates);
}

TEST(DesignSearch, ZeroSectionIsNotSearched) {
    DesignState s = new_project();
    // A zero height stops the search before any pass: it is not calculable, has no candidates and
    // has no most-failed check.
    free_sections(s, 73, 0, 73, 300);
    const SearchResult result = search_designs(s);
    EXPECT_FALSE(result.calculable);
    EXPECT_EQ(result.candidates, 0);
    EXPECT_TRUE(result.passing.empty());
    EXPECT_FALSE(result.most_failed().has_value());
}

}  // namespace
}  // namespace lodrex
