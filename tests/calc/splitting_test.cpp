#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/recalculate.h"
#include "calc/splitting.h"

namespace lodrex {
namespace {

// Every row holds a value that names it: a_n = 100 + n, b_n = 200 + n.
SpacingTable numbered_table() {
    SpacingTable t;
    for (int i = 0; i < 12; ++i) {
        t.a[i].bolt_min = 101.0f + i;
        t.b[i].bolt_min = 201.0f + i;
    }
    return t;
}

TEST(EdgeDistance, EveryLayoutInBothDirections) {
    struct Group {
        std::vector<const char*> codes;
        int member;  // splitting member
        float x_compression, x_tension;  // the row subtracted from the depth
    };
    const Group groups[] = {
        {{"1.1. ", "1.2.a", "1.3.a"}, 2, 201, 202},
        {{"1.2.b", "1.4. ", "1.6. "}, 2, 201, 203},
        {{"1.3.b"}, 2, 201, 204},
        {{"2.1. "}, 1, 102, 101},
        {{"2.2. ", "2.4. "}, 1, 103, 101},
        {{"2.3. ", "2.6. "}, 1, 104, 101},
        {{"3.1. ", "3.2.a", "3.3.a"}, 1, 102, 101},
        {{"3.2.b", "3.4. "}, 1, 103, 101},
        {{"3.3.b", "3.6. "}, 1, 104, 101},
        {{"4.1. ", "4.2.a", "4.3.a"}, 1, 102, 101},
        {{"4.2.b", "4.4. ", "4.6.a"}, 1, 103, 101},
        {{"4.3.b", "4.6.b"}, 1, 104, 101},
        {{"5.1. ", "5.2.a", "5.3.a"}, 1, 101, 102},
        {{"5.2.b", "5.4. ", "5.6.a"}, 1, 101, 103},
        {{"5.3.b", "5.6.b"}, 1, 101, 104},
    };
    const SpacingTable table = numbered_table();
    int covered = 0;
    for (const auto& g : groups) {
        for (const char* code : g.codes) {
            ++covered;
            for (const float p : {10.0f, 0.0f, -10.0f}) {  // zero load counts as tension
                SCOPED_TRACE(std::string(code) + " P=" + std::to_string(p));
                DesignState s;
                s.layout_code = code;
                s.load_p = p;
                s.b1 = 50, s.h1 = 1000, s.b2 = 60, s.h2 = 2000;
                const auto e = edge_distance(s, table);
                ASSERT_TRUE(e);
                EXPECT_EQ(e->h, g.member == 1 ? 1000 : 2000);
                EXPECT_EQ(e->b, g.member == 1 ? 50 : 60);
                EXPECT_EQ(e->he, e->h - (p > 0 ? g.x_compression : g.x_tension));
            }
        }
    }
    EXPECT_EQ(covered, 35);
    DesignState s;
    s.layout_code = "     ";
    EXPECT_FALSE(edge_distance(s, table));
}

// kmod 0.6, gamma_m 1.3, P = 10 kN at 25 degrees.
DesignState splitting_case(const char* shear_code) {
    DesignState s;
    s.shear_code = shear_code;
    s.kmod = 0.6f;
    s.gamma_m = 1.3f;
    s.load_p = 10;
    s.alpha = 25;
    return s;
}

TEST(SplittingCheck, BottomChordOfTheDefaultJoint) {
    // Two M20 side by side in type 1: he = h2 - 3d = 223 - 60.
    DesignState s = splitting_case("1.1");
    splitting_check(s, 223, 163, 61);
    EXPECT_NEAR(s.f90_rd, 9.701444, 1e-4);
    EXPECT_NEAR(s.f_perp, 4.226098, 1e-5);
    EXPECT_NEAR(s.splitting_ratio, 0.435615, 1e-5);
}

TEST(SplittingCheck, LoadHalvedOnlyWhenTheSplittingMemberIsDoubled) {
    // Type 1 splits member 2 (doubled in case 3); types 2 to 5 split member 1 (doubled in case 2).
    const std::pair<const char*, bool> cases[] = {
        {"1.1", false}, {"1.2", false}, {"1.3", true},  {"2.1", false}, {"2.2", true},
        {"2.3", false}, {"3.1", false}, {"3.2", true},  {"3.3", false}, {"4.1", false},
        {"4.2", true},  {"4.3", false}, {"5.1", false}, {"5.2", true},  {"5.3", false},
    };
    for (auto [code, halved] : cases) {
        DesignState s = splitting_case(code);
        splitting_check(s, 223, 163, 61);
        EXPECT_NEAR(s.f_perp, halved ? 2.113049 : 4.226098, 1e-5) << code;
    }
}

TEST(SplittingCheck, ZeroAngleAndRightAngle) {
    DesignState s = splitting_case("1.1");
    s.alpha = 0;
    splitting_check(s, 223, 163, 61);
    EXPECT_EQ(s.f_perp, 0);
    EXPECT_EQ(s.splitting_ratio, 0);
    s = splitting_case("4.1");
    s.alpha = 90;
    s.load_p = -10;
    splitting_check(s, 223, 163, 61);
    EXPECT_NEAR(s.f_perp, 10, 1e-5);
}

TEST(SplittingCheck, NoRealCapacityGivesNaNNotACrash) {
    struct Case {
        float h, he, b;
    };
    const Case cases[] = {
        {223, -20, 61},  // the member is shallower than the bolt row's edge distance
        {223, 0, 61},  // capacity 0
        {223, 223, 61},  // he at the full depth: division by zero
        {223, 300, 61},  // he beyond the depth: root of a negative
        {-223, -283, 61},  // negative depth typed in a free-input box
        {223, 163, -61},  // negative width
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " " + std::to_string(c.he) + " " + std::to_string(c.b));
        DesignState s = splitting_case("1.1");
        splitting_check(s, c.h, c.he, c.b);
        EXPECT_TRUE(std::isnan(s.f90_rd));
        EXPECT_TRUE(std::isnan(s.splitting_ratio));
        EXPECT_NEAR(s.f_perp, 4.226098, 1e-5);
    }
}

TEST(ManualHe, RangeChecksOnTheSplittingMember) {
    struct Case {
        int type;
        float he;
        ManualHeOutcome outcome;
    };
    // Member 1 is 50 x 150, member 2 is 60 x 223; type 1 splits member 2, the others member 1.
    // M20: the farthest bolt keeps 3d = 60 from the unloaded edge, so he is at most h - 60; with
    // a D117 connector (0.6 D = 70.2) at most h - 70.2.
    const Case cases[] = {
        {1, 0, ManualHeOutcome::not_positive},
        {1, -5, ManualHeOutcome::not_positive},
        {1, NAN, ManualHeOutcome::not_positive},
        {1, 224, ManualHeOutcome::above_depth},
        {1, 200, ManualHeOutcome::above_edge_limit},
        {1, 223, ManualHeOutcome::above_edge_limit},
        {1, 163, ManualHeOutcome::done},
        {1, 163.1f, ManualHeOutcome::above_edge_limit},
        {2, 151, ManualHeOutcome::above_depth},
        {5, 100, ManualHeOutcome::above_edge_limit},
        {5, 90, ManualHeOutcome::done},
        {5, 20, ManualHeOutcome::done},
        {-1, 152.8f, ManualHeOutcome::done},
        {-1, 153, ManualHeOutcome::above_edge_limit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " he=" + std::to_string(c.he));
        DesignState s = splitting_case("1.1");
        // A negative type: type 1 with D117 connectors.
        s.connection_type = static_cast<std::int16_t>(std::abs(c.type));
        s.with_connectors = c.type < 0;
        s.connector_diameter = 117;
        s.bolt_diameter = 20;
        s.b1 = 50, s.h1 = 150, s.b2 = 60, s.h2 = 223;
        s.he_manual_value = 7;
        s.he = 8;
        s.splitting_ratio = 9;
        EXPECT_EQ(run_manual_he_check(s, c.he), c.outcome);
        if (c.outcome != ManualHeOutcome::done) {
            EXPECT_EQ(s.he_manual_value, 7);
            EXPECT_EQ(s.he, 8);
            EXPECT_EQ(s.splitting_ratio, 9);
            continue;
        }
        EXPECT_EQ(s.he_manual_value, c.he);
        EXPECT_EQ(s.he, c.he);
        DesignState direct = splitting_case("1.1");
        if (std::abs(c.type) == 1)
            splitting_check(direct, 223, c.he, 60);
        else
            splitting_check(direct, 150, c.he, 50);
        EXPECT_EQ(std::isnan(s.splitting_ratio), std::isnan(direct.splitting_ratio));
        if (!std::isnan(direct.splitting_ratio)) {
            EXPECT_EQ(s.splitting_ratio, direct.splitting_ratio);
        }
    }
}

}  // namespace
}  // namespace lodrex
