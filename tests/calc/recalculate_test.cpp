/*
 * Tests the whole recalculation pass, starting from a state with the new-project defaults and the
 * loading flag set, then calling recalculate_design with a default SpacingTable. Tests check the
 * outcome code, the fields the pass fills, and where the pass stops: a refused connector and bolt
 * pair stops before the bolt is looked up, and an exactly zero dimension stops after the bolt but
 * before the sections. Several tests run the pass repeatedly on one state to show which values
 * carry over between passes, such as a hand-entered he or the connector results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "tests/enum_names.h"
#include "calc/layout_selection.h"
#include "calc/recalculate.h"
#include "model/tables.h"

namespace lodrex {
namespace {

class Pass : public ::testing::Test {
  protected:
    // Setting loading lets each test check that a pass clears it, even a pass that stops early.
    Pass() {
        apply_new_project_defaults(s);
        s.loading = true;
    }
    RecalcOutcome run() { return recalculate_design(s, table); }

    DesignState s;
    SpacingTable table;
};

TEST_F(Pass, NewProjectDefaults) {
    // The default joint: one row of two M20 in type 1, so he = 223 - 3 × 20 = 163, and a load of
    // 10 kN over rd_bolts 9.5027 gives the utilisation 1.0523.
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_FALSE(s.loading);
    // The text is padded with spaces to 20 characters.
    EXPECT_EQ(s.load_duration_text, "Permanent           ");
    EXPECT_FLOAT_EQ(s.kmod, 0.6f);
    EXPECT_EQ(s.bolt_count, 2);
    EXPECT_EQ(s.washer_diameter, 60);
    EXPECT_FLOAT_EQ(s.washer_thickness, 6);
    EXPECT_EQ(s.density, 320);
    EXPECT_FLOAT_EQ(s.fc90k, 2.2f);
    EXPECT_EQ(s.b1, 73);
    EXPECT_EQ(s.h1, 198);
    EXPECT_EQ(s.b2, 61);
    EXPECT_EQ(s.h2, 223);
    EXPECT_EQ(s.shear_code, "1.1");
    EXPECT_TRUE(s.alternatives_available);
    EXPECT_EQ(s.layout_code, "1.2.b");
    EXPECT_NEAR(s.fv_rk, 14010.54, 1.5);
    // One row of two bolts at the chosen 5d.
    EXPECT_TRUE(s.nef_applies);
    EXPECT_EQ(s.nef_spacing, 100);
    EXPECT_NEAR(s.nef_bolts, 1.4695, 1e-4);
    // he = h2 - 3d.
    EXPECT_EQ(s.he, 163);
    EXPECT_NEAR(s.splitting_ratio, 0.4356, 1e-4);
    EXPECT_NEAR(s.rd_bolts, 9.5027, 1e-3);
    EXPECT_NEAR(s.utilisation, 1.0523, 1e-4);
    EXPECT_FALSE(s.input_blocked);
}

// The text follows both the language and the load duration class of the current pass.
TEST_F(Pass, LoadDurationTextInEitherLanguage) {
    s.language = Language::eng;
    s.load_duration_class = 5;
    run();
    EXPECT_EQ(s.load_duration_text, "Instantaneous action");
    s.language = Language::nor;
    s.load_duration_class = 2;
    run();
    EXPECT_EQ(s.load_duration_text, "Langtidslast        ");
}

// Connector index 0 with the default bolt is refused; connector_diameter is already set, but the
// unchanged fv_rk and the blank shear code show that the bolt and resistance steps never ran.
TEST_F(Pass, RefusedConnectorStopsBeforeTheBoltIsLookedUp) {
    s.with_connectors = true;
    s.connector_index = 0;  // D50 with M20
    s.fv_rk = 123;
    ASSERT_EQ(run(), RecalcOutcome::refused_combination);
    EXPECT_TRUE(s.input_blocked);
    EXPECT_FALSE(s.loading);
    EXPECT_EQ(s.connector_diameter, 48);  // D50 spaces as 48
    EXPECT_EQ(s.bolt_diameter, 0);
    EXPECT_EQ(s.fv_rk, 123);
    EXPECT_EQ(s.shear_code, "   ");

    // A smaller bolt makes the same connector acceptable, and the next pass clears input_blocked.
    s.bolt_index = 5;  // M16 is accepted
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_FALSE(s.input_blocked);
}

// Zero stops the pass without a message: the bolt is already looked up, but the shear code stays
// blank and fv_rk stays 0.
TEST_F(Pass, ExactlyZeroDimensionStopsSilently) {
    s.standard_dims = false;
    s.b1 = 73, s.h1 = 198, s.b2 = 0, s.h2 = 223;
    ASSERT_EQ(run(), RecalcOutcome::zero_dimension);
    EXPECT_FALSE(s.loading);
    EXPECT_EQ(s.bolt_diameter, 20);  // looked up before the sections
    EXPECT_EQ(s.shear_code, "   ");
    EXPECT_EQ(s.fv_rk, 0);
}

// Switching to glulam replaces both sections and the strength values, so density and fc90k are no
// longer the sawn-timber 320 and 2.2.
TEST_F(Pass, GlulamSectionsAndClass) {
    s.member_kind = MemberKind::glulam;
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_EQ(s.b1, 115);
    EXPECT_EQ(s.h1, 450);
    EXPECT_EQ(s.b2, 115);
    EXPECT_EQ(s.h2, 225);
    EXPECT_EQ(s.density, 430);  // GL36C
    EXPECT_FLOAT_EQ(s.fc90k, 3.3f);
}

// Utilisation is the default load of 10 kN over the sum of bolt and connector capacities.
TEST_F(Pass, ConnectorsAddTheirCapacity) {
    s.with_connectors = true;
    s.bolt_index = 5;  // M16 with D62
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_GT(s.connector_rk, 0);
    EXPECT_EQ(s.connector_height, 16);
    EXPECT_GT(s.rd_connectors, 0);
    EXPECT_NEAR(s.utilisation, 10 / (s.rd_bolts + s.rd_connectors), 1e-6);

    // Back to bolts only: the connector values are not recomputed.
    const float rk = s.connector_rk, rd = s.rd_connectors;
    // A new connector index and load are set while connectors are off, to show that the old
    // connector results are kept unchanged and the utilisation uses the bolts alone: 30 /
    // rd_bolts.
    s.with_connectors = false;
    s.connector_index = 4;
    s.load_p = 30;
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_EQ(s.connector_rk, rk);
    EXPECT_EQ(s.rd_connectors, rd);
    EXPECT_NEAR(s.utilisation, 30 / s.rd_bolts, 1e-6);
}

// Doubling member 2 turns shear code 1.1 into 1.3 and more than doubles rd_bolts, from 9.5027 to
// about 20.787, while the splitting ratio halves.
TEST_F(Pass, DoubledBottomChordHalvesTheSplittingLoad) {
    run();
    const float single_ratio = s.splitting_ratio;
    s.doubled = Doubled::member_2;
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_EQ(s.shear_code, "1.3");
    EXPECT_NEAR(s.splitting_ratio, single_ratio / 2, 1e-6);
    EXPECT_NEAR(s.rd_bolts, 20.787, 2e-3);  // two shear planes, modes g..k
}

TEST_F(Pass, ManualHeKeepsItsValueButFollowsTheLoad) {
    run();
    // The hand-entered he of 100 must pass its range check before manual_he is set, so later
    // passes keep it instead of taking h2 - 3d.
    ASSERT_EQ(run_manual_he_check(s, 100), ManualHeOutcome::done);
    s.manual_he = true;
    const float ratio = s.splitting_ratio, utilisation = s.utilisation;
    s.load_p = 20;
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_EQ(s.he, 100);
    EXPECT_NEAR(s.splitting_ratio, 2 * ratio, 1e-5);
    EXPECT_NEAR(s.utilisation, 2 * utilisation, 1e-5);

    // A member made too shallow for the hand-entered he (more than h - 3d) leaves no value, not
    // a stale one: neither the capacity nor the force.
    s.standard_dims = false;
    // 90 and 159.9 are both below 100 + 3 × 20 = 160, so he lies too near the unloaded edge.
    for (float h2 : {90.0f, 159.9f}) {
        s.h2 = h2;
        ASSERT_EQ(run(), RecalcOutcome::done);
        EXPECT_TRUE(std::isnan(s.splitting_ratio)) << h2;
        EXPECT_TRUE(std::isnan(s.f90_rd)) << h2;
        EXPECT_TRUE(std::isnan(s.f_perp)) << h2;
    }
    s.h2 = 160;  // he = 100 = h2 - 3d is the limit
    ASSERT_EQ(run(), RecalcOutcome::done);
    EXPECT_TRUE(std::isfinite(s.splitting_ratio));
    s.standard_dims = true;

    // With manual_he off the pass goes back to 223 - 3 × 20 = 163.
    s.manual_he = false;
    run();
    EXPECT_EQ(s.he, 163);
}

TEST_F(Pass, FreeSectionsWithoutARealSplittingValue) {
    s.standard_dims = false;
    // A depth of 50 is less than 3d = 60, and negative sizes have no real splitting capacity; the
    // pass still ends as done, only without splitting values.
    for (auto [b2, h2] : {std::pair{61.0f, 50.0f}, {61.0f, -223.0f}, {-61.0f, 223.0f}}) {
        s.b1 = 73, s.h1 = 198, s.b2 = b2, s.h2 = h2;
        ASSERT_EQ(run(), RecalcOutcome::done) << b2 << " x " << h2;
        EXPECT_TRUE(std::isnan(s.splitting_ratio));
        EXPECT_TRUE(std::isnan(s.f90_rd));
    }
}

TEST_F(Pass, DirectionOfTheLoadDoesNotChangeTheUtilisation) {
    for (int type = 1; type <= 5; ++type) {
        s.connection_type = static_cast<std::int16_t>(type);
        // Types 4 and 5 are checked at 90 degrees and the others at 27.
        s.alpha = type >= 4 ? 90 : 27;
        s.load_p = 20;
        run();
        const float compression = s.utilisation;
        s.load_p = -20;
        run();
        EXPECT_EQ(s.utilisation, compression) << type;
    }
}

// Every type, count, alternative, shear case and load direction, with and without connectors,
// gives finite positive capacities and a finite splitting ratio for the default sections.
TEST_F(Pass, EveryDesignOfTheCatalogueComputes) {
    // 5 types × 5 count indexes × 2 alternatives × 3 shear cases × 2 load signs × 2 connector
    // settings = 600 passes.
    int passes = 0;
    for (int type = 1; type <= 5; ++type)
        for (int count = 0; count < 5; ++count)
            for (const LayoutAlt alt : {LayoutAlt::a, LayoutAlt::b})
                for (int shear = 1; shear <= 3; ++shear)
                    for (float p : {15.0f, -15.0f})
                        for (bool connectors : {false, true}) {
                            // Resetting to the defaults each time keeps values of one design from
                            // carrying over into the next.
                            apply_new_project_defaults(s);
                            s.connection_type = static_cast<std::int16_t>(type);
                            s.alpha = type >= 4 ? 90 : 27;
                            s.bolt_count_index = static_cast<std::int16_t>(count);
                            s.layout_alt = alt;
                            s.doubled = shear == 2 ? Doubled::member_1 : shear == 3 ? Doubled::member_2 : Doubled::none;
                            s.load_p = p;
                            s.with_connectors = connectors;
                            // Bolt index 5 pairs with the default connector, so the connector
                            // cases are not refused.
                            s.bolt_index = 5;  // M16 with D62
                            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(count) + name(alt) + " shear " +
                                         std::to_string(shear) + " P " + std::to_string(p) +
                                         (connectors ? " connectors" : ""));
                            ASSERT_EQ(run(), RecalcOutcome::done);
                            EXPECT_EQ(s.shear_code, std::to_string(type) + "." + std::to_string(shear));
                            // The first character of the layout code is the connection type digit.
                            EXPECT_EQ(s.layout_code[0], '0' + type);
                            EXPECT_GT(s.fv_rk, 0);
                            EXPECT_GT(s.rd_bolts, 0);
                            EXPECT_TRUE(std::isfinite(s.utilisation));
                            EXPECT_TRUE(std::isfinite(s.splitting_ratio));
                            EXPECT_GT(s.he, 0);
                            // With M16 the chosen 5d is 80 mm; along the grain (4 + cos 27°) × 16
                            // = 4.891 × 16 = 78.256 mm.
                            if (s.nef_applies) {
                                // The chosen 5d, or along the grain (4 + |cos 27|) d in a row at an angle.
                                EXPECT_NEAR(s.nef_spacing, chosen_spacing_applies(s) ? 80.0 : 78.256, 1e-3);
                            }
                            if (connectors) {
                                EXPECT_GT(s.rd_connectors, 0);
                            }
                            ++passes;
                        }
    EXPECT_EQ(passes, 600);
}

}  // namespace
}  // namespace lodrex
