/*
 * Checks the bolt-spacing catalogue and the tables built from it. Layouts and rule sets are looked
 * up by whole code or by type, count and alternative, and a SpacingTable is filled through
 * table_for from the fixture's Inputs. One worked M16 table is compared row by row with
 * hand-computed values. Every layout is then run in both load directions and checked against its
 * own rule set: which rows are filled, what each sum adds, how projected rows follow their source
 * rows and which row holds the chosen spacing. The rule sets are also compared with a letter
 * pattern written out per layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "spacing/spacing_rule_sets.h"
#include "spacing_fixture.h"

namespace lodrex {
namespace {

using test::Inputs;
using test::table_for;

// ---- look-ups by code and by name ------------------------------------------------------------

// The catalogue is read by place; every layout is found by its whole code and by its type, count
// and alternative, and any other text finds nothing.
TEST(Layouts, FoundByWholeCodeOrByTypeCountAndAlternative) {
    // Each layout must round-trip to the catalogue entry itself, since pointers are compared, and
    // the rule set found by its code must be the one the layout itself points to.
    for (const Layout& l : all_layouts()) {
        EXPECT_EQ(find_layout(l.code), &l) << l.code;
        EXPECT_EQ(find_layout(l.type, l.bolt_count, layout_alt_of(l)), &l) << l.code;
        EXPECT_EQ(find_rule_set(l.code), rule_set_of(l)) << l.code;
    }
    // Codes match only as whole text, and a layout with no alternative ends in a space, as in
    // "1.4. ". Dropping, doubling or moving that space, upper case, a comma for the dot, a count
    // the type lacks, or a letter on a count without alternatives all find nothing. "1.2. " fails
    // because count 2 of type 1 exists only as a and b.
    for (const char* code : {"", "1.4.", "1.4.  ", " 1.4. ", "1.4.a", "1.2. ", "1.2.c", "1,2.a", "1.2,a", "1.5. ",
                             "0.1. ", "6.1. ", "4.6.A"})
        EXPECT_EQ(find_layout(code), nullptr) << '"' << code << '"';
    // The numeric look-up rejects the same gaps: type 1 has no five-bolt layout, and types 0 and 6
    // are outside the catalogue.
    EXPECT_EQ(find_layout(1, 5, LayoutAlt::a), nullptr);
    EXPECT_EQ(find_layout(6, 1, LayoutAlt::a), nullptr);
    EXPECT_EQ(find_layout(0, 2, LayoutAlt::b), nullptr);
    // The alternative counts only where the count offers one.
    EXPECT_STREQ(find_layout(4, 6, LayoutAlt::a)->code, "4.6.a");
    // Asking for alternative b on count 4 of type 1 still returns the single layout rather than
    // null.
    EXPECT_STREQ(find_layout(1, 4, LayoutAlt::b)->code, "1.4. ");
}

// Row names are the member letter plus a one-based number, so b12 lies at b[11]. row() and
// row_index() must invert row_name() at every place. Anything else returns null: no number, zero,
// upper case, trailing text or too many digits. at() also returns null for kNoRow and for one past
// the last place.
TEST(SpacingTable, RowsByNameAndByPlace) {
    SpacingTable t;
    for (RowIndex i = 0; i < 2 * kRowsPerMember; ++i) {
        EXPECT_EQ(t.row(row_name(i)), t.at(i));
        EXPECT_EQ(row_index(row_name(i)), i);
    }
    EXPECT_EQ(t.row("a1"), &t.a[0]);
    EXPECT_EQ(t.row("b12"), &t.b[11]);
    for (const char* name : {"", "a", "a0", "a13", "c1", "a1 ", "A1", "b01x", "a123"})
        EXPECT_EQ(t.row(name), nullptr) << name;
    EXPECT_EQ(t.at(kNoRow), nullptr);
    EXPECT_EQ(t.at(2 * kRowsPerMember), nullptr);
}

// ---- the worked table: M16, D62, alpha 30, 7d, "1.2.b", compression ---------------------------

TEST(SpacingTable, WorkedExampleRowByRow) {
    // M16 bolts (d 16), connector D 62, alpha 30 degrees and a positive load, which the later test
    // treats as compression, with spacing index 2.
    const SpacingTable t = table_for("1.2.b", {.d = 16, .D = 62, .alpha = 30, .load = 10, .spacing_index = 2});
    struct Expected {
        const char* row;
        float bolt;
        const char* bolt_text;
        float connector;
        const char* connector_text;
    };
    // The bolt column is a multiple of d: 3 x 16 = 48, 4 x 16 = 64, 7 x 16 = 112. The connector
    // column is a multiple of D: 0.6 x 62 = 37.2, 1.2 x 62 = 74.4, 2 x 62 = 124. b3 is 62 x (0.6 +
    // 0.2 x sin 30) = 62 x 0.7 = 43.4, and a3 uses 7 x d in both columns.
    const Expected rows[] = {
        {"a1", 48, "3 x d", 37.2f, "D x 0.6"},
        {"a2", 48, "3 x d", 37.2f, "D x 0.6"},
        {"a3", 112, "7 x d", 112, "7 x d"},
        {"a4", 64, "4 x d", 74.4f, "D x 1.2"},
        {"b1", 48, "3 x d", 37.2f, "D x 0.6"},
        {"b2", 64, "4 x d", 74.4f, "D x 1.2"},
        {"b3", 48, "3 x d", 43.4f, "Dx(0.6+0.2xSin alpha)"},
        {"b4", 112, "7 x d", 124, "D x 2"},
    };
    for (const auto& e : rows) {
        SCOPED_TRACE(e.row);
        const SpacingRow* r = t.row(e.row);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->label, e.row);
        EXPECT_FLOAT_EQ(r->bolt_min, e.bolt);
        EXPECT_EQ(r->bolt_text(), e.bolt_text);
        // Connector values pass through float arithmetic with fractional factors, so they are
        // compared within 0.01 rather than exactly.
        EXPECT_NEAR(r->connector_min, e.connector, 0.01);
        EXPECT_EQ(r->connector_text(), e.connector_text);
    }
    // Rows outside the rule set keep their defaults: an empty label and a zero bolt minimum.
    for (const char* unused : {"a5", "a6", "a12", "b5", "b6", "b12"}) {
        EXPECT_TRUE(t.row(unused)->label.empty()) << unused;
        EXPECT_EQ(t.row(unused)->bolt_min, 0.0f) << unused;
    }
    // sum_1 adds a1 and a2, giving 48 + 48 = 96 and 37.2 + 37.2 = 74.4. Labels are compared
    // character for character, so their odd spacing is part of the contract.
    EXPECT_EQ(t.sum_1.label, "a1+a2");
    EXPECT_FLOAT_EQ(t.sum_1.bolt_sum, 96);
    EXPECT_NEAR(t.sum_1.connector_sum, 74.4, 0.001);
    EXPECT_EQ(t.sum_2.label, "b1 + b2 +b3");
    // sum_2 adds b1, b2 and b3: 48 + 64 + 48 = 160 for the bolts.
    EXPECT_FLOAT_EQ(t.sum_2.bolt_sum, 160);
    // 37.2 + 74.4 + 43.4 lands just below 155 before it is shown.
    EXPECT_LT(t.sum_2.connector_sum, 155.0f);
    EXPECT_GT(t.sum_2.connector_sum, 154.99f);
}

// ---- every layout, both directions -------------------------------------------------------------

// The arrangement of each layout by distance kind: E edge, N end, L along the grain (or the
// vertical spacings of types 4 and 5), X across the grain; a-group then b-group.
struct Arrangement {
    // The layout code exactly as find_rule_set takes it, including the trailing space where there
    // is no alternative.
    const char* code;
    // One letter per rule row from a1 upward; member_2 does the same for the b rows, so each
    // string's length is that member's row count.
    const char* member_1;
    const char* member_2;
};
// Thirty-five entries, matching the number of rule sets asserted below.
constexpr Arrangement kArrangements[] = {
    {"1.1. ", "EEN", "EEN"},       {"1.2.a", "EXEN", "EELN"},   {"1.2.b", "EELN", "EXEN"},
    {"1.3.a", "EXXEN", "EELLN"},   {"1.3.b", "EELLN", "EXXEN"}, {"1.4. ", "EXELN", "EXELN"},
    {"1.6. ", "EXXELN", "EXELLN"}, {"2.1. ", "EE", "EEN"},      {"2.2. ", "EXE", "EELN"},
    {"2.3. ", "EXXE", "EELLN"},    {"2.4. ", "EXEL", "EXELN"},  {"2.6. ", "EXXEL", "EXELLN"},
    {"3.1. ", "EE", "EEN"},        {"3.2.a", "EEL", "EXEN"},    {"3.2.b", "EXE", "EELN"},
    {"3.3.a", "EELL", "EXXEN"},    {"3.3.b", "EXXE", "EELLN"},  {"3.4. ", "EXEL", "EXELN"},
    {"3.6. ", "EXXEL", "EXELLN"},  {"4.1. ", "EEN", "EEN"},     {"4.2.a", "EEN", "EXEN"},
    {"4.2.b", "ELEN", "EEN"},      {"4.3.a", "EEN", "EXXEN"},   {"4.3.b", "ELLEN", "EEN"},
    {"4.4. ", "ELEN", "EXEN"},     {"4.6.a", "ELEN", "EXXEN"},  {"4.6.b", "ELLEN", "EXEN"},
    {"5.1. ", "EEN", "EEN"},       {"5.2.a", "EEN", "EXEN"},    {"5.2.b", "ELEN", "EEN"},
    {"5.3.a", "EEN", "EXXEN"},     {"5.3.b", "ELLEN", "EEN"},   {"5.4. ", "ELEN", "EXEN"},
    {"5.6.a", "ELEN", "EXXEN"},    {"5.6.b", "ELLEN", "EXEN"},
};

// Collapses each RuleKind to its arrangement letter. none gives '?', which no arrangement
// contains, so a row left as none fails the comparison.
char letter(RuleKind k) {
    switch (k) {
        case RuleKind::edge_unloaded:
        case RuleKind::edge_loaded:
        case RuleKind::beam_edge_loaded: return 'E';
        case RuleKind::end_unloaded:
        case RuleKind::end_loaded:
        case RuleKind::end_angled_0:
        case RuleKind::end_angled_alpha:
        case RuleKind::beam_end: return 'N';
        case RuleKind::spacing_chosen:
        case RuleKind::spacing_along_grain: return 'L';
        case RuleKind::spacing_projected:
        case RuleKind::spacing_across: return 'X';
        case RuleKind::none: break;
    }
    return '?';
}

// Builds one member's letter pattern for one load direction, stopping at the first row without a
// name. Along the way it checks that names run a1, a2 and so on (or b1 onward) with no gap or
// misnumbering.
std::string letters(const std::array<RuleRow, 6>& group, bool compression, char prefix) {
    std::string out;
    for (std::size_t i = 0; i < group.size() && group[i].name != nullptr; ++i) {
        EXPECT_EQ(group[i].name, std::string(1, prefix) + std::to_string(i + 1));
        out += letter(compression ? group[i].compression : group[i].tension);
    }
    return out;
}

TEST(RuleSets, MatchTheLayoutArrangements) {
    std::set<std::string> codes;
    for (const auto& a : kArrangements) {
        SCOPED_TRACE(a.code);
        const RuleSet* set = find_rule_set(a.code);
        ASSERT_NE(set, nullptr);
        // Both directions are compared with the same pattern, so a row's tension kind and
        // compression kind must fall under the same letter.
        for (bool c : {true, false}) {
            EXPECT_EQ(letters(set->member_1, c, 'a'), a.member_1);
            EXPECT_EQ(letters(set->member_2, c, 'b'), a.member_2);
        }
        // A projection always takes the along-grain spacing of the other member.
        for (const auto* group : {&set->member_1, &set->member_2})
            for (const RuleRow& r : *group) {
                // Only the compression kind is tested for projection. Its source must name a row
                // of the other member whose compression kind is along the grain, and both
                // projection texts must be set.
                if (r.name == nullptr || r.compression != RuleKind::spacing_projected) continue;
                ASSERT_NE(r.source, nullptr) << r.name;
                EXPECT_NE(r.source[0], r.name[0]) << r.name;
                const auto& other = r.name[0] == 'a' ? set->member_2 : set->member_1;
                const auto src = std::find_if(other.begin(), other.end(), [&](const RuleRow& o) {
                    return o.name != nullptr && std::string_view(o.name) == r.source;
                });
                ASSERT_NE(src, other.end()) << r.name;
                EXPECT_EQ(letter(src->compression), 'L') << r.name;
                EXPECT_TRUE(r.bolt_projection && r.connector_projection) << r.name;
            }
        codes.insert(a.code);
    }
    EXPECT_EQ(codes.size(), all_layouts().size());
    // One set per layout.
    EXPECT_EQ(all_rule_sets().size(), 35u);
    // Type 1 with two bolts exists only as 1.2.a and 1.2.b, so the bare code has no rule set.
    EXPECT_EQ(find_rule_set("1.2. "), nullptr);
}

TEST(SpacingTable, EveryLayoutBothDirectionsHoldsItsStructure) {
    // These inputs give round bounds: 4 x d = 80, 1.2 x D = 90, and the chosen spacing (5 + 3) x
    // 20 = 160.
    const Inputs in{.d = 20, .D = 75, .alpha = 40, .load = 10, .spacing_index = 3};
    // Converts degrees to radians by dividing by 57.297; sin 40 comes to about 0.643.
    const double sin_a = std::sin(40 / 57.297);
    for (const Layout& layout : all_layouts()) {
        // Positive load runs as compression and negative as tension, as the trace text labels
        // them.
        for (float load : {10.0f, -10.0f}) {
            SCOPED_TRACE(std::string(layout.code) + (load > 0 ? " compression" : " tension"));
            Inputs li = in;
            li.load = load;
            const SpacingTable t = table_for(layout.code, li);
            // Dereferenced unchecked, relying on the previous test's demand that every layout has
            // a set.
            const RuleSet& set = *find_rule_set(layout.code);

            // Every row of the rule set is filled, and only those.
            std::set<std::string> filled;
            for (const auto* rows : {&t.a, &t.b})
                for (const SpacingRow& r : *rows)
                    if (!r.label.empty()) {
                        filled.insert(std::string(r.label));
                        EXPECT_GT(r.bolt_min, 0) << r.label;
                        EXPECT_GT(r.connector_min, 0) << r.label;
                        EXPECT_FALSE(r.bolt_text().empty()) << r.label;
                        EXPECT_FALSE(r.connector_text().empty()) << r.label;
                    }
            std::set<std::string> expected;
            for (const auto* group : {&set.member_1, &set.member_2})
                for (const RuleRow& r : *group)
                    if (r.name) expected.insert(r.name);
            // Comparing whole sets catches both a rule row left unfilled and a table row filled
            // without a rule.
            EXPECT_EQ(filled, expected);

            // Sums add exactly the rows their labels name; those rows exist.
            for (const SpacingSum* sum : {&t.sum_1, &t.sum_2}) {
                // rows_named_in parses the sum's label. Each sum must name at least two filled
                // rows of its own member (a for sum_1, b for sum_2), and its totals must equal
                // those rows re-added within 0.001.
                const auto names = rows_named_in(sum->label);
                ASSERT_GE(names.size(), 2u) << sum->label;
                double bolts = 0, connectors = 0;
                for (const auto& n : names) {
                    ASSERT_TRUE(filled.count(n)) << sum->label << " names " << n;
                    EXPECT_EQ(n[0], sum == &t.sum_1 ? 'a' : 'b');
                    bolts += t.row(n)->bolt_min;
                    connectors += t.row(n)->connector_min;
                }
                EXPECT_NEAR(sum->bolt_sum, bolts, 1e-3) << sum->label;
                EXPECT_NEAR(sum->connector_sum, connectors, 1e-3) << sum->label;
            }

            // A projected row follows its source row.
            for (const auto* group : {&set.member_1, &set.member_2})
                for (const RuleRow& r : *group) {
                    if (!r.name || r.compression != RuleKind::spacing_projected) continue;
                    const SpacingRow& row = *t.row(r.name);
                    const SpacingRow& src = *t.row(r.source);
                    // The projection is the source value times sin alpha, floored at 4 x d for
                    // bolts and 1.2 x D for connectors. A 160 source gives 160 x 0.643 = 102.9,
                    // above 80, so the row keeps the product. A source under about 124.4 falls
                    // back to 80.
                    EXPECT_NEAR(row.bolt_min, std::max(src.bolt_min * sin_a, 4.0 * li.d), 1e-3) << r.name;
                    EXPECT_NEAR(row.connector_min, std::max(src.connector_min * sin_a, 1.2 * li.D), 1e-3) << r.name;
                    EXPECT_EQ(row.bolt_text(),
                              src.bolt_min * sin_a > 4.0 * li.d ? r.bolt_projection : set.texts.projected_fallback);
                    EXPECT_EQ(row.connector_text(),
                              src.connector_min * sin_a > 1.2 * li.D ? r.connector_projection : "D x 1.2");
                }

            // The chosen-spacing row of the layout holds (5 + index) x d; a row at an angle to the
            // load holds the minimum along the grain.
            if (layout.rows > 0 && row_at_angle(layout.code)) {
                // At an angle, the layout has one row carrying every bolt, and its chosen-spacing
                // row shows the cos alpha formula instead of a fixed multiple.
                const SpacingRow* nef = t.row(layout.nef_row);
                ASSERT_NE(nef, nullptr);
                EXPECT_EQ(nef->bolt_text(), "(4+Cos alpha) x d");
                EXPECT_EQ(layout.rows, 1);
                EXPECT_EQ(layout.per_row, layout.bolt_count);
            } else if (layout.rows > 0) {
                const SpacingRow* nef = t.row(layout.nef_row);
                ASSERT_NE(nef, nullptr);
                EXPECT_EQ(nef->label, layout.nef_row);
                // Spacing index 3 gives (5 + 3) x 20 = 160. Layouts with zero rows are checked by
                // neither branch.
                EXPECT_FLOAT_EQ(nef->bolt_min, 8 * li.d);
                EXPECT_EQ(nef->bolt_text(), "8 x d");
                EXPECT_EQ(layout.rows * layout.per_row, layout.bolt_count);
            }
            // The rows the splitting check subtracts exist in the table.
            EXPECT_TRUE(filled.count(layout.he_row_compression)) << layout.he_row_compression;
            EXPECT_TRUE(filled.count(layout.he_row_tension)) << layout.he_row_tension;
        }
    }
}

}  // namespace
}  // namespace lodrex
