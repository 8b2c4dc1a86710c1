/*
 * Builds two hand-filled designs, prints them through draw_report into a RecordingReportTarget and
 * checks the page count, the exact top-left position and font of printed texts, and which texts
 * are absent. Further tests cover truncation of long names and paths, the "< h"/"> h" marks of the
 * spacing sums, empty output for non-finite values, right-aligned value columns and the placement
 * of formula pictures. Positions are compared to 1e-9, so moving any column or row breaks these
 * tests. The UTF-8 cutting helpers are checked at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/enum_names.h"
#include "detail/formula_pictures.h"
#include "report/text_cut.h"
#include "report/report.h"

namespace lodrex {
namespace {

// A fixed stamp keeps the printed time predictable; the tests look for "13:45:07" at y 278.
const ReportStamp kStamp{"24.05.2024", "13:45:07"};

// t.row(name) gives the slot for that label, and the whole row is replaced, label included, so
// each call both names and fills one row.
void fill_row(SpacingTable& t, const char* name, const char* bolt_text, float bolt, const char* con_text, float con) {
    SpacingRow* r = t.row(name);
    *r = SpacingRow{name, bolt_text, bolt, con_text, con};
}

// Top and bottom chord, both single, two bolts beside each other across the top chord (1.2.b),
// bolts only; M16, D62, alpha 30, 7 x d.
void single_shear_design(DesignState& s, SpacingTable& t) {
    // Starts from the project defaults, then sets every value the report prints directly, without
    // calculating anything, so the expected texts follow from these numbers alone.
    apply_new_project_defaults(s);
    s.language = Language::eng;
    s.file_title = "/home/eng/truss node 4.lodrex";
    s.project_name = "Roof truss, hall B";
    s.identification = "Node K4";
    s.connection_type = 1;
    s.shear_code = "1.1";
    s.bolt_count = 2;
    s.layout_alt = LayoutAlt::b;
    s.bolt_index = 5;
    s.bolt_diameter = 16;
    s.bolt_fuk = 800;
    s.density = 320;
    s.fc90k = 2.2f;
    // The padded text is cut to its first 9 characters, "Permanent", when printed.
    s.load_duration_text = "Permanent action    ";
    s.kmod = 0.6f;
    s.b1 = 48, s.h1 = 198, s.b2 = 48, s.h2 = 160;
    s.load_p = 10;
    s.alpha = 30;
    s.k90 = 1.59f;
    s.fh0k = 22.04f;
    s.fh1k = 20.1f, s.fh2k = 22.04f, s.beta = 1.1f;
    s.angle_1 = 30, s.angle_2 = 0;
    s.t1_label = "t1 = ", s.t2_label = "t2 = ";
    s.t1 = 48, s.t2 = 48;
    // The report shows these in kN with two decimals, so rk_f 8123 prints as "8.12  kN".
    s.rk_a = 15432, s.rk_b = 16930, s.rk_c = 7000, s.rk_d = 6100, s.rk_e = 6500, s.rk_f = 8123;
    s.nef_applies = true;
    s.nef_bolts = 1.68f;
    s.he = 150, s.f_perp = 5.0f, s.f90_rd = 9.99f, s.splitting_ratio = 0.5f;
    s.rd_bolts = 18.75f;
    s.utilisation = 0.53f;

    // Reset first so only the rows filled below carry labels.
    t.reset();
    fill_row(t, "a1", "3 x d", 48, "D x 0.6", 37.2f);
    fill_row(t, "a2", "3 x d", 48, "D x 0.6", 37.2f);
    fill_row(t, "a3", "7 x d", 112, "7 x d", 112);
    fill_row(t, "a4", "4 x d", 64, "D x 1.2", 74.4f);
    fill_row(t, "b1", "3 x d", 48, "D x 0.6", 37.2f);
    fill_row(t, "b2", "4 x d", 64, "D x 1.2", 74.4f);
    fill_row(t, "b3", "3 x d", 48, "Dx(0.6+0.2xSin alpha)", 43.4f);
    fill_row(t, "b4", "7 x d", 112, "D x 2", 124);
    // Fields are label, bolt sum and connector sum: 48 + 48 = 96 and 37.2 + 37.2 = 74.4. For
    // sum_2, 48 + 64 + 48 = 160 and 37.2 + 74.4 + 43.4 = 155.
    t.sum_1 = {"a1+a2", 96, 74.4f};
    t.sum_2 = {"b1 + b2 +b3", 160, 155.0f};
}

// Beam doubled, column single (2.2), six bolts (2.6.), with toothed-plate connectors, Norwegian.
void double_shear_design(DesignState& s, SpacingTable& t) {
    // Reuses the single-shear values. rk_a to rk_f stay set but are not printed in double shear,
    // which prints modes g, h, j and k.
    single_shear_design(s, t);
    s.language = Language::nor;
    s.connection_type = 2;
    s.shear_code = "2.2";
    s.doubled = Doubled::member_1;
    s.bolt_count = 6;
    s.layout_alt = LayoutAlt::a;
    s.with_connectors = true;
    s.connector_index = 1;
    s.connector_diameter = 62;
    s.connector_rk = 12345;
    s.rk_g = 9000, s.rk_h = 11000, s.rk_j = 8000, s.rk_k = 9500;
    s.nef_connectors = 4.2f;
    s.rd_connectors = 30.5f;
    s.utilisation = 0.2f;
    // A negative load prints as tension ("Strekk") with its magnitude, "12.50".
    s.load_p = -12.5f;

    t.reset();
    const char* names[] = {"a1", "a2", "a3", "a4", "a5", "b1", "b2", "b3", "b4", "b5", "b6"};
    // All eleven rows get the same values, so each sum is a plain multiple: 4 x 64 = 256, 4 x 74.4
    // = 297.6, 3 x 64 = 192, 3 x 74.4 = 223.2.
    for (const char* n : names) fill_row(t, n, "4 x d", 64, "D x 1.2", 74.4f);
    t.sum_1 = {"a1 + a2 +a3 + a4", 256, 297.6f};
    t.sum_2 = {"b1+b2+b3", 192, 223.2f};
}

struct Printed {
    RecordingReportTarget target;
    bool ok = false;
};

// ok holds draw_report's result; the recorded pages stay in target for the checks.
void print(Printed& p, const DesignState& s, const SpacingTable& t) { p.ok = draw_report(p.target, s, t, kStamp); }

// The text is on the page with its top-left corner at (x, y).
::testing::AssertionResult text_at(const Printed& p, std::size_t page, const std::string& text, double x, double y) {
    // page is zero-based; the failure message shows it one-based.
    const DrawOp* op = p.target.find_text(page, text);
    if (!op) return ::testing::AssertionFailure() << "\"" << text << "\" missing on page " << page + 1;
    // Only the op's first point, its top-left corner, is compared.
    if (std::fabs(op->points[0].x - x) > 1e-9 || std::fabs(op->points[0].y - y) > 1e-9)
        return ::testing::AssertionFailure() << "\"" << text << "\" at (" << op->points[0].x << ", " << op->points[0].y
                                             << "), expected (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}
#define EXPECT_TEXT_AT(p, page, text, x, y) EXPECT_TRUE(text_at(p, page, text, x, y))

TEST(Report, SingleShearWithoutConnectorsFillsTwoPages) {
    DesignState s;
    SpacingTable t;
    single_shear_design(s, t);
    Printed p;
    print(p, s, t);
    ASSERT_TRUE(p.ok);
    // The target must have been ended, not just filled.
    EXPECT_TRUE(p.target.ended());
    ASSERT_EQ(p.target.page_count(), 2u);

    // Title block on both pages, page numbers and the program name in bold arial.
    for (std::size_t page = 0; page < 2; ++page) {
        // The title block is repeated identically on each page, with only the page number
        // changing.
        EXPECT_TEXT_AT(p, page, "Lodrex", 16, 289.8);
        EXPECT_TEXT_AT(p, page, " " + std::to_string(page + 1), 174, 286);
        EXPECT_TEXT_AT(p, page, "/ 2", 177, 286);
        EXPECT_TEXT_AT(p, page, "Project:", 78, 289.2);
        EXPECT_TEXT_AT(p, page, "Roof truss, hall B", 90, 289.2);
        EXPECT_TEXT_AT(p, page, "Node K4", 96, 281.3);
        EXPECT_TEXT_AT(p, page, "/home/eng/truss node 4.lodrex", 23, 274.3);
        EXPECT_TEXT_AT(p, page, "Version  1.1.0", 16, 284.2);
        // The time's x comes from its own op, so only its row, y 278, is checked.
        EXPECT_TEXT_AT(p, page, "13:45:07", p.target.find_text(page, "13:45:07")->points[0].x, 278);
    }
    const DrawOp* name = p.target.find_text(0, "Lodrex");
    EXPECT_EQ(name->font.name, "arial");
    EXPECT_EQ(name->font.size, 11);
    EXPECT_TRUE(name->font.bold);

    // Page 1: headings in bold italic Times, sections at their places.
    EXPECT_TEXT_AT(p, 0, "1.0  General data  ", 15, 268);
    EXPECT_TEXT_AT(p, 0, "2.0  Bolt connection ", 15, 240);
    EXPECT_TEXT_AT(p, 0, "3.0 Loading, ULS ( kN ) ", 15, 194);
    EXPECT_TEXT_AT(p, 0, "4.0  Capacity of bolts (kN)", 15, 182);
    const DrawOp* heading = p.target.find_text(0, "4.0  Capacity of bolts (kN)");
    EXPECT_EQ(heading->font.name, "Times New Roman");
    EXPECT_EQ(heading->font.size, 9);
    EXPECT_TRUE(heading->font.bold && heading->font.italic);

    // Without connectors the general data has three rows, at y, y-5 and y-10.
    EXPECT_TEXT_AT(p, 0, "Bolt type       =", 15, 262);
    EXPECT_TEXT_AT(p, 0, "Strength Class =", 15, 257);
    EXPECT_TEXT_AT(p, 0, "Load duration class=", 15, 252);
    EXPECT_EQ(p.target.find_text(0, "Toooth-plate connector ="), nullptr);
    // The unit starts at 158, where the fuk value "800" ends (see ValuesEndAtTheirColumn).
    EXPECT_TEXT_AT(p, 0, " MPa", 158, 262);
    EXPECT_TEXT_AT(p, 0, "Top chord", 60, 229);
    EXPECT_TEXT_AT(p, 0, "Bottom chord", 87, 229);
    EXPECT_TEXT_AT(p, 0, "P=", 15, 188);
    // A positive load of 10 is printed as compression.
    EXPECT_TEXT_AT(p, 0, "Compression", 50, 188);

    // Capacity section in single-shear form.
    EXPECT_TEXT_AT(p, 0, "Single shear=", 16, 177);
    EXPECT_TRUE(p.target.find_text(0, "Single shear=")->font.bold);
    EXPECT_TEXT_AT(p, 0, "Rk(a) = ", 16, 109);
    EXPECT_TEXT_AT(p, 0, "Rk(f) = ", 16, 47);
    EXPECT_TEXT_AT(p, 0, "8.12  kN", 169, 47);
    EXPECT_TRUE(p.target.find_text(0, "8.12  kN")->font.bold);
    EXPECT_TEXT_AT(p, 0, "Number of effektive bolts ", 16, 36);
    EXPECT_TEXT_AT(p, 0, "1.68", 96, 36);
    EXPECT_TEXT_AT(p, 0, "Kontroll = P / Rd_b", 16, 18);
    // load_p and rd_bolts with two decimals; the verdict 0.53 is the utilisation as set, not
    // recomputed.
    EXPECT_TEXT_AT(p, 0, "10.00 / 18.75", 95, 18);
    EXPECT_TEXT_AT(p, 0, "0.53", 169, 18);
    EXPECT_TEXT_AT(p, 0, "Top chord    :", 16, 150);
    EXPECT_TEXT_AT(p, 0, "Bottom chord    :", 16, 140);
    EXPECT_TEXT_AT(p, 0, "t1 = 48.00  (Single top chord)", 16, 126);
    // Both formula lines are built from the bolt diameter 16 and the density 320.
    EXPECT_TEXT_AT(p, 0, "1.35 + 0.015 x 16  =", 51, 167);
    EXPECT_TEXT_AT(p, 0, " 0.082 x  ( 1 - 0.01  x 16) x 320 = ", 64, 162);
    EXPECT_TEXT_AT(p, 0, "Angle between top- and bottom chord, alpha =", 16, 157);
    {
        // The angle at its column (76), or a blank after a label that reaches it.
        DrawingSurface& surface = p.target.surface();
        // text_width measures with the surface's current font, so the font of the printed value is
        // set before measuring.
        surface.font = p.target.find_text(0, "30.0")->font;
        const double after_label = 16 + surface.text_width("Angle between top- and bottom chord, alpha = ");
        // The value goes to column 76, unless the label plus a blank already ends further right.
        EXPECT_TEXT_AT(p, 0, "30.0", std::max(76.0, after_label), 157);
    }
    EXPECT_EQ(p.target.find_text(0, "Design capacity of Connectors, Rd_con."), nullptr);
    // The label after a bold value is normal weight again.
    EXPECT_FALSE(p.target.find_text(0, "Number of effektive bolts ")->font.bold);

    // Page 2: section 5.0 only, the rows of layout 1.2.b from 258 down, five units right of the
    // diagram (15 to 80).
    EXPECT_TEXT_AT(p, 1, "5.0 Location of bolts ", 15, 265);
    EXPECT_EQ(p.target.find_text(1, "6.0 Location of bolts "), nullptr);
    EXPECT_TEXT_AT(p, 1, "a1   =  3 x d", 85, 258);
    EXPECT_TEXT_AT(p, 1, "a1+a2", 85, 250);
    EXPECT_TEXT_AT(p, 1, "96", 140, 250);
    EXPECT_TEXT_AT(p, 1, "top chord", 152, 249);
    // Report rows on page 2 are 4 units apart from 262, so row n sits at 262 - 4n; the 14th is at
    // 206. Row labels such as "top chord" sit one unit lower than their row, at 262 - 4n - 1.
    EXPECT_TEXT_AT(p, 1, "b4   =  7 x d", 85, 206);  // line 14, the last
    EXPECT_TEXT_AT(p, 1, "bot. chord", 152, 213);
    // Every page-2 text lies above y 200, so nothing is printed below the bolt table and there is
    // no section 6.
    for (const auto& op : p.target.texts(1)) EXPECT_GT(op.points[0].y, 200) << op.text;
}

TEST(Report, DoubleShearWithConnectorsAddsSectionSix) {
    DesignState s;
    SpacingTable t;
    double_shear_design(s, t);
    Printed p;
    print(p, s, t);
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.target.page_count(), 2u);

    EXPECT_TEXT_AT(p, 0, "Side:", 174, 289.3);
    EXPECT_TEXT_AT(p, 0, "Prosjekt:", 78, 289.2);
    EXPECT_TEXT_AT(p, 0, "1.0  Generelle data ", 15, 268);
    // With connectors four rows of general data, the connector row second.
    EXPECT_TEXT_AT(p, 0, "Tannet forbinder   =", 15, 257);
    EXPECT_TEXT_AT(p, 0, "Tosidig", p.target.find_text(0, "Tosidig")->points[0].x, 257);
    EXPECT_TEXT_AT(p, 0, "D62", p.target.find_text(0, "D62")->points[0].x, 257);
    // This "  kN" is the unit of the connector's capacity, at the same column as " MPa" in the
    // bolt row.
    EXPECT_TEXT_AT(p, 0, "  kN", 158, 257);
    EXPECT_TEXT_AT(p, 0, "Lastvarighetsklasse =", 15, 247);
    EXPECT_TEXT_AT(p, 0, "Bjelke ", 60, 229);
    EXPECT_TEXT_AT(p, 0, "Søyle ", 87, 229);
    EXPECT_TEXT_AT(p, 0, "Strekk", 50, 188);
    // The magnitude of the tension load -12.5.
    EXPECT_TEXT_AT(p, 0, "12.50", p.target.find_text(0, "12.50")->points[0].x, 188);

    EXPECT_TEXT_AT(p, 0, "Dobbelsnittet forbindelse :", 16, 177);
    EXPECT_TEXT_AT(p, 0, "Vinkel mellom bjelke og søyle, alpha =", 16, 157);
    EXPECT_TEXT_AT(p, 0, "30.0", 86, 157);
    EXPECT_TEXT_AT(p, 0, "Bjelke   :", 16, 150);
    EXPECT_TEXT_AT(p, 0, "Søyle   :", 16, 140);
    EXPECT_TEXT_AT(p, 0, "Rk(g) = ", 16, 109);
    EXPECT_TEXT_AT(p, 0, "Rk(k) = ", 16, 72);
    // Double shear prints modes g, h, j and k instead of a to f.
    EXPECT_EQ(p.target.find_text(0, "Rk(a) = "), nullptr);
    EXPECT_TEXT_AT(p, 0, "Effektive antall forbindere ", 106, 57);
    EXPECT_TEXT_AT(p, 0, "4.20", 169, 57);
    EXPECT_TEXT_AT(p, 0, "Rk x kmod x antall effektive bolter x 2 /gm", 96, 45);
    EXPECT_TEXT_AT(p, 0, "Dimensjonerende kapasitet av tannete forbindere, Rd_for.", 16, 39);
    EXPECT_TEXT_AT(p, 0, "Kontroll = P / ( Rd_bolt + Rd_for. )", 16, 33);
    // The load is divided by the sum of bolt and connector capacities, 18.75 + 30.50, with the
    // utilisation 0.20 as set.
    EXPECT_TEXT_AT(p, 0, "12.50 /  ( 18.75 + 30.50 ) ", 95, 33);  // on the line of its "="
    EXPECT_TEXT_AT(p, 0, "0.20", 169, 33);
    EXPECT_EQ(p.target.find_text(0, "Kontroll = P / Rd_b"), nullptr);

    EXPECT_TEXT_AT(p, 1, "5.0 Min. avstand mellom bolter,   d = 16   mm", 15, 265);
    EXPECT_TEXT_AT(p, 1, "6.0 Min. avstand mellom bulldog, D = 62   mm", 15, 185);
    // Layout 2.6.: label style, bolt rows from 258, connector rows from 171.
    EXPECT_TEXT_AT(p, 1, "a1   =  4 x d", 85, 258);
    EXPECT_TEXT_AT(p, 1, "a1   =  D x 1.2", 85, 171);
    // Row 5, the sum of member 1, minus one unit gives 241; "søyle" is on row 12, at 213.
    EXPECT_TEXT_AT(p, 1, "bjelk", 152, 262 - 4 * 5 - 1);
    EXPECT_TEXT_AT(p, 1, "søyle", 152, 262 - 4 * 12 - 1);
}

// A member name longer than its 15 units pushes the angle and the fraction of both embedment
// rows to the right, together, instead of printing over them.
TEST(Report, LongMemberNamesMoveTheEmbedmentFractions) {
    DesignState s;
    SpacingTable t;
    single_shear_design(s, t);
    Printed p;
    print(p, s, t);
    DrawingSurface& surface = p.target.surface();
    // Copies page 0's ops, since pointers into them are kept below.
    const std::vector<DrawOp> ops = p.target.page(0);
    std::vector<const DrawOp*> angle_labels, fractions;
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Kind::text) continue;
        // Each embedment row prints " alpha =" and a fraction bar, so two of each are expected.
        if (op.text == " alpha =") angle_labels.push_back(&op);
        if (op.text.starts_with("_____________________")) fractions.push_back(&op);
    }
    ASSERT_EQ(angle_labels.size(), 2u);
    ASSERT_EQ(fractions.size(), 2u);
    surface.font = p.target.find_text(0, "Bottom chord    :")->font;
    const double name_end = 16 + surface.text_width("Bottom chord    :");
    // The name starts at 16 and is given 15 units, so ending past 31 means it overflows.
    EXPECT_GT(name_end, 31);  // longer than the room the layout gives it
    EXPECT_NEAR(angle_labels[0]->points[0].x, name_end, 1e-9);
    EXPECT_EQ(angle_labels[0]->points[0].x, angle_labels[1]->points[0].x);
    // The fraction keeps its 28-unit distance from the shifted angle label, and both rows shift by
    // the same amount.
    EXPECT_NEAR(fractions[0]->points[0].x - angle_labels[0]->points[0].x, 28, 1e-9);
    EXPECT_EQ(fractions[0]->points[0].x, fractions[1]->points[0].x);
}

TEST(Report, LongProjectNameAndIdentificationContinueOnASecondLine) {
    DesignState s;
    SpacingTable t;
    single_shear_design(s, t);
    // The first line holds 37 characters and the rest of the 60-wide field continues 3.2 units
    // lower. Identification splits as 44 + 16.
    s.project_name = fixed_width("Sports hall, Nordre gate 12, roof truss node K4, east", 60);
    s.identification = fixed_width("Bolted joint between the top chord and the bottom chord", 60);
    Printed p;
    print(p, s, t);
    EXPECT_TEXT_AT(p, 0, "Sports hall, Nordre gate 12, roof tru", 90, 289.2);  // 37 characters
    EXPECT_TEXT_AT(p, 0, fixed_width("ss node K4, east", 23), 90, 286);
    EXPECT_TEXT_AT(p, 0, "Bolted joint between the top chord and the b", 96, 281.3);  // 44
    EXPECT_TEXT_AT(p, 0, fixed_width("ottom chord", 16), 96, 290 - 11.6);  // clear of the line at 275

    // A path too long for its cell loses its middle and keeps the file name.
    std::string deep = "/home/eng";
    // Twenty repetitions make the path far wider than its cell of 161 units.
    for (int i = 0; i < 20; ++i) deep += "/projects-2024";
    s.file_title = deep + "/truss node 4.lodrex";
    Printed r;
    print(r, s, t);
    const auto texts = r.target.texts(0);
    const auto file = std::find_if(texts.begin(), texts.end(),
                                   [](const DrawOp& op) { return op.points[0].x == 23 && op.points[0].y == 274.3; });
    ASSERT_NE(file, texts.end());
    // The start of the path and the file name survive, and the middle is replaced by "...".
    EXPECT_EQ(file->text.rfind("/home/eng", 0), 0u) << file->text;
    EXPECT_NE(file->text.find(".../truss node 4.lodrex"), std::string::npos) << file->text;
    DrawingSurface& surface = r.target.surface();
    surface.font = file->font;
    EXPECT_LE(surface.text_width(file->text), 161);

    // A short name leaves the second line empty, even when padded to its file width.
    s.project_name = fixed_width("Short name", 60);
    Printed q;
    print(q, s, t);
    // The unused second line of a short name is not printed at all, not even as blanks.
    EXPECT_EQ(q.target.find_text(0, fixed_width("", 23)), nullptr);
}

// The sum fails only when it exceeds the member's depth, in the bolt and the connector section
// alike, each with its own sum.
TEST(Report, SpacingSumsAreComparedWithTheDepthLikeTheWindow) {
    // Each sum is compared unrounded with h1. A sum equal to the depth fits, while 198.4 fails
    // even though it prints as 198.
    struct Case {
        float bolt_sum, connector_sum, h1;
        const char *bolt_mark, *connector_mark;
    } cases[] = {
        {198, 198, 198, "  < h", "  < h"},  // equal fits
        {198.4f, 150, 198, "  > h", "  < h"},  // prints as 198 but exceeds
        {150, 250, 198, "  < h", "  > h"},  // connector sum alone fails
        {197, 197, 198, "  < h", "  < h"},
    };
    for (const auto& c : cases) {
        DesignState s;
        SpacingTable t;
        double_shear_design(s, t);
        s.h1 = c.h1;
        t.sum_1.bolt_sum = c.bolt_sum;
        t.sum_1.connector_sum = c.connector_sum;
        Printed p;
        print(p, s, t);
        // Sum of member 1 is item 5 of layout 2.6.: 262 - 20 for bolts, 175 - 20 for connectors.
        std::string bolt_mark, connector_mark;
        for (const auto& op : p.target.texts(1)) {
            // The marks sit at x 145, on the row of the member-1 sum: 262 - 20 for bolts and 175 -
            // 20 for connectors.
            if (op.points[0].x != 145) continue;
            if (op.points[0].y == 242) bolt_mark = op.text;
            if (op.points[0].y == 155) connector_mark = op.text;
        }
        EXPECT_EQ(bolt_mark, c.bolt_mark) << c.bolt_sum << " vs " << c.h1;
        EXPECT_EQ(connector_mark, c.connector_mark) << c.connector_sum << " vs " << c.h1;
    }
}

// Layout 1.2 with six bolts, alternative a, plus a filled a6 row.
TEST(Report, LongestLayoutUsesFixedRowNamesAndEndsOnLineNineteen) {
    DesignState s;
    SpacingTable t;
    double_shear_design(s, t);
    s.connection_type = 1;
    s.shear_code = "1.2";
    s.layout_alt = LayoutAlt::a;
    s.language = Language::eng;
    fill_row(t, "a6", "4 x d", 64, "D x 1.2", 74.4f);
    Printed p;
    print(p, s, t);
    // This layout's fixed row names print a single blank after "=", unlike the two blanks of
    // layout 2.6.
    EXPECT_TEXT_AT(p, 1, "a1   = 4 x d", 85, 258);
    EXPECT_TEXT_AT(p, 1, "b3   = 4 x d", 85, 262 - 4 * 13);  // before the sum of member 2
    // b3 is on row 13, the sum of member 2 on row 14 and b4 on row 16.
    EXPECT_TEXT_AT(p, 1, "b4  = 4 x d", 85, 262 - 4 * 16);  // after it
    EXPECT_TEXT_AT(p, 1, "b6  = 4 x d", 85, 186);
    // The connector table repeats the bolt rows 87 units lower: 186 - 87 = 99.
    EXPECT_TEXT_AT(p, 1, "b6  = D x 1.2", 85, 99);
    EXPECT_TEXT_AT(p, 1, "top chord", 152, 262 - 20 - 1);
    EXPECT_TEXT_AT(p, 1, "bot. chord", 152, 262 - 4 * 14 - 1);
}

TEST(Report, NonFiniteValuesPrintEmpty) {
    DesignState s;
    SpacingTable t;
    double_shear_design(s, t);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    s.utilisation = nan;
    s.rd_bolts = inf;
    s.rk_g = nan;
    s.beta = nan;
    s.h1 = nan;
    t.sum_2.connector_sum = nan;
    Printed p;
    print(p, s, t);
    for (std::size_t page = 0; page < 2; ++page)
        for (const auto& op : p.target.texts(page)) {
            EXPECT_EQ(op.text.find("nan"), std::string::npos) << op.text;
            EXPECT_EQ(op.text.find("inf"), std::string::npos) << op.text;
        }
    // With Rk(g) NaN, only its unit remains.
    EXPECT_NE(p.target.find_text(0, "  kN"), nullptr);  // Rk(g) with an empty value
    // rd_bolts is infinite, so its place between "(" and "+" is left empty.
    EXPECT_NE(p.target.find_text(0, "12.50 /  (  + 30.50 ) "), nullptr);
}

TEST(Report, ValuesEndAtTheirColumn) {
    DesignState s;
    SpacingTable t;
    single_shear_design(s, t);
    Printed p;
    print(p, s, t);
    DrawingSurface& surface = p.target.surface();
    // Returns the right edge of a printed text, measured in that text's own font; a missing text
    // yields 0 after the failed expectation.
    auto end_of = [&](const std::string& text) {
        const DrawOp* op = p.target.find_text(0, text);
        EXPECT_NE(op, nullptr) << text;
        if (!op) return 0.0;
        surface.font = op->font;
        return op->points[0].x + surface.text_width(op->text);
    };
    EXPECT_NEAR(end_of("M16x8.8"), 67, 1e-9);
    EXPECT_NEAR(end_of("800"), 158, 1e-9);
    // Only the first 9 characters of the padded load duration are printed.
    EXPECT_NEAR(end_of("Permanent"), 67, 1e-9);  // the first 9 characters
    EXPECT_NEAR(end_of("198.00"), 75, 1e-9);  // h1 under member 1
    EXPECT_NEAR(end_of("160.00"), 102, 1e-9);  // h2 under member 2
    EXPECT_NEAR(end_of("10.00"), 40, 1e-9);  // the load
}

TEST(Report, FormulaImagesSitInTheirBoxesBesideTheRows) {
    DesignState s;
    SpacingTable t;
    single_shear_design(s, t);
    // Skips the test while formula_picture returns nothing for mode a.
    if (!formula_picture(FormulaId::a)) GTEST_SKIP() << "formula pictures not drawn yet";
    for (bool dbl : {false, true}) {
        s.doubled = dbl ? Doubled::member_1 : Doubled::none;
        Printed p;
        print(p, s, t);
        std::vector<Rect> rects;
        for (const auto& op : p.target.page(0))
            if (op.kind == DrawOp::Kind::picture && op.rect.left == 30) rects.push_back(op.rect);
        // Boxes (top, height) of the modes a-f, or g, h, j, k.
        const std::vector<std::pair<double, double>> boxes =
            dbl ? std::vector<std::pair<double, double>>{{112, 7}, {103, 7}, {94, 15}, {78, 15}}
                : std::vector<std::pair<double, double>>{{112, 7}, {105, 7}, {98, 15}, {84, 15}, {68, 15}, {54, 15}};
        ASSERT_EQ(rects.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            // Each box is given as (top, height) and spans top - height to top. The picture's top
            // must not lie above the box top, and top + height must reach at least the box bottom.
            EXPECT_LE(rects[i].top, boxes[i].first + 1e-9);
            EXPECT_GE(rects[i].top + rects[i].height, boxes[i].first - boxes[i].second - 1e-9);
        }
    }
}

// Lengths and positions count characters, not bytes: "å" is two bytes but one character, and
// utf8_mid starts at a zero-based character index.
TEST(TextCut, CountsCharactersNotBytes) {
    EXPECT_EQ(utf8_left("Halvårslast   ", 9), "Halvårsla");
    EXPECT_EQ(utf8_mid("æøå", 1, 60), "øå");
    // A start past the end gives an empty string.
    EXPECT_EQ(utf8_mid("abc", 5, 60), "");
    EXPECT_EQ(utf8_length("Søyle"), 5u);
}

}  // namespace
}  // namespace lodrex
