// The connection pictures and the artwork, read from their recorded operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "drawings/drawing_style.h"
#include "drawings/drawings.h"
#include "tests/enum_names.h"
#include "surface/picture.h"
#include "tests/drawings/drawing_checks.h"

namespace lodrex {
namespace {

// Counts only operations that are filled polygons of exactly the given colour, so outlines and
// other fills are left out; the doubled-member test uses this to count cross-sections by their
// fill colour.
int filled_polygons(const Picture& p, Colour colour) {
    return static_cast<int>(std::count_if(p.ops().begin(), p.ops().end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::polygon && op.filled && op.colour == colour;
    }));
}

// Compares whole strings, so a text such as "90° − α" does not count as "α"; the angle test relies
// on this to tell the two labels apart.
bool has_text(const Picture& p, const std::string& text) {
    return std::any_of(p.ops().begin(), p.ops().end(),
                       [&](const DrawOp& op) { return op.kind == DrawOp::Kind::text && op.text == text; });
}

// Codes are "type.shear" with type 1 to 5 and shear case 1 to 3, fifteen pictures in all, and each
// must carry the P, b and h labels.
TEST(ConnectionPicture, EveryShearCodeHasOneAndOthersNone) {
    for (int type = 1; type <= 5; ++type)
        for (int shear = 1; shear <= 3; ++shear) {
            const std::string code = std::to_string(type) + "." + std::to_string(shear);
            const auto p = connection_picture(code);
            ASSERT_NE(p, nullptr) << code;
            EXPECT_TRUE(has_text(*p, "P")) << code;
            EXPECT_TRUE(has_text(*p, "b") && has_text(*p, "h")) << code;
        }
    // A zero or too-high part on either side, a wrong separator, a trailing space, blanks and a
    // missing dot all give nullptr, so a code is matched whole and is not trimmed first.
    for (const char* code : {"", "   ", "0.1", "6.1", "1.0", "1.4", "1-1", "1.1 ", "11"})
        EXPECT_EQ(connection_picture(code), nullptr) << '"' << code << '"';
}

TEST(ConnectionPicture, DoubledMemberShowsTwoCrossSections) {
    // Shear case 2 doubles member 1, case 3 member 2.
    for (int type = 1; type <= 5; ++type) {
        // Builds the code for this type and a shear case, for example type 4 with shear 2 gives
        // "4.2".
        const auto code = [type](int shear) { return std::to_string(type) + "." + std::to_string(shear); };
        const auto single = connection_picture(code(1)), first = connection_picture(code(2)),
                   second = connection_picture(code(3));
        // Shear case 1 has one filled polygon of each section colour; case 2 adds a second
        // kSection1 polygon and case 3 a second kSection2 one, while the other colour stays at
        // one.
        EXPECT_EQ(filled_polygons(*single, style::kSection1), 1) << type;
        EXPECT_EQ(filled_polygons(*single, style::kSection2), 1) << type;
        EXPECT_EQ(filled_polygons(*first, style::kSection1), 2) << type;
        EXPECT_EQ(filled_polygons(*first, style::kSection2), 1) << type;
        EXPECT_EQ(filled_polygons(*second, style::kSection1), 1) << type;
        EXPECT_EQ(filled_polygons(*second, style::kSection2), 2) << type;
    }
}

TEST(ConnectionPicture, MarksTheAngleWhereTheUserEntersIt) {
    // Types 1 to 3 take alpha from the user; type 2 also shows the beam's slope 90 - alpha.
    for (int type = 1; type <= 5; ++type) {
        const auto p = connection_picture(std::to_string(type) + ".1");
        // Only types 1 to 3 label the angle, and only type 2 adds the slope label.
        EXPECT_EQ(has_text(*p, "α"), type <= 3) << type;
        EXPECT_EQ(has_text(*p, "90° − α"), type == 2) << type;
    }
}

TEST(ConnectionPicture, TextsStayInsideThePictureAndClearOfLinesAndEachOther) {
    for (int type = 1; type <= 5; ++type)
        for (int shear = 1; shear <= 3; ++shear) {
            const std::string code = std::to_string(type) + "." + std::to_string(shear);
            // Each problem that unreadable_texts reports becomes its own failure, prefixed with
            // the code, so one bad picture can list several problems in a single run.
            for (const auto& problem : test::unreadable_texts(*connection_picture(code)))
                ADD_FAILURE() << code << ": " << problem;
        }
}

TEST(Artwork, EveryPieceExistsAndUnknownOnesDoNot) {
    // Only types 1 to 5 have a button picture; 0 and 6 just outside that range must give nullptr.
    for (int type = 1; type <= 5; ++type) EXPECT_NE(type_button_picture(type), nullptr) << type;
    EXPECT_EQ(type_button_picture(0), nullptr);
    EXPECT_EQ(type_button_picture(6), nullptr);
    EXPECT_NE(flag_picture(Language::nor), nullptr);
    EXPECT_NE(flag_picture(Language::eng), nullptr);
    EXPECT_NE(info_button_picture(), nullptr);
    EXPECT_NE(program_icon_picture(), nullptr);
}

TEST(Artwork, FlagsKeepTheirProportions) {
    const auto nor = flag_picture(Language::nor), eng = flag_picture(Language::eng);
    // Compares width over height rather than exact sizes, so the flags may be drawn at any scale
    // as long as the ratio holds: 22 by 16 for Nor and 2 to 1 for Eng.
    EXPECT_DOUBLE_EQ(nor->width_pt() / nor->height_pt(), 22.0 / 16.0);
    EXPECT_DOUBLE_EQ(eng->width_pt() / eng->height_pt(), 2.0);
}

}  // namespace
}  // namespace lodrex
