/*
 * Checks the bolt calculation pieces against values worked out by hand: shear-code lookup, the
 * first-n minimum and maximum helpers, the bolt's axial values, the embedment strengths, the
 * member setup of each shear case, and the failure modes in single and double shear with their
 * rope effect. Most tests start from m20_in_c18, run one function on that state and read back the
 * fields it wrote. Sentinel values such as -1 or 123, placed before a call, prove which fields a
 * call leaves untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <utility>

#include "calc/bolt_capacity.h"
#include "calc/splitting.h"
#include "calc/min_max.h"

namespace lodrex {
namespace {

// Relative tolerance against values worked out by hand in double precision.
void expect_close(double actual, double expected, double rel = 1e-4) {
    // The tolerance scales with the expected value, so an expected 0 demands an exact 0, and
    // 579281 allows about ±58.
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel);
}

// Shear codes are read whole: a text that is not exactly "t.s" of the table is no case, and
// the splitting load is halved for none of them.
TEST(ShearCodes, OnlyWholeCodesOfTheTable) {
    // This compares addresses, so find_shear_case must return a pointer into the table itself and
    // not to a copy.
    for (const ShearCase& c : all_shear_cases()) EXPECT_EQ(find_shear_case(c.code), &c) << c.code;
    // The rejected texts are empty, partial, padded, comma-separated, out of range,
    // trailing-dotted or dotless; each must find no case and must not double the splitting member.
    for (const char* code : {"", "1", "1.1 ", " 1.1", "1,1", "1-3", "0.1", "6.1", "1.0", "1.4", "a.b", "1.1.", "13"}) {
        EXPECT_EQ(find_shear_case(code), nullptr) << '"' << code << '"';
        EXPECT_FALSE(splitting_member_is_doubled(code)) << '"' << code << '"';
    }
    // "6.2" is no code of the table, and "1,3" uses a comma, so neither doubles the member even
    // though "1.3" is a doubled case.
    EXPECT_FALSE(splitting_member_is_doubled("6.2"));
    EXPECT_FALSE(splitting_member_is_doubled("1,3"));
}

TEST(MinMax, OnlyTheFirstNValuesCount) {
    EXPECT_EQ(min_of(2, 5.0f, 3.0f, 1.0f, 0.5f), 3.0f);
    EXPECT_EQ(min_of(3, 5.0f, 3.0f, 1.0f, 0.5f), 1.0f);
    EXPECT_EQ(min_of(4, 5.0f, 3.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_EQ(max_of(2, 5.0f, 30.0f, 100.0f), 30.0f);
    EXPECT_EQ(max_of(3, 5.0f, 30.0f, 100.0f), 100.0f);
    // Omitted values must not take part: the defaults are 0.
    EXPECT_EQ(min_of(2, 5.0f, 3.0f), 3.0f);
}

// M20x8.8 in C18 (320 kg/m3, fc90k 2.2), alpha 25.
DesignState m20_in_c18(const char* shear_code, float b1, float b2) {
    // Fields that are not set keep their DesignState defaults; callers then override b1, b2 or
    // shear_code per case.
    DesignState s;
    s.shear_code = shear_code;
    s.bolt_diameter = 20;
    s.bolt_fuk = 800;
    s.washer_diameter = 60;
    s.density = 320;
    s.fc90k = 2.2f;
    s.alpha = 25;
    s.b1 = b1;
    s.b2 = b2;
    return s;
}

TEST(BoltValues, M20Grade88WasherGoverns) {
    DesignState s = m20_in_c18("1.1", 73, 61);
    const float fax = bolt_values(s);
    expect_close(s.my_rk, 579281);  // 0.3 x 800 x 20^2.6
    expect_close(s.bolt_tensile, 251327.2);
    expect_close(s.washer_bearing, 16152.17);  // 3 x 2.2 x pi/4 x (60^2 - 22^2)
    // With a washer bearing of about 16 kN against a tensile value of about 251 kN, the returned
    // axial value is the washer bearing.
    EXPECT_EQ(fax, s.washer_bearing);
}

TEST(Embedment, M16InC24AndZeroAngles) {
    DesignState s;
    s.bolt_diameter = 16;
    s.density = 350;
    s.k90 = k90_for(16);
    EXPECT_FLOAT_EQ(s.k90, 1.59f);
    embedment(s, 0.0, 0.0);
    expect_close(s.fh0k, 24.108);  // 0.082 x 0.84 x 350
    EXPECT_EQ(s.fh1k, s.fh0k);
    EXPECT_EQ(s.fh2k, s.fh0k);
    EXPECT_EQ(s.beta, 1.0f);

    embedment(s, 0.0, 90 / 57.297);
    // Across the grain the strength is divided by k90, and beta follows as fh2k / fh1k = 1 / 1.59.
    expect_close(s.fh2k, 24.108 / 1.59);
    expect_close(s.beta, 1 / 1.59);
}

// The labels differ only by trailing spaces, and EXPECT_EQ compares them exactly, so those spaces
// are part of the expected output.
TEST(ShearCases, EveryCodeSetsItsMembersAnglesAndLabels) {
    struct Case {
        const char* code;
        bool double_shear;
        float t1, t2, angle_1, angle_2;
        const char* t1_label;
        const char* t2_label;
    };
    // b1 = 100, b2 = 50, alpha = 30.
    const Case cases[] = {
        {"1.1", false, 100, 50, 0, 30, "t1 = ", "t2 = "},  {"1.2", true, 100, 50, 0, 30, "t1 =  ", "t2 ="},
        {"1.3", true, 50, 100, 30, 0, "t1 = ", "t2 =  "},  {"2.1", false, 50, 100, 0, 30, "t1 =  ", "t2 = "},
        {"2.2", true, 100, 50, 30, 0, "t1 =  ", "t2 =  "}, {"2.3", true, 50, 100, 0, 30, "t1 =", "t2 = "},
        {"3.1", false, 50, 100, 0, 30, "t1 =  ", "t2 = "}, {"3.2", true, 100, 50, 30, 0, "t1 =  ", "t2 =  "},
        {"3.3", true, 50, 100, 0, 30, "t1 =  ", "t2 = "},  {"4.1", false, 50, 100, 0, 90, "t1 = ", "t2 = "},
        {"4.2", true, 100, 50, 90, 0, "t1 =  ", "t2 = "},  {"4.3", true, 50, 100, 0, 30, "t1 =  ", "t2 = "},
        {"5.1", false, 50, 100, 0, 30, "t1 =  ", "t2 = "}, {"5.2", true, 100, 50, 30, 0, "t1 = ", "t2 = "},
        {"5.3", true, 50, 100, 0, 30, "t1 = ", "t2 = "},
    };
    // The table must list every shear case, so a case added to all_shear_cases fails here until it
    // gets a row.
    ASSERT_EQ(all_shear_cases().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        DesignState s = m20_in_c18(c.code, 100, 50);
        s.alpha = 30;
        // setup_shear_case writes t1, t2, both angles and both labels into s from b1, b2 and
        // alpha, swapping members or the angle depending on the code.
        const ShearCase* sc = setup_shear_case(s);
        ASSERT_NE(sc, nullptr);
        EXPECT_EQ(sc->double_shear, c.double_shear);
        EXPECT_EQ(s.t1, c.t1);
        EXPECT_EQ(s.t2, c.t2);
        EXPECT_NEAR(s.angle_1, c.angle_1, 1e-4);
        EXPECT_NEAR(s.angle_2, c.angle_2, 1e-4);
        EXPECT_EQ(s.t1_label, c.t1_label);
        EXPECT_EQ(s.t2_label, c.t2_label);
    }
}

TEST(BoltCapacity, SingleShearModesOfTheDefaultJoint) {
    DesignState s = m20_in_c18("1.1", 73, 61);
    s.rk_g = -1;  // the other shear kind's values stay as they were
    const float fv = bolt_capacity(s);
    expect_close(s.k90, 1.65);
    // fh1k = 0.082 × (1 − 0.01 × 20) × 320 = 20.992. fh2k divides that by 1.65 sin²25° + cos²25° ≈
    // 1.116, giving 18.81, and beta = 18.81 / 20.99 ≈ 0.896.
    expect_close(s.fh1k, 20.992);
    expect_close(s.fh2k, 18.808529);
    expect_close(s.beta, 0.895986);
    expect_close(s.rk_a, 30648.32);
    expect_close(s.rk_b, 22946.41);
    expect_close(s.rk_c, 14010.54);
    expect_close(s.rk_d, 21492.68);
    expect_close(s.rk_e, 20440.05);
    expect_close(s.rk_f, 28695.45);
    // rk_c, at 14010.54, is the smallest of the six modes listed, and it becomes both the return
    // value and fv_rk.
    EXPECT_EQ(fv, s.rk_c);
    EXPECT_EQ(s.fv_rk, fv);
    EXPECT_EQ(s.rk_g, -1);
}

TEST(BoltCapacity, DoubleShearModesWithTheBottomChordDoubled) {
    DesignState s = m20_in_c18("1.3", 73, 61);  // t1 = b2 at alpha, t2 = b1 along the grain
    s.rk_a = -1;
    const float fv = bolt_capacity(s);
    // The member at the angle is now t1, so beta is the inverse of the single-shear value: 1 /
    // 0.896 ≈ 1.116.
    expect_close(s.beta, 1.116089);
    // These three values equal rk_b, rk_e and rk_f of the single-shear test above, for the same
    // two members with their roles swapped.
    expect_close(s.rk_g, 22946.41);
    expect_close(s.rk_h, 15324.16);
    expect_close(s.rk_j, 20440.05);
    expect_close(s.rk_k, 28695.45);
    EXPECT_EQ(s.fax_rk, s.washer_bearing);
    // rk_h, at 15324.16, is the smallest of the four double-shear modes.
    EXPECT_EQ(fv, s.rk_h);
    EXPECT_EQ(s.rk_a, -1);
}

TEST(BoltCapacity, OnlyTheHingeModesCarryTheRopeEffect) {
    // Without withdrawal capacity (no washer bearing) a mode is the Johansen value itself; with a
    // large one the addition is capped at a quarter of the Johansen value.
    for (const bool single : {true, false}) {
        const char* code = single ? "1.1" : "1.2";
        SCOPED_TRACE(code);
        DesignState no_rope = m20_in_c18(code, 73, 61);
        no_rope.washer_diameter = 22;  // = d + 2: no bearing area
        bolt_capacity(no_rope);
        DesignState capped = m20_in_c18(code, 73, 61);
        // A huge fc90k makes the washer bearing far above any cap, so the rope addition is limited
        // to a quarter and the modes become 1.25 times their no-rope values.
        capped.fc90k = 1000;
        bolt_capacity(capped);
        EXPECT_EQ(no_rope.washer_bearing, 0.0f);
        if (single) {
            EXPECT_EQ(capped.rk_a, no_rope.rk_a);
            EXPECT_EQ(capped.rk_b, no_rope.rk_b);
            for (auto [c, n] : {std::pair{capped.rk_c, no_rope.rk_c},
                                {capped.rk_d, no_rope.rk_d},
                                {capped.rk_e, no_rope.rk_e},
                                {capped.rk_f, no_rope.rk_f}})
                EXPECT_FLOAT_EQ(c, 1.25f * n);
        } else {
            EXPECT_EQ(capped.rk_g, no_rope.rk_g);
            EXPECT_EQ(capped.rk_h, no_rope.rk_h);
            EXPECT_FLOAT_EQ(capped.rk_j, 1.25f * no_rope.rk_j);
            EXPECT_FLOAT_EQ(capped.rk_k, 1.25f * no_rope.rk_k);
        }
    }
}

TEST(BoltCapacity, CaseFiveTwoTakesTheColumnAsT2) {
    DesignState s = m20_in_c18("5.2", 73, 61);
    const float before = bolt_capacity(s);
    // In case 5.2 t2 is taken from b2, so widening b2 to 150 must change the capacity and set t2
    // to 150.
    s.b2 = 150;
    EXPECT_NE(bolt_capacity(s), before);
    EXPECT_EQ(s.t2, 150);
}

TEST(BoltCapacity, UnknownShearCodeChangesNothing) {
    // Three spaces is no shear code: the call returns the earlier fv_rk, keeps t1 = 7 and never
    // computes k90, which stays 0.
    DesignState s = m20_in_c18("   ", 73, 61);
    s.fv_rk = 123;
    s.t1 = 7;
    EXPECT_EQ(bolt_capacity(s), 123);
    EXPECT_EQ(s.t1, 7);
    EXPECT_EQ(s.k90, 0);
}

}  // namespace
}  // namespace lodrex
