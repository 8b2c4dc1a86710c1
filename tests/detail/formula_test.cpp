/*
 * Lays out small formula expressions into boxes of positioned ink, then checks the geometry of
 * fractions, roots, scripts and fences. It also checks the picture built from a box, and the set
 * of formula pictures with how they are fitted into report boxes. Formula trees are built from
 * text, italic, op, row, frac, root, sub, sup, subsup, parens and brackets, and layout(size) turns
 * them into a Box whose ink the helpers below search. Heights grow upward, so a higher baseline
 * has a larger y. The tests take 0.69 and 0.22 of the font size as a text's ascent and descent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "detail/formula_layout.h"
#include "detail/formula_pictures.h"
#include "surface/picture.h"

namespace lodrex {
namespace {

using namespace formula;

// Font size used for most layouts in these tests; a test may pass its own.
constexpr double kSize = 10;

// Returns the first text ink whose string equals text exactly, or nullptr; a text drawn twice is
// only found once, so tests look up strings that are unique in their formula.
const Ink* find_text(const Box& b, const std::string& text) {
    for (const auto& ink : b.ink)
        if (ink.kind == Ink::Kind::text && ink.text == text) return &ink;
    return nullptr;
}
// The x where a text ink ends: its start plus the advance the layout's own metric gives for that
// string, size and slant.
double right_of(const Ink& t) { return t.x + text_advance(t.text, t.size, t.italic); }
// The highest horizontal line: a fraction bar or the bar of a root.
const Ink* top_bar(const Box& b) {
    // Only horizontal lines count (y equal to y2); a later line at the same height does not
    // replace an earlier one, and nullptr means the box has no horizontal line.
    const Ink* best = nullptr;
    for (const auto& ink : b.ink)
        if (ink.kind == Ink::Kind::line && ink.y == ink.y2 && (!best || ink.y > best->y)) best = &ink;
    return best;
}

TEST(FormulaLayout, FractionStacksNumeratorOverBarOverDenominator) {
    const Box b = frac(text("a"), row({text("1"), op("+"), italic("β")}))->layout(kSize);
    const Ink* num = find_text(b, "a");
    const Ink* den = find_text(b, "1");
    const Ink* bar = top_bar(b);
    ASSERT_TRUE(num && den && bar);
    // With kSize 10 the numerator's baseline must sit more than 2.2 above the bar and the
    // denominator's more than 6.9 below it.
    EXPECT_GT(num->y - 0.22 * kSize, bar->y);  // numerator's descent clears the bar
    EXPECT_LT(den->y + 0.69 * kSize, bar->y);  // denominator's ascent stays below it
    EXPECT_LE(bar->x, den->x);
    // The bar spans the wider denominator from its first ink to the end of β.
    EXPECT_GE(bar->x2, right_of(*find_text(b, "β")));
    // Centred: the short numerator sits in the middle of the bar.
    EXPECT_NEAR(num->x + text_advance("a", kSize, false) / 2, (bar->x + bar->x2) / 2, 0.01);
    EXPECT_GT(b.ascent, 0.69 * kSize);
    EXPECT_GT(b.descent, 0.22 * kSize);
}

TEST(FormulaLayout, RootBarCoversTheWholeRadicand) {
    const Box b = root(row({text("2"), frac(italic("x"), text("4")), text("z")}))->layout(kSize);
    const Ink* bar = top_bar(b);
    ASSERT_TRUE(bar);
    // Extremes start beyond any plausible coordinate so the first text ink sets them; only text
    // ink counts, so the fraction bar inside the radicand is ignored.
    double lowest = 1e9, highest = -1e9, leftmost = 1e9, rightmost = -1e9;
    for (const auto& ink : b.ink) {
        if (ink.kind != Ink::Kind::text) continue;
        highest = std::max(highest, ink.y + 0.69 * ink.size);
        lowest = std::min(lowest, ink.y - 0.22 * ink.size);
        leftmost = std::min(leftmost, ink.x);
        rightmost = std::max(rightmost, right_of(ink));
    }
    EXPECT_GT(bar->y, highest);
    EXPECT_LT(bar->x, leftmost);
    EXPECT_GE(bar->x2, rightmost);
    // The sign's stroke reaches down to the radicand's bottom.
    double sign_bottom = 1e9;
    for (const auto& ink : b.ink)
        if (ink.kind == Ink::Kind::line) sign_bottom = std::min({sign_bottom, ink.y, ink.y2});
    EXPECT_LE(sign_bottom, lowest);
    // The box's ascent must include the root's bar, not just the tallest text.
    EXPECT_GE(b.ascent, bar->y);
}

TEST(FormulaLayout, ScriptsAreSmallerAndShifted) {
    const Box b =
        row({sub(italic("f"), text("h,1,k")), sup(italic("β"), text("2")), subsup(italic("t"), text("1"), text("3"))})
            ->layout(kSize);
    const Ink* f = find_text(b, "f");
    const Ink* s = find_text(b, "h,1,k");
    const Ink* p = find_text(b, "2");
    const Ink* t = find_text(b, "t");
    const Ink* t_sub = find_text(b, "1");
    const Ink* t_sup = find_text(b, "3");
    ASSERT_TRUE(f && s && p && t && t_sub && t_sup);
    // Scripts are set smaller than their base, subscripts below the baseline (y < 0) and
    // superscripts above it.
    EXPECT_LT(s->size, f->size);
    EXPECT_LT(s->y, 0);
    // The tolerance allows for rounding in the sum of x and advance.
    EXPECT_GE(s->x, right_of(*f) - 1e-9);
    EXPECT_GT(p->y, 0);
    EXPECT_LT(t_sub->y, 0);
    EXPECT_GT(t_sup->y, 0);
    // In a subsup the subscript starts exactly where the base ends, with no gap.
    EXPECT_DOUBLE_EQ(t_sub->x, right_of(*t));
    // Nothing runs into the next item.
    EXPECT_LE(right_of(*s), find_text(b, "β")->x);
    EXPECT_LE(right_of(*p), t->x);
}

TEST(FormulaLayout, FencesGrowWithTheirContent) {
    const Box flat = parens(row({text("1"), op("+"), italic("β")}))->layout(kSize);
    // A content one line high keeps the plain parenthesis glyphs.
    EXPECT_TRUE(find_text(flat, "("));
    EXPECT_TRUE(find_text(flat, ")"));

    const Box tall = brackets(frac(italic("t"), text("4")))->layout(kSize);
    // A fraction is too tall for a glyph, so the bracket is drawn with strokes and no "[" text
    // appears.
    EXPECT_FALSE(find_text(tall, "["));
    const Ink* num = find_text(tall, "t");
    const Ink* den = find_text(tall, "4");
    ASSERT_TRUE(num && den);
    // Vertical strokes on both sides reaching above the numerator and below the denominator.
    int tall_strokes = 0;
    // A stroke counts only when it is vertical (x equal to x2) and passes both the numerator's top
    // and the denominator's bottom; the two expected are the left and right bracket.
    for (const auto& ink : tall.ink)
        if (ink.kind == Ink::Kind::line && ink.x == ink.x2 && std::max(ink.y, ink.y2) > num->y + 0.69 * kSize &&
            std::min(ink.y, ink.y2) < den->y - 0.22 * kSize)
            ++tall_strokes;
    EXPECT_EQ(tall_strokes, 2);
}

TEST(FormulaLayout, PictureHasTheFormulaExtentAndItsFonts) {
    const Expr e = sub(italic("M"), text("y,Rk"));
    const Box b = e->layout(12);
    const auto pic = to_picture(e, 12, 2);
    // A margin of 2 on every side adds 4 to each extent, so a formula 30 wide becomes 34 points
    // wide.
    EXPECT_DOUBLE_EQ(pic->width_pt(), b.width + 4);
    EXPECT_DOUBLE_EQ(pic->height_pt(), b.ascent + b.descent + 4);
    // One text op for M and one for its subscript, with no lines.
    ASSERT_EQ(pic->ops().size(), 2u);
    EXPECT_EQ(pic->ops()[0].font.name, kFontName);
    EXPECT_TRUE(pic->ops()[0].font.italic);
    EXPECT_DOUBLE_EQ(pic->ops()[0].font.size, 12);
    EXPECT_FALSE(pic->ops()[1].font.italic);
    // The subscript is set at 0.7 of the size: 12 × 0.7 = 8.4 points.
    EXPECT_NEAR(pic->ops()[1].font.size, 12 * 0.7, 1e-9);
    for (const auto& op : pic->ops()) {
        EXPECT_GE(op.points[0].x, 0);
        EXPECT_LE(op.points[0].x, 100);
    }
}

// One formula mode: the texts its picture must contain, whether the text ax,Rk appears in it
// (rope), and whether it draws any line at all (root).
struct FormulaCase {
    FormulaId id;
    std::vector<std::string> symbols;
    bool rope;
    bool root;
};

// All distinct strings drawn as text; a set, so repeated texts count once.
std::set<std::string> texts_of(const Picture& p) {
    std::set<std::string> out;
    for (const auto& op : p.ops())
        if (op.kind == DrawOp::Kind::text) out.insert(op.text);
    return out;
}

TEST(FormulaPictures, EachModeShowsItsEquation) {
    const std::vector<FormulaCase> cases = {
        {FormulaId::a, {"f", "h,1,k", "t", "1", "d"}, false, false},
        {FormulaId::b, {"f", "h,2,k", "t", "2", "d"}, false, false},
        {FormulaId::c, {"h,1,k", "β", "2", "3", "−", "ax,Rk", "4"}, true, true},
        {FormulaId::d, {"1,05", "h,1,k", "β", "M", "y,Rk", "ax,Rk"}, true, true},
        {FormulaId::e, {"1,05", "h,1,k", "β", "M", "y,Rk", "ax,Rk"}, true, true},
        {FormulaId::f, {"1,15", "β", "M", "y,Rk", "h,1,k", "ax,Rk"}, true, true},
        {FormulaId::g, {"f", "h,1,k", "t", "1", "d"}, false, false},
        {FormulaId::h, {"0,5", "h,2,k", "t", "2", "d"}, false, false},
        {FormulaId::j, {"1,05", "h,1,k", "y,Rk", "ax,Rk"}, true, true},
        {FormulaId::k, {"1,15", "y,Rk", "ax,Rk"}, true, true},
    };
    for (const auto& c : cases) {
        const auto pic = formula_picture(c.id);
        ASSERT_TRUE(pic) << static_cast<int>(c.id);
        const auto texts = texts_of(*pic);
        for (const auto& s : c.symbols) EXPECT_TRUE(texts.count(s)) << static_cast<int>(c.id) << " lacks " << s;
        // A mode with rope false must not show ax,Rk at all.
        EXPECT_EQ(texts.count("ax,Rk") == 1, c.rope) << static_cast<int>(c.id);
        const bool has_lines = std::any_of(pic->ops().begin(), pic->ops().end(),
                                           [](const DrawOp& op) { return op.kind == DrawOp::Kind::line; });
        EXPECT_EQ(has_lines, c.root) << static_cast<int>(c.id);  // roots and bars only where the mode has them
        // formula_picture caches its result: a second call returns the same pointer.
        EXPECT_EQ(formula_picture(c.id), pic);  // built once
    }
    // Mode (e) divides by 1 + 2β and puts t2 under the moment; (d) has 2 + β and t1.
    EXPECT_NE(texts_of(*formula_picture(FormulaId::e)), texts_of(*formula_picture(FormulaId::c)));
}

// The report paints the formulas on a page measured in millimetres into boxes of fixed size;
// fitted without stretching, every formula still prints at 8 pt or more.
TEST(FormulaPictures, FitInTheReportBoxesLegibly) {
    // This local Box names a report box in millimetres and hides the layout Box within this test.
    struct Box {
        FormulaId id;
        double width_mm, height_mm;
    };
    const Box boxes[] = {{FormulaId::a, 18, 7},   {FormulaId::b, 18, 7},   {FormulaId::c, 111, 15},
                         {FormulaId::d, 111, 15}, {FormulaId::e, 109, 15}, {FormulaId::f, 60, 15},
                         {FormulaId::g, 18, 7},   {FormulaId::h, 18, 7},   {FormulaId::j, 111, 15},
                         {FormulaId::k, 60, 15}};
    // 72 / 25.4 ≈ 2.835 points per millimetre, so distances on the page convert to points.
    RecordingSurface page(72 / 25.4);
    page.set_scale(0, 297, 210, 0);
    for (const auto& b : boxes) {
        const auto pic = formula_picture(b.id);
        // Each box starts at x 30 with top 112 and a negative height, as y grows upward on this
        // page.
        const Rect box{30, 112, b.width_mm, -b.height_mm};
        const Rect r = fit_formula(*pic, page, box);
        // The fitted height in points over the picture's own height is the shrink factor; the
        // minus undoes the negative height. A 15 mm box is about 42.5 points high, so a picture 50
        // points high would get 0.85.
        const double scale = -r.height * page.points_per_unit_y() / pic->height_pt();
        EXPECT_LE(scale, 1.0 + 1e-9);
        // Taking 12 points as the formula's base size, the factor must stay at or above 2/3 so
        // text prints at 8 points or more.
        EXPECT_GE(12 * scale, 8.0) << static_cast<int>(b.id);
        EXPECT_NEAR(r.width * page.points_per_unit_y() / pic->width_pt(), scale, 1e-9);  // not stretched
        // Fitted formulas are flush with the box's left edge and never wider than it.
        EXPECT_DOUBLE_EQ(r.left, box.left);
        EXPECT_LE(r.width, box.width + 1e-9);
        EXPECT_NEAR(r.top + r.height / 2, box.top + box.height / 2, 1e-9);  // centred top to bottom
    }
}

TEST(FormulaPictures, DrawFormulaPaintsTheFittedPicture) {
    // 4.8 points per unit, so the 60 by 9 box below is 288 by 43.2 points.
    RecordingSurface s(4.8);
    s.set_scale(0, 100, 100, 0);
    const Rect box{10, 60, 60, -9};
    draw_formula(s, FormulaId::c, box);
    // Exactly one op is recorded: the cached picture of mode c placed at the rect fit_formula
    // computes for the same box.
    ASSERT_EQ(s.ops().size(), 1u);
    EXPECT_EQ(s.ops()[0].picture, formula_picture(FormulaId::c));
    const Rect expected = fit_formula(*formula_picture(FormulaId::c), s, box);
    EXPECT_DOUBLE_EQ(s.ops()[0].rect.top, expected.top);
    EXPECT_DOUBLE_EQ(s.ops()[0].rect.width, expected.width);
}

}  // namespace
}  // namespace lodrex
