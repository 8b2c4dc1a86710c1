/*
 * Unit tests for the layout and resistance steps, each given a hand-built DesignState and checked
 * on the fields it writes. choose_layout turns connection type, bolt count and alternative into a
 * layout code. row_data reads that code with a spacing table to set the rows, the fasteners per
 * row and the spacing behind the effective numbers. effective_numbers turns these into effective
 * counts, which design_capacities scales into design capacities and utilisation_ratio sets against
 * the load. Every test builds its own state, so no test depends on another.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/enum_names.h"
#include "calc/layout_selection.h"
#include "calc/resistance.h"

namespace lodrex {
namespace {

// The cases show the letter of the alternative kept only for some type and count pairs; elsewhere
// the fifth character is a space, so type 1 with one bolt gives "1.1. " whether the alternative is
// a or b.
TEST(ChooseLayout, CodeFromTypeCountAndAlternative) {
    struct Case {
        int type, count;
        LayoutAlt alt;
        const char* code;
    };
    const Case cases[] = {
        {1, 2, LayoutAlt::b, "1.2.b"}, {1, 2, LayoutAlt::a, "1.2.a"}, {1, 1, LayoutAlt::b, "1.1. "},
        {1, 4, LayoutAlt::a, "1.4. "}, {1, 6, LayoutAlt::b, "1.6. "}, {2, 3, LayoutAlt::a, "2.3. "},
        {2, 2, LayoutAlt::b, "2.2. "}, {3, 3, LayoutAlt::b, "3.3.b"}, {4, 6, LayoutAlt::a, "4.6.a"},
        {4, 6, LayoutAlt::b, "4.6.b"}, {5, 4, LayoutAlt::b, "5.4. "}, {5, 2, LayoutAlt::a, "5.2.a"},
    };
    for (const auto& c : cases) {
        DesignState s;
        s.connection_type = static_cast<std::int16_t>(c.type);
        s.bolt_count = static_cast<std::int16_t>(c.count);
        s.layout_alt = c.alt;
        choose_layout(s);
        // All cases share one loop, so the message names the failing case.
        EXPECT_EQ(s.layout_code, c.code) << c.type << " " << c.count << " " << name(c.alt);
    }
    // A count with no layout for its type leaves the previous code in place instead of clearing
    // it.
    DesignState s;
    s.layout_code = "1.2.b";
    s.connection_type = 1;
    s.bolt_count = 5;  // no such count: the code stays
    choose_layout(s);
    EXPECT_EQ(s.layout_code, "1.2.b");
}

// A spacing table whose every row holds a value that names it: a_n = 100 + n, b_n = 200 + n.
SpacingTable numbered_table() {
    // Index i holds 101 + i, so row a_n reads 100 + n for n from 1 to 12, and an expected spacing
    // of 203 means row b3 was chosen.
    SpacingTable t;
    for (int i = 0; i < 12; ++i) {
        t.a[i].bolt_min = 101.0f + i;
        t.b[i].bolt_min = 201.0f + i;
    }
    return t;
}

// Expected spacings are row names read through the numbered table: "1.4. " expects 104, which is
// row a4, and "2.2. " expects 203, which is row b3.
TEST(RowData, RowsAndTheChosenSpacingRowOfTheLayout) {
    struct Case {
        const char* code;
        bool applies;
        int rows, per_row;
        float spacing;
    };
    const Case cases[] = {
        {"1.2.b", true, 1, 2, 103},
        {"1.3.b", true, 1, 3, 103},
        {"1.4. ", true, 2, 2, 104},
        {"1.6. ", true, 3, 2, 105},
        {"2.2. ", true, 1, 2, 203},
        {"2.6. ", true, 2, 3, 204},
        {"3.2.b", true, 1, 2, 203},
        {"3.4. ", true, 2, 2, 204},
        {"4.2.b", true, 1, 2, 102},
        {"4.6.a", true, 3, 2, 102},
        {"4.6.b", true, 2, 3, 102},
        {"5.3.b", true, 1, 3, 102},
        {"5.6.a", true, 3, 2, 102},
        // One row at an angle to the load: its spacing is the minimum along the grain.
        {"1.2.a", true, 1, 2, 203},
        {"1.3.a", true, 1, 3, 203},
        {"3.2.a", true, 1, 2, 103},
        {"3.3.a", true, 1, 3, 103},
        // No rows: the row fields keep what they held (7, 8, 9).
        {"1.1. ", false, 7, 8, 9},
        {"2.1. ", false, 7, 8, 9},
        {"4.3.a", false, 7, 8, 9},
    };
    const SpacingTable table = numbered_table();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        DesignState s;
        s.layout_code = c.code;
        // Seeding 7, 8 and 9 and setting nef_applies lets the cases without rows show that these
        // three fields stay untouched while nef_applies is cleared.
        s.rows = 7;
        s.fasteners_per_row = 8;
        s.nef_spacing = 9;
        s.nef_applies = true;
        row_data(s, table);
        EXPECT_EQ(s.nef_applies, c.applies);
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_EQ(s.fasteners_per_row, c.per_row);
        EXPECT_EQ(s.nef_spacing, c.spacing);
    }
}

// Spacing is given in bolt diameters: an argument of 5 gives 5 × 20 = 100 mm.
DesignState two_m20_in_a_row(float spacing_in_d) {
    DesignState s;
    s.bolt_diameter = 20;
    s.rows = 1;
    s.fasteners_per_row = 2;
    s.nef_spacing = spacing_in_d * 20;
    return s;
}

// The effective number of a two-bolt row rises with spacing and is capped at the count of 2 from
// 18d on; with a single row nef_bolts equals the row value.
TEST(EffectiveNumbers, BoltRowGrowsWithSpacingUpToTheCount) {
    const std::pair<float, double> cases[] = {{5, 1.4695}, {13, 1.8661}, {17, 1.9955}, {18, 2.0}, {20, 2.0}};
    for (auto [k, nef] : cases) {
        DesignState s = two_m20_in_a_row(k);
        effective_numbers(s);
        EXPECT_NEAR(s.nef_bolt_row, nef, 1e-4) << k << "d";
        EXPECT_EQ(s.nef_bolts, s.nef_bolt_row);
    }
}

// At 5d a row of two connectors counts fully as 2 and a row of three as 2.85; two rows double the
// row value, 2 × 2.85 = 5.7, and the same holds for the bolts.
TEST(EffectiveNumbers, ConnectorRowAndRowsMultiply) {
    DesignState s = two_m20_in_a_row(5);
    effective_numbers(s);
    EXPECT_FLOAT_EQ(s.nef_connector_row, 2.0f);
    s.fasteners_per_row = 3;
    s.rows = 2;
    effective_numbers(s);
    EXPECT_FLOAT_EQ(s.nef_connector_row, 2.85f);
    EXPECT_FLOAT_EQ(s.nef_connectors, 5.7f);
    EXPECT_FLOAT_EQ(s.nef_bolts, 2 * s.nef_bolt_row);
}

// A row at the angle alpha to the load: straight line from the row value along the grain (0
// degrees) to the full count (90 degrees); alpha beyond 90 folds back, and only the four layouts
// with such a row interpolate.
TEST(EffectiveNumbers, RowAtAnAngleInterpolatesToTheCount) {
    const double nef0 = 1.4695;  // two M20 at 5d along the grain
    const struct {
        const char* code;
        float alpha;
        double bolt_row, connector_row;
    } cases[] = {
        {"1.2.a", 0, nef0, 2},   {"1.2.a", 45, (nef0 + 2) / 2, 2},
        {"3.2.a", 90, 2, 2},     {"3.2.a", 135, (nef0 + 2) / 2, 2},
        {"1.2.a", 180, nef0, 2}, {"1.2.a", 200, nef0, 2},
        {"1.2.b", 45, nef0, 2},  {"2.2. ", 60, nef0, 2},
    };
    // At 45 degrees the value is half way, (1.4695 + 2) / 2; 135 folds to 45; 180 and 200 fall
    // back to the value along the grain; "1.2.b" and "2.2. " have no angled row and keep nef0
    // whatever the angle.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.alpha));
        DesignState s = two_m20_in_a_row(5);
        s.layout_code = c.code;
        s.alpha = c.alpha;
        s.nef_applies = true;
        effective_numbers(s);
        EXPECT_NEAR(s.nef_bolt_row, c.bolt_row, 1e-4);
        EXPECT_NEAR(s.nef_connector_row, c.connector_row, 1e-6);
        EXPECT_EQ(s.nef_bolts, s.nef_bolt_row);
    }
    // Three connectors: 2.85 along the grain, 3 across it.
    DesignState s = two_m20_in_a_row(5);
    s.fasteners_per_row = 3;
    s.layout_code = "3.3.a";
    s.alpha = 30;
    s.nef_applies = true;
    effective_numbers(s);
    // 30 degrees is a third of the way to 90, so 2.85 + (3 - 2.85) / 3 = 2.9.
    EXPECT_NEAR(s.nef_connector_row, 2.85 + 0.15 / 3, 1e-5);
}

// fv_rk 10 kN, one connector 5 kN, kmod 0.8, gamma_m 1.25: each counted fastener gives
// 6.4 kN of bolt and 3.2 kN of connector capacity per shear plane.
DesignState capacity_case() {
    // 10 × 0.8 / 1.25 = 6.4 per bolt and 5 × 0.8 / 1.25 = 3.2 per connector; the full count of 4
    // and the effective numbers 3 and 3.5 differ, so each case shows which of them was used.
    DesignState s;
    s.kmod = 0.8f;
    s.gamma_m = 1.25f;
    s.fv_rk = 10000;
    s.connector_rk = 5;
    s.bolt_count = 4;
    s.nef_bolts = 3;
    s.nef_connectors = 3.5f;
    s.with_connectors = true;
    s.load_p = 20;
    return s;
}

TEST(DesignCapacities, CountsAndShearPlanes) {
    struct Case {
        const char* what;
        bool nef_applies, double_1, double_2;
        double rd_bolts, rd_connectors;
    };
    // Without rows the full count of 4 is used; doubling member 1 doubles the effective numbers (3
    // to 6, 3.5 to 7), and doubling member 2 doubles the full count (4 to 8).
    const Case cases[] = {
        {"full count without rows", false, false, false, 4 * 6.4, 4 * 3.2},
        {"effective numbers with rows", true, false, false, 3 * 6.4, 3.5 * 3.2},
        {"member 1 doubled", true, true, false, 6 * 6.4, 7 * 3.2},
        {"member 2 doubled", false, false, true, 8 * 6.4, 8 * 3.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesignState s = capacity_case();
        s.nef_applies = c.nef_applies;
        s.doubled = c.double_1 ? Doubled::member_1 : c.double_2 ? Doubled::member_2 : Doubled::none;
        design_capacities(s);
        EXPECT_NEAR(s.rd_bolts, c.rd_bolts, 1e-4);
        EXPECT_NEAR(s.rd_connectors, c.rd_connectors, 1e-4);
    }
}

// Without connectors the connector capacity is not written, so the seeded 99 survives.
TEST(DesignCapacities, ConnectorCapacityKeptWithoutConnectors) {
    DesignState s = capacity_case();
    s.with_connectors = false;
    s.rd_connectors = 99;
    design_capacities(s);
    EXPECT_EQ(s.rd_connectors, 99);
}

// With rd 16 + 4 = 20 and |P| = 20 the utilisation is 1.0; without connectors it is 20 / 16 =
// 1.25, and the sign of P changes neither.
TEST(Utilisation, SameForTensionAndCompressionAndAddsConnectors) {
    DesignState s = capacity_case();
    s.rd_bolts = 16;
    s.rd_connectors = 4;
    for (float p : {20.0f, -20.0f}) {
        s.load_p = p;
        s.with_connectors = true;
        utilisation_ratio(s);
        EXPECT_FLOAT_EQ(s.utilisation, 1.0f) << p;
        s.with_connectors = false;
        utilisation_ratio(s);
        EXPECT_FLOAT_EQ(s.utilisation, 1.25f) << p;
    }
}

}  // namespace
}  // namespace lodrex
