// The spacing diagrams, read from their recorded operations: which names they carry, where the
// load arrow points, where the column ends, and that the names stay readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "drawings/drawing_style.h"
#include "drawings/drawings.h"
#include "spacing/layouts.h"
#include "drawings/sketch.h"
#include "spacing/spacing_rules.h"
#include "surface/picture.h"
#include "tests/drawings/drawing_checks.h"

namespace lodrex {
namespace {

// The named distances of every layout as the layout catalogue lists them.
const std::map<std::string, std::string> kCatalogue = {
    {"1.1. ", "a1 a2 a3 b1 b2 b3"},
    {"1.2.a", "a1 a2 a3 a4 b1 b2 b3 b4"},
    {"1.2.b", "a1 a2 a3 a4 b1 b2 b3 b4"},
    {"1.3.a", "a1 a2 a3 a4 a5 b1 b2 b3 b4 b5"},
    {"1.3.b", "a1 a2 a3 a4 a5 b1 b2 b3 b4 b5"},
    {"1.4. ", "a1 a2 a3 a4 a5 b1 b2 b3 b4 b5"},
    {"1.6. ", "a1 a2 a3 a4 a5 a6 b1 b2 b3 b4 b5 b6"},
    {"2.1. ", "a1 a2 b1 b2 b3"},
    {"2.2. ", "a1 a2 a3 b1 b2 b3 b4"},
    {"2.3. ", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"2.4. ", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"2.6. ", "a1 a2 a3 a4 a5 b1 b2 b3 b4 b5 b6"},
    {"3.1. ", "a1 a2 b1 b2 b3"},
    {"3.2.a", "a1 a2 a3 b1 b2 b3 b4"},
    {"3.2.b", "a1 a2 a3 b1 b2 b3 b4"},
    {"3.3.a", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"3.3.b", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"3.4. ", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"3.6. ", "a1 a2 a3 a4 a5 b1 b2 b3 b4 b5 b6"},
    {"4.1. ", "a1 a2 a3 b1 b2 b3"},
    {"4.2.a", "a1 a2 a3 b1 b2 b3 b4"},
    {"4.2.b", "a1 a2 a3 a4 b1 b2 b3"},
    {"4.3.a", "a1 a2 a3 b1 b2 b3 b4 b5"},
    {"4.3.b", "a1 a2 a3 a4 a5 b1 b2 b3"},
    {"4.4. ", "a1 a2 a3 a4 b1 b2 b3 b4"},
    {"4.6.a", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"4.6.b", "a1 a2 a3 a4 a5 b1 b2 b3 b4"},
    {"5.1. ", "a1 a2 a3 b1 b2 b3"},
    {"5.2.a", "a1 a2 a3 b1 b2 b3 b4"},
    {"5.2.b", "a1 a2 a3 a4 b1 b2 b3"},
    {"5.3.a", "a1 a2 a3 b1 b2 b3 b4 b5"},
    {"5.3.b", "a1 a2 a3 a4 a5 b1 b2 b3"},
    {"5.4. ", "a1 a2 a3 a4 b1 b2 b3 b4"},
    {"5.6.a", "a1 a2 a3 a4 b1 b2 b3 b4 b5"},
    {"5.6.b", "a1 a2 a3 a4 a5 b1 b2 b3 b4"},
};

// Splits on whitespace into a multiset, so a name listed twice counts twice.
std::multiset<std::string> words(const std::string& s) {
    std::multiset<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.insert(w);
    return out;
}

// Builds the diagram for one catalogue layout from its type, bolt count and alternative;
// compression picks which load case is drawn.
std::shared_ptr<const Picture> diagram(const Layout& l, bool compression) {
    return spacing_diagram(l.type, l.bolt_count, layout_alt_of(l), compression);
}

// "a1".."b12": a letter a or b followed by digits.
bool is_name(const std::string& text) {
    // The leading letter must be a or b and every other character a digit; at least one digit is
    // needed, so a lone a or b is no name.
    return text.size() >= 2 && (text[0] == 'a' || text[0] == 'b') &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A multiset, so a name drawn twice fails the comparison with the catalogue.
std::multiset<std::string> drawn_names(const Picture& p) {
    std::multiset<std::string> out;
    for (const auto& op : p.ops())
        if (op.kind == DrawOp::Kind::text && is_name(op.text)) out.insert(op.text);
    return out;
}

// Bolts are filled ellipses in the bolt colour; each is represented by its first point.
std::vector<Point> bolts(const Picture& p) {
    std::vector<Point> out;
    for (const auto& op : p.ops())
        if (op.kind == DrawOp::Kind::ellipse && op.filled && op.colour == style::kBolt) out.push_back(op.points[0]);
    return out;
}

// Every non-text op in the force colour belongs to the arrow, shaft and head alike.
bool is_arrow(const DrawOp& op) { return op.kind != DrawOp::Kind::text && op.colour == style::kForce; }

// Exact comparison of kind, text, colour, fill, line width and style, font size and every point;
// doubles are compared with !=, so any shift counts as a difference.
bool same(const DrawOp& a, const DrawOp& b) {
    if (a.kind != b.kind || a.text != b.text || a.colour != b.colour || a.filled != b.filled ||
        a.line_width != b.line_width || a.line_style != b.line_style || a.font.size != b.font.size ||
        a.points.size() != b.points.size())
        return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x || a.points[i].y != b.points[i].y) return false;
    return true;
}

TEST(SpacingDiagram, CarriesExactlyTheNamesOfItsLayoutOnce) {
    // The catalogue must list every layout, and each diagram is checked for both load directions.
    ASSERT_EQ(all_layouts().size(), kCatalogue.size());
    for (const auto& l : all_layouts())
        for (bool compression : {true, false}) {
            const auto p = diagram(l, compression);
            ASSERT_NE(p, nullptr) << l.code;
            EXPECT_EQ(drawn_names(*p), words(kCatalogue.at(l.code))) << l.code << (compression ? " C" : " T");
        }
}

TEST(SpacingDiagram, NamesAreTheRowsOfTheSpacingTable) {
    for (const auto& l : all_layouts())
        for (float load : {25.0f, -25.0f}) {
            DesignState s;
            // The shear code is the layout's type followed by .1.
            s.shear_code = std::to_string(l.type) + ".1";
            s.connection_type = static_cast<std::int16_t>(l.type);
            s.bolt_count = static_cast<std::int16_t>(l.bolt_count);
            s.layout_alt = layout_alt_of(l);
            s.bolt_diameter = 16;
            s.connector_diameter = 62;
            // Types 4 and 5 are checked at 90 degrees, the others at 30.
            s.alpha = l.type >= 4 ? 90.0f : 30.0f;
            s.load_p = load;
            SpacingTable table;
            compute_spacing_table(s, table);
            std::multiset<std::string> rows;
            for (const auto* group : {&table.a, &table.b})
                for (const auto& r : *group)
                    if (!r.label.empty()) rows.insert(std::string(r.label));
            // Only table rows with a label are names; a positive load is matched against the
            // compression diagram.
            EXPECT_EQ(drawn_names(*diagram(l, load > 0)), rows) << l.code;
        }
}

TEST(SpacingDiagram, HasOneBoltPerFastenerOfTheLayout) {
    // Each layout's bolt count must equal the number of filled bolt ellipses in its compression
    // diagram.
    for (const auto& l : all_layouts()) EXPECT_EQ(bolts(*diagram(l, true)).size(), std::size_t(l.bolt_count)) << l.code;
}

TEST(SpacingDiagram, CompressionAndTensionDifferOnlyInTheArrow) {
    for (const auto& l : all_layouts()) {
        const auto c = diagram(l, true), t = diagram(l, false);
        std::vector<DrawOp> rest_c, rest_t, arrow_c, arrow_t;
        // Ops are split in drawing order into arrow and the rest; the rest must match op for op
        // between the two diagrams.
        for (const auto& op : c->ops()) (is_arrow(op) ? arrow_c : rest_c).push_back(op);
        for (const auto& op : t->ops()) (is_arrow(op) ? arrow_t : rest_t).push_back(op);
        ASSERT_EQ(rest_c.size(), rest_t.size()) << l.code;
        for (std::size_t i = 0; i < rest_c.size(); ++i)
            EXPECT_TRUE(same(rest_c[i], rest_t[i])) << l.code << " op " << i;
        // There must be an arrow, drawn with as many ops both ways, and at least one of its ops
        // must differ.
        ASSERT_FALSE(arrow_c.empty()) << l.code;
        ASSERT_EQ(arrow_c.size(), arrow_t.size()) << l.code;
        bool differs = false;
        for (std::size_t i = 0; i < arrow_c.size(); ++i) differs = differs || !same(arrow_c[i], arrow_t[i]);
        EXPECT_TRUE(differs) << l.code;
    }
}

// The tip of the filled force arrowhead and the middle of its base.
std::pair<Point, Point> force_arrowhead(const Picture& p) {
    // Takes the first filled force-coloured triangle; if none exists it records a failure and
    // returns two zero points.
    for (const auto& op : p.ops())
        if (op.kind == DrawOp::Kind::polygon && op.filled && op.colour == style::kForce && op.points.size() == 3) {
            // The tip faces the shortest side.
            const auto& q = op.points;
            const auto d = [](Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); };
            int tip = 0;
            double shortest = 1e9;
            for (int i = 0; i < 3; ++i) {
                // The side opposite vertex i joins the other two vertices. For a head with tip (0,
                // 0) and base corners (10, −2) and (10, 2), the side opposite vertex 0 is 4 long
                // and the others about 10.2, so vertex 0 is the tip.
                const double side = d(q[(i + 1) % 3], q[(i + 2) % 3]);
                if (side < shortest) shortest = side, tip = i;
            }
            const Point a = q[(tip + 1) % 3], b = q[(tip + 2) % 3];
            // The base middle is the average of the two other vertices.
            return {q[tip], {(a.x + b.x) / 2, (a.y + b.y) / 2}};
        }
    ADD_FAILURE() << "no force arrowhead";
    return {};
}

TEST(SpacingDiagram, ArrowPointsTowardsTheJointUnderCompressionAndAwayUnderTension) {
    for (const auto& l : all_layouts())
        for (bool compression : {true, false}) {
            const auto p = diagram(l, compression);
            Point joint{0, 0};
            const auto bs = bolts(*p);
            // The joint is the mean of the bolt centres; with no bolts the loop does nothing and
            // it stays at the origin.
            for (const auto& b : bs) joint = {joint.x + b.x / bs.size(), joint.y + b.y / bs.size()};
            const auto [tip, base] = force_arrowhead(*p);
            const double to_tip = std::hypot(tip.x - joint.x, tip.y - joint.y);
            const double to_base = std::hypot(base.x - joint.x, base.y - joint.y);
            // Under compression the tip is nearer the joint than the base; under tension it is the
            // other way round.
            if (compression)
                EXPECT_LT(to_tip, to_base) << l.code;
            else
                EXPECT_GT(to_tip, to_base) << l.code;
        }
}

TEST(SpacingDiagram, ColumnEndsAboveTheBoltsInType4AndBelowInType5) {
    for (const auto& l : all_layouts()) {
        if (l.type < 4) continue;
        const auto p = diagram(l, true);
        // The column's end distance is the last b name; its name sits beside its dimension line.
        const auto names = words(kCatalogue.at(l.code));
        // Names are compared by their number, so b10 beats b9 where a string comparison would not.
        std::string last_b;
        for (const auto& n : names)
            if (n[0] == 'b' && (last_b.empty() || std::stoi(n.substr(1)) > std::stoi(last_b.substr(1)))) last_b = n;
        const DrawOp* label = nullptr;
        for (const auto& op : p->ops())
            if (op.kind == DrawOp::Kind::text && op.text == last_b) label = &op;
        ASSERT_NE(label, nullptr) << l.code;
        // The centre of the label's glyph box gives its height; picture y grows upward, so above
        // means a larger y.
        const double y = test::glyph_box(*p, *label).centre().y;
        double lowest = 1e9, highest = -1e9;
        for (const auto& b : bolts(*p)) lowest = std::min(lowest, b.y), highest = std::max(highest, b.y);
        // Type 4 places the column end above the highest bolt, type 5 below the lowest.
        if (l.type == 4)
            EXPECT_GT(y, highest) << l.code;
        else
            EXPECT_LT(y, lowest) << l.code;
    }
}

TEST(SpacingDiagram, Types4And5ShareTheirArrangement) {
    for (const auto& l : all_layouts()) {
        if (l.type != 4) continue;
        const auto four = diagram(l, true);
        // Each type 4 layout is compared with type 5 drawn with the same count and alternative.
        const auto five = spacing_diagram(5, l.bolt_count, layout_alt_of(l), true);
        EXPECT_EQ(drawn_names(*four), drawn_names(*five)) << l.code;
        // Same bolt pattern, the column merely going the other way: equal spread across and up.
        const auto spread = [](const std::vector<Point>& ps) {
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            for (const auto& q : ps)
                x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
            return std::pair{x1 - x0, y1 - y0};
        };
        const auto [w4, h4] = spread(bolts(*four));
        const auto [w5, h5] = spread(bolts(*five));
        // Only the spread is compared, so the whole group may sit elsewhere in the picture.
        EXPECT_NEAR(w4, w5, 1e-9) << l.code;
        EXPECT_NEAR(h4, h5, 1e-9) << l.code;
    }
}

TEST(SpacingDiagram, TextsStayInsideThePictureAndClearOfLinesAndEachOther) {
    for (const auto& l : all_layouts())
        for (bool compression : {true, false})
            for (const auto& problem : test::unreadable_texts(*diagram(l, compression)))
                ADD_FAILURE() << l.code << (compression ? " compression: " : " tension: ") << problem;
}

TEST(SpacingDiagram, UnknownTypeOrCountHasNone) {
    // Types 0 and 6 are outside the known types; five bolts in type 1 and zero in type 2 have no
    // arrangement.
    EXPECT_EQ(spacing_diagram(0, 2, LayoutAlt::a, true), nullptr);
    EXPECT_EQ(spacing_diagram(6, 2, LayoutAlt::a, true), nullptr);
    EXPECT_EQ(spacing_diagram(1, 5, LayoutAlt::a, true), nullptr);
    EXPECT_EQ(spacing_diagram(2, 0, LayoutAlt::a, false), nullptr);
}

TEST(SpacingDiagram, AlternativeOnlyWhereTheCountHasOne) {
    // b picks the second arrangement, a the first; type 2 has no alternatives.
    const auto names = [](int type, int n, LayoutAlt alt) { return drawn_names(*spacing_diagram(type, n, alt, true)); };
    const auto bolt_spread = [](int type, int n, LayoutAlt alt) {
        const auto bs = bolts(*spacing_diagram(type, n, alt, true));
        double y0 = 1e9, y1 = -1e9;
        for (const auto& b : bs) y0 = std::min(y0, b.y), y1 = std::max(y1, b.y);
        return y1 - y0;
    };
    // Type 4 with six bolts has two arrangements that differ in names and in height.
    EXPECT_NE(names(4, 6, LayoutAlt::b), names(4, 6, LayoutAlt::a));
    EXPECT_GT(bolt_spread(4, 6, LayoutAlt::b), bolt_spread(4, 6, LayoutAlt::a));  // 3 rows up against 2
    // For type 2, alternative b draws the same number of ops as a.
    EXPECT_EQ(spacing_diagram(2, 2, LayoutAlt::b, true)->ops().size(),
              spacing_diagram(2, 2, LayoutAlt::a, true)->ops().size());
}

}  // namespace
}  // namespace lodrex
