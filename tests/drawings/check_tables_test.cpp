/*
 * Prints the spacing check tables of a layout onto two recording surfaces, one for bolts and one
 * for connectors, and reads the recorded texts back by their exact corner positions. Printed
 * computes the table for a design state when it is built, so a test can overwrite table values or
 * state before calling show, which paints both tables. Both surfaces use a 0 to 100 scale, and
 * table line n is printed at y = 99 − n × step, with step taken from the layout found by code. The
 * tests cover the layout catalogue, column positions, the patterns for minimum values, sum colours
 * and verdicts, closing lines and notes, member words, font use and layouts with no table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "drawings/check_tables.h"
#include "spacing/spacing_rule_sets.h"
#include "tests/enum_names.h"
#include "tests/spacing/spacing_fixture.h"
#include "surface/recording_surface.h"

namespace lodrex {
namespace {

using test::Inputs;

// Both tables of one layout printed on recording surfaces with the window's scale.
struct Printed {
    DesignState state;
    SpacingTable table;
    RecordingSurface bolts, connectors;

    // h1 and h2 are the member depths the two sums are checked against; both default to 500.
    Printed(std::string_view code, const Inputs& in = {}, float h1 = 500, float h2 = 500,
            Language language = Language::nor) {
        state = test::state_for(code, in);
        state.h1 = h1;
        state.h2 = h2;
        state.language = language;
        // The table is filled here, before show, so tests may overwrite its rows or sums in
        // between.
        compute_spacing_table(state, table);
        // Both surfaces get the same 0 to 100 scale, which the y = 99 − line × step positions
        // below rely on.
        for (auto* s : {&bolts, &connectors}) s->set_scale(0, 100, 100, 0);
    }
    void show() { show_spacing_tables(state, table, bolts, connectors); }
};

// The text printed with its corner at (x, y), or nullptr.
const DrawOp* text_at(const RecordingSurface& s, double x, double y) {
    // Matches the first text whose first point lies within 1e-9 of (x, y) in both coordinates,
    // which absorbs rounding in the table's own position arithmetic.
    for (const auto& op : s.ops())
        if (op.kind == DrawOp::Kind::text && std::abs(op.points[0].x - x) < 1e-9 && std::abs(op.points[0].y - y) < 1e-9)
            return &op;
    return nullptr;
}

std::string text_of(const RecordingSurface& s, double x, double y) {
    const DrawOp* op = text_at(s, x, y);
    // The placeholder makes a missing text show up as a readable mismatch in EXPECT_EQ.
    return op ? op->text : "<nothing>";
}

double lowest_y(const RecordingSurface& s) {
    // Starts at 100, the top of the scale, so an empty surface reports 100.
    double y = 100;
    for (const auto& op : s.ops()) y = std::min(y, op.points[0].y);
    return y;
}

TEST(CheckTableLayouts, EveryLayoutPrintsEachRowOnceAndEachSumWithItsSeparator) {
    for (const Layout& layout : all_layouts()) {
        SCOPED_TRACE(layout.code);
        const CheckTableLayout* l = find_check_table_layout(layout.code);
        ASSERT_NE(l, nullptr);
        const std::string code = layout.code;
        // Three layouts use a line step of 5.3; every other one uses 5.0.
        EXPECT_EQ(l->step, code == "1.1. " || code == "1.2.b" || code == "3.1. " ? 5.3 : 5.0);

        std::multiset<std::string> rows;
        int sums = 0;
        double previous = -1;
        for (std::size_t i = 0; i < l->items.size(); ++i) {
            const CheckItem& item = l->items[i];
            // Lines must rise strictly through the items, and previous ends on the last one.
            EXPECT_GT(item.line, previous) << i;
            previous = item.line;
            if (item.kind == CheckItem::Kind::row) rows.insert(item.row);
            if (item.kind == CheckItem::Kind::sum_1 || item.kind == CheckItem::Kind::sum_2) {
                ++sums;
                // A sum must not be the last item, since the separator under it sits on the very
                // next line.
                ASSERT_LT(i + 1, l->items.size());
                EXPECT_EQ(l->items[i + 1].kind, CheckItem::Kind::separator);
                EXPECT_DOUBLE_EQ(l->items[i + 1].line, item.line + 1);
            }
        }
        // One sum per member, two in all.
        EXPECT_EQ(sums, 2);
        std::multiset<std::string> expected;
        const RuleSet& set = *find_rule_set(layout.code);
        for (const auto* group : {&set.member_1, &set.member_2})
            for (const RuleRow& r : *group)
                if (r.name) expected.insert(r.name);
        EXPECT_EQ(rows, expected);
        // The note at y = 10 stays clear of the last line.
        if (small_angle_note(layout.code, Language::eng)) {
            EXPECT_GT(99 - previous * l->step, 14);
        }
    }
    // 1.2. has no check table layout of its own.
    EXPECT_EQ(find_check_table_layout("1.2. "), nullptr);
}

TEST(CheckTables, RowsSitInTheirColumns) {
    Printed p("1.2.b", {.d = 16, .D = 62, .alpha = 30, .spacing_index = 2});
    p.show();
    // a3 is on line 4 of a table with step 5.3.
    const double y = 99 - 4 * 5.3;
    // Columns: name at x 2, = at 25, formula at 31, = at 85 and minimum at 89; with d = 16 the
    // minimum 7 × d is 112.
    const std::pair<double, const char*> bolt_row[] = {{2, "a3"}, {25, "="}, {31, "7 x d"}, {85, "="}, {89, "112"}};
    for (auto [x, text] : bolt_row) EXPECT_EQ(text_of(p.bolts, x, y), text) << x;
    EXPECT_EQ(text_of(p.connectors, 31, y), "7 x d");
    // b3: line 10; its connector minimum 43.4 shows as 43 after two blanks.
    EXPECT_EQ(text_of(p.bolts, 2, 99 - 10 * 5.3), "b3");
    // Minimums below 100 get two leading blanks.
    EXPECT_EQ(text_of(p.bolts, 89, 99 - 10 * 5.3), "  48");
    EXPECT_EQ(text_of(p.connectors, 31, 99 - 10 * 5.3), "Dx(0.6+0.2xSin alpha)");
    EXPECT_EQ(text_of(p.connectors, 89, 99 - 10 * 5.3), "  43");
    // Separators: the one under the sum of member 1 (line 3) and the last one (line 14).
    const std::string dashes(53, '-');
    // Every listed line holds a 53-dash separator on both tables.
    for (double line : {3.0, 5.0, 7.0, 12.0, 14.0}) {
        EXPECT_EQ(text_of(p.bolts, 2, 99 - line * 5.3), dashes) << line;
        EXPECT_EQ(text_of(p.connectors, 2, 99 - line * 5.3), dashes) << line;
    }
    // The connector sum of member 2, just below 155, shows as 155.
    EXPECT_EQ(text_of(p.connectors, 58, 99 - 11 * 5.3), "155");
    // The bolt table draws only text, none of it left of x = 1.
    for (const auto& op : p.bolts.ops()) {
        EXPECT_EQ(op.kind, DrawOp::Kind::text);
        EXPECT_GE(op.points[0].x, 1);
    }
}

TEST(CheckTables, MinimumPatternFollowsTheUnroundedValue) {
    const std::pair<float, const char*> cases[] = {
        {100, "100"},    {84, "  84"},       {99.6f, "  100"}, {99.4f, "  99"}, {112, "112"},
        {43.4f, "  43"}, {154.9999f, "155"}, {175.5f, "176"},  {8, "  08"},
    };
    // The pattern is picked from the value before rounding: 99.6 rounds to 100 but, being under
    // 100, still gets two blanks. Rounding goes half up (175.5 gives 176), and a single digit is
    // padded to two (8 gives 08).
    for (auto [value, text] : cases) EXPECT_EQ(format_minimum(value), text) << value;
    // format_whole rounds to the nearest whole number with no padding.
    EXPECT_EQ(format_whole(154.9999), "155");
    EXPECT_EQ(format_whole(96), "96");
    EXPECT_EQ(format_whole(100.4), "100");

    // On the surface: the value decides the pattern, row by row.
    Printed p("4.4. ");
    p.table.row("a1")->bolt_min = 100;
    p.table.row("a2")->bolt_min = 84;
    p.table.row("a3")->bolt_min = 99.6f;
    p.show();
    EXPECT_EQ(text_of(p.bolts, 89, 99), "100");
    EXPECT_EQ(text_of(p.bolts, 89, 94), "  84");
    EXPECT_EQ(text_of(p.bolts, 89, 89), "  100");
}

// One sum case: the bolt sum of member 1 against depth h1, with the text, colour and verdict
// expected.
struct SumCase {
    const char* what;
    float bolt_sum_1;
    float h1;
    const char* shown;
    Colour colour;
    const char* verdict;
};

TEST(CheckTables, SumRowsAreGreenWhenTheyFitAndRedWhenNot) {
    // A sum equal to the depth still fits; 100.4 prints as 100 yet is red, so colour and verdict
    // come from the unrounded sum against h1.
    const SumCase cases[] = {
        {"equal to the depth fits", 96, 96, "96", kGreen, "  < h"},
        {"below the depth", 96, 200, "96", kGreen, "  < h"},
        {"just above the depth", 100.4f, 100, "100", kRed, "  > h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Printed p("1.2.b", {.d = 16, .D = 62, .alpha = 30, .spacing_index = 2}, c.h1, 159);
        p.table.sum_1.bolt_sum = c.bolt_sum_1;
        p.show();
        const double y = 99 - 2 * 5.3;
        EXPECT_EQ(text_of(p.bolts, 2, y), "a1+a2");
        EXPECT_EQ(text_of(p.bolts, 48, y), "=");
        const DrawOp* sum = text_at(p.bolts, 58, y);
        ASSERT_NE(sum, nullptr);
        EXPECT_EQ(sum->text, c.shown);
        // The sum is bold and coloured; the verdict beside it stays plain black.
        EXPECT_TRUE(sum->font.bold);
        EXPECT_EQ(sum->colour, c.colour);
        const DrawOp* verdict = text_at(p.bolts, 68, y);
        ASSERT_NE(verdict, nullptr);
        EXPECT_EQ(verdict->text, c.verdict);
        EXPECT_FALSE(verdict->font.bold);
        EXPECT_EQ(verdict->colour, kBlack);

        // Member 2 against h2 = 159: bolts 160 fail, connectors just below 155 pass.
        const double y2 = 99 - 11 * 5.3;
        EXPECT_EQ(text_at(p.bolts, 58, y2)->colour, kRed);
        EXPECT_EQ(text_of(p.bolts, 68, y2), "  > h");
        EXPECT_EQ(text_at(p.connectors, 58, y2)->colour, kGreen);
        EXPECT_EQ(text_of(p.connectors, 68, y2), "  < h");
        // The connector sum of member 1 is left as computed: 74 for these inputs.
        EXPECT_EQ(text_of(p.connectors, 58, 99 - 2 * 5.3), "74");
    }
}

TEST(CheckTables, TableEndsAndNotes) {
    Printed six("1.6. ");
    six.show();
    // 1.6. has no note: its table ends at y 14 and nothing is printed at (1, 10).
    EXPECT_DOUBLE_EQ(lowest_y(six.bolts), 14);
    EXPECT_EQ(text_at(six.bolts, 1, 10), nullptr);

    Printed three("1.3.a", {}, 500, 500, Language::nor);
    three.show();
    EXPECT_EQ(text_of(three.bolts, 2, 19), std::string(53, '-'));
    // The Norwegian note is printed at (1, 10), below the last separator at 19.
    EXPECT_EQ(text_of(three.bolts, 1, 10), "Note: Verdien av a2,a3 gjelder ikke for små vinkler ");
    EXPECT_DOUBLE_EQ(lowest_y(three.connectors), 19);  // the note is on the bolt table only

    Printed english("3.2.a", {}, 500, 500, Language::eng);
    english.show();
    // For 3.2.a the note is printed in English with its own wording.
    EXPECT_EQ(text_of(english.bolts, 1, 10), " Note:  b2 is not applicable for small angles");
}

// One member word: which layout, language and table, which member's sum it belongs to, and how far
// below that sum's line it is printed at x 78.
struct WordCase {
    const char* code;
    Language language;
    bool connector_table;
    bool member_2;
    const char* word;
    double below;  // distance under the sum's line
};

TEST(CheckTables, MemberWordsByTypeLanguageAndTable) {
    // In 1.1. and 3.1. the bolt table puts the member-2 word 0.4 × 5.3 = 2.12 below its sum
    // instead of 2; the connector table keeps 2.
    const WordCase cases[] = {
        {"1.2.a", Language::nor, false, false, "overgurt", 2},
        {"1.2.a", Language::eng, false, true, "bot. chord", 2},
        {"1.2.a", Language::eng, true, false, "top chord", 2},
        {"1.1. ", Language::nor, false, true, "undergurt", 0.4 * 5.3},
        {"1.1. ", Language::nor, true, true, "undergurt", 2},
        {"1.1. ", Language::nor, false, false, "overgurt", 2},
        {"3.1. ", Language::eng, false, true, "bot. chord", 0.4 * 5.3},
        {"3.1. ", Language::eng, true, true, "bot. chord", 2},
        {"2.4. ", Language::nor, true, false, "bjelke", 2},
        {"4.2.a", Language::nor, false, true, "søyle", 2},
        {"5.6.b", Language::eng, true, true, "column", 2},
        {"5.1. ", Language::eng, false, false, "beam", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.language + " " + c.word);
        Printed p(c.code, {}, 500, 500, c.language);
        p.show();
        const CheckTableLayout& l = *find_check_table_layout(c.code);
        double line = -1;
        for (const auto& item : l.items)
            if (item.kind == (c.member_2 ? CheckItem::Kind::sum_2 : CheckItem::Kind::sum_1)) line = item.line;
        const RecordingSurface& s = c.connector_table ? p.connectors : p.bolts;
        EXPECT_EQ(text_of(s, 78, 99 - line * l.step - c.below), c.word);
    }
}

TEST(CheckTables, UsesTheSurfaceFontAndChangesOnlyBold) {
    Printed p("2.2. ");
    // A font and a fore colour set on the surface before show.
    p.bolts.set_font("Times New Roman", 9.5);
    p.bolts.fore_colour = kBlue;
    p.show();
    for (const auto& op : p.bolts.ops()) {
        EXPECT_EQ(op.font.name, "Times New Roman");
        EXPECT_EQ(op.font.size, 9.5);
        // Name and size always come from the surface; colour is black except for bold sums in
        // green or red, so the blue fore colour is not used.
        EXPECT_TRUE(op.colour == kBlack || (op.font.bold && (op.colour == kGreen || op.colour == kRed))) << op.text;
    }
    // The surface's bold flag is off again after show.
    EXPECT_FALSE(p.bolts.font.bold);
}

TEST(CheckTables, UnknownLayoutPrintsNothing) {
    Printed p("1.2.b");
    // 1.2.b with five bolts has no check table, so both surfaces stay empty.
    p.state.bolt_count = 5;
    p.show();
    EXPECT_TRUE(p.bolts.ops().empty());
    EXPECT_TRUE(p.connectors.ops().empty());
}

}  // namespace
}  // namespace lodrex
