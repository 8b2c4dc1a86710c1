/*
 * These tests check the calculation detail sheet by drawing it onto a RecordingSurface, which
 * keeps every text, picture, font, colour and position so a test can look each one up by its exact
 * text. A design starts from the new-project defaults, takes a few changed inputs, and must
 * recalculate to done. The expected strings are then built from the resulting DesignState values
 * with format_number, so they match the sheet's own formatting. The checks cover which Rk modes
 * and formula pictures appear for single and double shear, the texts chosen by language and
 * connectors, colours, placement in sheet units, non-finite values, overlap, and drawing twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/enum_names.h"
#include "calc/recalculate.h"
#include "detail/detail_sheet.h"
#include "detail/formula_pictures.h"
#include "model/parse_number.h"
#include "surface/picture.h"
#include "surface/recording_surface.h"

namespace lodrex {
namespace {

// About as large as the window's sheet: one y unit is 4.8 points, so an 8 pt line is 2 units.
constexpr double kPointsPerUnit = 4.8;

// Keeps the table that recalculate_design was given next to the state, so the overlap and redraw
// tests draw with that same table. sheet() draws with an empty SpacingTable instead.
struct Design {
    DesignState s;
    SpacingTable table;
};

// The new-project design after a calculation pass, with a few inputs changed first.
template <typename Change>
Design design(Language language, Change change) {
    // The language is set before the defaults, and the change runs after them, so a change
    // overrides any default. A recalculation that does not finish as done fails the test, but the
    // design is still returned.
    Design d;
    d.s.language = language;
    apply_new_project_defaults(d.s);
    change(d.s);
    EXPECT_EQ(recalculate_design(d.s, d.table), RecalcOutcome::done);
    return d;
}
Design design(Language language) {
    return design(language, [](DesignState&) {});
}
void double_member_1(DesignState& s) { s.doubled = Doubled::member_1; }
void add_connectors(DesignState& s) { s.with_connectors = true; }

RecordingSurface sheet(const DesignState& s) {
    RecordingSurface surface(kPointsPerUnit);
    draw_detail_sheet(surface, s, SpacingTable{});
    return surface;
}

// When the text is missing, this records a failure and returns a static default op. The caller's
// field reads then compare against empty values instead of following a null pointer.
const DrawOp& text_op(const RecordingSurface& r, const std::string& text) {
    const DrawOp* op = r.find_text(text);
    if (op == nullptr) {
        ADD_FAILURE() << "not printed: \"" << text << "\"";
        static const DrawOp none;
        return none;
    }
    return *op;
}

bool printed(const RecordingSurface& r, const std::string& text) { return r.find_text(text) != nullptr; }

std::vector<const DrawOp*> pictures(const RecordingSurface& r) {
    std::vector<const DrawOp*> out;
    for (const auto& op : r.ops())
        if (op.kind == DrawOp::Kind::picture) out.push_back(&op);
    return out;
}

// Turns a value in newtons into the sheet's kN form: 12340 N becomes "12.34  kN", with two spaces
// before the unit. The rd_bolts * 1000 calls below show that rd_bolts is held in kN.
std::string kn(float newtons) { return format_number(newtons / 1000.0, "0.00") + "  kN"; }

TEST(DetailSheet, SingleShearShowsSixModesWithTheirFormulas) {
    const Design d = design(Language::nor);
    ASSERT_EQ(d.s.shear_code, "1.1");
    const RecordingSurface r = sheet(d.s);

    EXPECT_TRUE(text_op(r, "Enkelsnittet forbindelse :").font.bold);
    // y runs from 98 downwards: Rk(a) lies 17 steps of 2.5 units lower, at 55.5, and Rk(f) 32.2
    // steps lower, at 17.5.
    EXPECT_EQ(text_op(r, "Enkelsnittet forbindelse :").points[0].y, 98);
    EXPECT_EQ(text_op(r, "Enkelsnittet forbindelse :").font.name, "MS Sans Serif");
    EXPECT_TRUE(printed(r, "1.35 + 0.015 x 20  ="));
    EXPECT_TRUE(printed(r, format_number(d.s.k90, "0.00")));
    EXPECT_TRUE(printed(r, " 0.082 x  ( 1 - 0.01  x 20) x " + format_number(d.s.density, "00") + " = "));
    EXPECT_TRUE(printed(r, "= " + format_number(d.s.fh1k, "0.00")));
    EXPECT_TRUE(printed(r, "= " + format_number(d.s.fh2k, "0.00")));
    EXPECT_TRUE(printed(r, "Beta :  fh2k / fh1k = " + format_number(d.s.beta, "0.00 ")));
    EXPECT_TRUE(printed(r, "t1 = " + format_number(d.s.t1, "0.00") + "  (Enkel overgurt)"));
    EXPECT_TRUE(printed(r, "t2 = " + format_number(d.s.t2, "0.00") + "  (Enkel undergurt)"));
    EXPECT_TRUE(printed(r, "Overgurt     :"));
    EXPECT_TRUE(printed(r, "Undergurt     :"));

    const std::vector<std::pair<const char*, float>> modes = {{"Rk(a) = ", d.s.rk_a}, {"Rk(b) =", d.s.rk_b},
                                                              {"Rk(c) =", d.s.rk_c},  {"Rk(d) =", d.s.rk_d},
                                                              {"Rk(e) = ", d.s.rk_e}, {"Rk(f)  = ", d.s.rk_f}};
    // Each mode's value is bold, at x 79, on the same y as its label.
    for (const auto& [label, value] : modes) {
        const DrawOp& l = text_op(r, label);
        const DrawOp& v = text_op(r, kn(value));
        EXPECT_TRUE(v.font.bold) << label;
        EXPECT_DOUBLE_EQ(v.points[0].y, l.points[0].y) << label;
        EXPECT_DOUBLE_EQ(v.points[0].x, 79) << label;
    }
    // Rk(g) is a double-shear label, so it must not appear in single shear.
    EXPECT_FALSE(printed(r, "Rk(g) = "));
    // Rk(a) follows the blue note's second line; the lines below keep their steps.
    EXPECT_DOUBLE_EQ(text_op(r, "Rk(a) = ").points[0].y, 98 - 2.5 * 17);
    EXPECT_DOUBLE_EQ(text_op(r, "Rk(f)  = ").points[0].y, 98 - 2.5 * 32.2);

    const auto pics = pictures(r);
    ASSERT_EQ(pics.size(), 6u);
    const FormulaId ids[] = {FormulaId::a, FormulaId::b, FormulaId::c, FormulaId::d, FormulaId::e, FormulaId::f};
    // The pictures come in the order a to f. Each box must start after the end of its label, end
    // before x 77 (short of the value column at 79), and be centred 1 unit below the label's y
    // within 0.05.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(pics[i]->picture, formula_picture(ids[i])) << i;
        // Beside its line: between the label and the "=" column, around the line's middle.
        const DrawOp& label = text_op(r, modes[i].first);
        const Rect box = pics[i]->rect;
        EXPECT_GT(box.left, label.points[0].x + r.text_width(modes[i].first) - 1e-9) << i;
        EXPECT_LT(box.left + box.width, 77) << i;
        const double middle = box.top + box.height / 2;
        EXPECT_NEAR(middle, label.points[0].y - 1.0, 0.05) << i;
        // Shrunk at most a little from its natural 12 pt.
        EXPECT_GE(-box.height * kPointsPerUnit / pics[i]->picture->height_pt(), 0.9) << i;
    }

    EXPECT_TRUE(printed(r, "Rk x kmod x nef_b /"));
    // γ is drawn on its own in the Symbol font, with "m" printed as a separate text.
    EXPECT_EQ(text_op(r, "γ").font.name, "Symbol");
    EXPECT_TRUE(printed(r, "m"));
    EXPECT_TRUE(printed(r, kn(d.s.rd_bolts * 1000)));
    // The control line divides the load's magnitude, so a negative load prints without its sign.
    EXPECT_TRUE(printed(r, format_number(std::fabs(d.s.load_p), "0.00") + " / " + format_number(d.s.rd_bolts, "0.00")));
    EXPECT_FALSE(printed(r, "Dimensjonerende kapasitet av forbinder, Rd_for."));
}

TEST(DetailSheet, DoubleShearShowsFourModesAndTwoShearPlanes) {
    const Design d = design(Language::eng, double_member_1);
    ASSERT_EQ(d.s.shear_code, "1.2");
    const RecordingSurface r = sheet(d.s);

    EXPECT_TRUE(text_op(r, "Double shear :").font.bold);
    EXPECT_TRUE(printed(r, "t1 =  " + format_number(d.s.t1, "0.00") + "  (Double top chord)"));
    // Double shear uses modes g, h, j and k instead of a to f, and its capacity line carries "x 2"
    // for the two shear planes.
    for (const char* label : {"Rk(g) = ", "Rk(h) = ", "Rk(j) = ", "Rk(k) = "}) EXPECT_TRUE(printed(r, label));
    for (const float v : {d.s.rk_g, d.s.rk_h, d.s.rk_j, d.s.rk_k}) EXPECT_TRUE(printed(r, kn(v)));
    EXPECT_FALSE(printed(r, "Rk(a) = "));
    const auto pics = pictures(r);
    ASSERT_EQ(pics.size(), 4u);
    EXPECT_EQ(pics[0]->picture, formula_picture(FormulaId::g));
    EXPECT_EQ(pics[3]->picture, formula_picture(FormulaId::k));
    EXPECT_TRUE(printed(r, "Rk x kmod x nef_b x 2 /"));
    EXPECT_FALSE(printed(r, "Rk x kmod x nef_b /"));
}

TEST(DetailSheet, ConnectorLinesReplaceTheBoltsOnlyControl) {
    const Design eng = design(Language::eng, add_connectors);
    const RecordingSurface r = sheet(eng.s);
    EXPECT_TRUE(printed(r, "Number of eff. connectors, nef_c "));
    EXPECT_TRUE(printed(r, "Design capacity of connectors, Rd_con."));
    EXPECT_TRUE(printed(r, "Rk x kmod x nef_c /"));
    EXPECT_TRUE(printed(r, kn(eng.s.rd_connectors * 1000)));
    // With connectors, the control divides P by the sum of the bolt and connector capacities, and
    // the bolts-only control line is gone.
    EXPECT_TRUE(printed(r, "Control = P / ( Rd_bolt + Rd_con. )"));
    EXPECT_TRUE(printed(r, format_number(std::fabs(eng.s.load_p), "0.00") + " /  ( " +
                               format_number(eng.s.rd_bolts, "0.00") + " + " +
                               format_number(eng.s.rd_connectors, "0.00") + " ) "));
    EXPECT_FALSE(printed(r, "Kontroll  = P / Rd_bolt                                               ="));

    const Design nor = design(Language::nor, [](DesignState& s) {
        add_connectors(s);
        double_member_1(s);
    });
    const RecordingSurface n = sheet(nor.s);
    // In the Norwegian texts the connector terms take the suffix _f instead of _c.
    EXPECT_TRUE(printed(n, "Effektive antall forbindere, nef_f "));
    EXPECT_TRUE(printed(n, "Dimensjonerende kapasitet av forbinder, Rd_for."));
    EXPECT_TRUE(printed(n, "Rk x kmod x nef_f x 2 /"));
    EXPECT_TRUE(printed(n, "Kontroll = P / ( Rd_bolt + Rd_for. )"));
}

TEST(DetailSheet, LanguagesPickTheirTexts) {
    struct Case {
        Language language;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {Language::eng,
         {"Single shear :", "Calculation of k90 :", "Calculation of characteristic embedment strength fhk :",
          "Top chord    :", "Bottom chord    :", "My,Rk (Bolt, yield moment)          =",
          "Fax,Rk (Washer, axial capacity)  =", "Characteristic capacity of a single shear plane pr. bolt :",
          "Number of effective bolts, nef_b", "Design capacity of bolts, Rd_bolt"}},
        {Language::nor,
         {"Enkelsnittet forbindelse :", "Beregning av k90 :", "Beregning av karakteristisk hullkantfasthet fhk :",
          "Overgurt     :", "Undergurt     :", "My,Rk  (Bolt, flytemoment)        =",
          "Fax,Rk (Skivens, trykkapasitet) =", "Karakteristisk kapasitet av et enkelt snitt pr. bolt:",
          "Effektive antall bolter, nef_b", "Dimensjonerende kapasitet av bolter, Rd_bolt"}},
    };
    for (const auto& c : cases) {
        const RecordingSurface r = sheet(design(c.language).s);
        for (const auto& t : c.texts) EXPECT_TRUE(printed(r, t)) << c.language << ": " << t;
    }
}

// The blue note says the rope effect is capped; its words stay whole and in order whether they
// fit beside the title (a narrow face) or run on over the next line (a wide one).
TEST(DetailSheet, RopeNoteIsBlueAndComplete) {
    // The note must come as exactly two blue texts. They are joined with a space only when the
    // first does not already end in one, and the result must equal the whole expected sentence.
    for (Language language : {Language::eng, Language::nor}) {
        const std::string expected =
            language == Language::eng
                ? "(The contribution from the Rope effect, Fax,Rk  is limited to 25% of the capacity calculated by "
                  "the Johansen part) "
                : "(Bidraget fra Rope effect, Fax,Rk er begrenset til 25% av kapasitet beregnet etter Johansen del) ";
        for (const double points_per_unit : {kPointsPerUnit, 6.5}) {
            RecordingSurface r(points_per_unit);
            draw_detail_sheet(r, design(language).s, SpacingTable{});
            std::vector<const DrawOp*> parts;
            for (const auto& op : r.ops())
                if (op.kind == DrawOp::Kind::text && op.colour == kBlue) parts.push_back(&op);
            ASSERT_EQ(parts.size(), 2u);
            std::string note = parts[0]->text;
            if (note.back() != ' ') note += ' ';
            EXPECT_EQ(note + parts[1]->text, expected) << language;
            EXPECT_DOUBLE_EQ(parts[1]->points[0].x, 2);
            // A larger points-per-unit value makes each text fewer units wide. At 6.5 the first
            // part fits beside the title, at x 45 in English or x 40 in Norwegian.
            if (points_per_unit > kPointsPerUnit) {  // narrow enough for the planned column
                EXPECT_DOUBLE_EQ(parts[0]->points[0].x, language == Language::eng ? 45 : 40);
            }
        }
    }
}

// Two bolts side by side across the beam have no row: both counts print as whole numbers.
TEST(DetailSheet, BoltCountAsWholeNumberWithoutRows) {
    // Connection type 4 at 90° with layout a gives layout 4.2.a, for which nef does not apply.
    // Each count is then a bold "2", and exactly two of them must be printed.
    const Design d = design(Language::eng, [](DesignState& s) {
        s.connection_type = 4;
        s.alpha = 90;
        s.layout_alt = LayoutAlt::a;
        add_connectors(s);
    });
    ASSERT_EQ(d.s.layout_code, "4.2.a");
    ASSERT_FALSE(d.s.nef_applies);
    const RecordingSurface r = sheet(d.s);
    int bold_twos = 0;
    for (const auto& op : r.ops())
        if (op.kind == DrawOp::Kind::text && op.text == "2" && op.font.bold) ++bold_twos;
    EXPECT_EQ(bold_twos, 2);  // nef_b and nef_c

    // The default design does use nef, so its bolt count prints with two decimals instead.
    const Design rows = design(Language::eng);
    ASSERT_TRUE(rows.s.nef_applies);
    const RecordingSurface rows_sheet = sheet(rows.s);  // the op lives in the surface
    const DrawOp& nef = text_op(rows_sheet, format_number(rows.s.nef_bolts, "0.00"));
    EXPECT_TRUE(nef.font.bold);
}

TEST(DetailSheet, UtilisationInGreenUpToOneAndDarkRedAbove) {
    struct Case {
        float utilisation;
        Colour colour;
    };
    for (const auto& c : {Case{0.98f, kGreen}, Case{1.0f, kGreen}, Case{1.05f, kDarkRed}}) {
        for (const bool connectors : {false, true}) {
            Design d = connectors ? design(Language::eng, add_connectors) : design(Language::eng);
            // The utilisation is overwritten after recalculation, and the sheet prints the value
            // it is given. The cases show that 1.0 is still green and only values above 1 turn
            // dark red.
            d.s.utilisation = c.utilisation;
            const RecordingSurface r = sheet(d.s);
            const DrawOp& value = text_op(r, format_number(c.utilisation, "0.00"));
            EXPECT_EQ(value.colour, c.colour) << c.utilisation;
            EXPECT_TRUE(value.font.bold);
            // The "=" before the ratio shares its colour only on the bolts-only line.
            const DrawOp* eq = nullptr;
            for (const auto& op : r.ops())
                if (op.kind == DrawOp::Kind::text && op.text == "=" && op.points[0].y == value.points[0].y) eq = &op;
            ASSERT_NE(eq, nullptr);
            EXPECT_EQ(eq->colour, connectors ? kBlack : c.colour);
        }
    }
}

TEST(DetailSheet, MemberNamesAndRolesFollowTheShearCode) {
    struct Case {
        Language language;
        int type;
        bool double_1, double_2;
        const char* t1_name;
        const char* t1_role;
        const char* t2_role;
    };
    const std::vector<Case> cases = {
        {Language::eng, 1, false, true, "Bottom chord :", "  (Double bottom chord)", "  (Single top chord)"},
        {Language::nor, 2, true, false, "Bjelke   :", "  (Dobbel bjelke)", "  (Enkel søyle)"},
        {Language::nor, 3, false, false, "Undergurt    :", "  (Enkel undergurt)", "  (Enkel overgurt)"},
        {Language::eng, 5, false, true, "Column :", "  (Double column)", "  (Single beam)"},
    };
    for (const auto& c : cases) {
        // Types 4 and up also get alpha 90, as in the bolt-count test. The expected member line is
        // the state's label, then the two-decimal thickness, then the role text for that case.
        const Design d = design(c.language, [&](DesignState& s) {
            s.connection_type = static_cast<std::int16_t>(c.type);
            if (c.type >= 4) s.alpha = 90;
            s.doubled = c.double_1 ? Doubled::member_1 : c.double_2 ? Doubled::member_2 : Doubled::none;
        });
        const RecordingSurface r = sheet(d.s);
        EXPECT_TRUE(printed(r, c.t1_name)) << d.s.shear_code;
        EXPECT_TRUE(printed(r, d.s.t1_label + format_number(d.s.t1, "0.00") + c.t1_role)) << d.s.shear_code;
        EXPECT_TRUE(printed(r, d.s.t2_label + format_number(d.s.t2, "0.00") + c.t2_role)) << d.s.shear_code;
    }
}

// These values are set after recalculation. No text may contain "nan" or "inf", yet the Beta label
// is still printed without its value.
TEST(DetailSheet, NonFiniteValuesPrintNothing) {
    Design d = design(Language::eng);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    d.s.rk_c = nan;
    d.s.beta = nan;
    d.s.utilisation = std::numeric_limits<float>::infinity();
    d.s.rd_bolts = nan;
    const RecordingSurface r = sheet(d.s);
    for (const auto& t : r.texts()) {
        EXPECT_EQ(t.find("nan"), std::string::npos) << t;
        EXPECT_EQ(t.find("inf"), std::string::npos) << t;
    }
    EXPECT_TRUE(printed(r, "Beta :  fh2k / fh1k = "));
}

// Wherever the planned columns are too narrow for the face, texts on one visual row still do
// not overlap one another and stay on the sheet (the fraction's numerator sits over its bar).
TEST(DetailSheet, NoTextsOverlapInAnyForm) {
    const std::vector<Design> designs = {design(Language::eng),
                                         design(Language::nor),
                                         design(Language::eng, add_connectors),
                                         design(Language::nor, add_connectors),
                                         design(Language::eng, double_member_1),
                                         design(Language::nor, [](DesignState& s) {
                                             double_member_1(s);
                                             add_connectors(s);
                                         })};
    for (const auto& d : designs) {
        RecordingSurface r(kPointsPerUnit);
        draw_detail_sheet(r, d.s, d.table);
        struct Span {
            const DrawOp* op;
            double left, right, top, height;
        };
        std::vector<Span> spans;
        // fh0k is left out of the spans, and trailing spaces are trimmed before measuring. The
        // surface font is set to each op's font first because text_width and text_height measure
        // with the current font.
        for (const auto& op : r.ops()) {
            if (op.kind != DrawOp::Kind::text || op.text == "fh0k") continue;
            r.font = op.font;
            std::string visible = op.text;
            visible.erase(visible.find_last_not_of(' ') + 1);
            spans.push_back(
                {&op, op.points[0].x, op.points[0].x + r.text_width(visible), op.points[0].y, r.text_height()});
            // Every text must end at x 100 or less, and its top (y minus its height) must not go
            // below 0.
            EXPECT_LE(spans.back().right, 100.0) << op.text;
            EXPECT_GE(op.points[0].y - r.text_height(), 0.0) << op.text;
        }
        for (std::size_t i = 0; i < spans.size(); ++i)
            for (std::size_t j = i + 1; j < spans.size(); ++j) {
                const Span &a = spans[i], &b = spans[j];
                // Two texts share a row when their y values differ by less than 60% of the taller
                // height. With a height of 2 units, that means less than 1.2 units apart.
                const bool same_row = std::fabs(a.top - b.top) < 0.6 * std::max(a.height, b.height);
                const bool overlap = a.left < b.right && b.left < a.right;
                EXPECT_FALSE(same_row && overlap) << d.s.language << " " << d.s.shear_code << ": \"" << a.op->text
                                                  << "\" and \"" << b.op->text << "\"";
            }
    }
}

// Drawing the same design again onto the same surface must leave exactly the same list of texts,
// not a longer one, and nothing from the first drawing may change the second.
TEST(DetailSheet, DrawingAgainGivesTheSameSheet) {
    const Design d = design(Language::nor);
    RecordingSurface r(kPointsPerUnit);
    draw_detail_sheet(r, d.s, d.table);
    const auto first = r.texts();
    draw_detail_sheet(r, d.s, d.table);
    EXPECT_EQ(r.texts(), first);
}

}  // namespace
}  // namespace lodrex
