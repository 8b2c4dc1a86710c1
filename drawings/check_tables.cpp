/*
 * Prints the spacing check table of a connection layout twice, once into the bolt surface and once
 * into the connector surface. Each layout code maps to an item sequence, which parse turns into
 * lines of spacing rows, member sums and dashed separators once, on first use. print_table places
 * every item at 99 minus its line times the layout's step. Rows show label, rule text and minimum
 * for the table's fastener, sums show their total coloured against the member height, and a
 * small-angle note may follow on the bolt surface.
 */
#include "drawings/check_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "spacing/layouts.h"
#include "spacing/spacing_rule_sets.h"
#include "spacing/spacing_rules.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

// Item sequences: row names, S1/S2 for the sum rows of member 1 and 2, "-" for a separator.
// An item without "@k" goes on the line after the previous one (the first on line 0).
struct ItemSequence {
    // Up to two layout codes share one sequence; when only one is given, the second stays null and
    // is skipped when the map is built. Codes are five characters, with a trailing blank where the
    // layout has no letter, and must equal the layout code exactly to be found.
    std::array<const char*, 2> codes;
    // Vertical distance between lines in surface units: line n prints at y = 99 - n * step.
    double step;
    const char* items;
};

constexpr ItemSequence kSequences[] = {
    {{"1.1. "}, 5.3, "a1 a2 S1 - a3 - b1 b2 S2 - b3 -"},
    {{"1.2.a"}, 5, "a1 a2 a3 S1 - a4 - b1 b2 S2 - b3 - b4 -"},
    {{"1.2.b"}, 5.3, "a1 a2 S1 - a3 - a4 - b1 b2 b3 S2 - b4 -"},
    {{"1.3.a"}, 5, "a1 a2 a3 a4 S1 - a5 - b1 b2 S2 - b3 b4 - b5 -"},
    {{"1.3.b"}, 5, "a1 a2 S1 - a3 a4 - a5 - b1 b2 b3 b4 S2 - b5 -"},
    {{"1.4. "}, 5, "a1 a2 a3 S1 - a4 - a5 - b1 b2 b3 S2 - b4 - b5 -"},
    {{"1.6. "},
     5,
     "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 a5@6 -@6.6 a6@7.6 -@8 b1@9 b2@10 b3@11 S2@12 -@13 b4@14 b5@15 -@15.4 "
     "b6@16.4 -@17"},
    {{"2.1. "}, 5, "a1 a2 S1 - b1 b2 S2 - b3"},
    {{"2.2. "}, 5, "a1@0 a2@1 a3@2 S1@3 -@4 b1@5 b2@6 S2@7 -@8 b3@9 -@9.6 b4@10.6"},
    {{"2.3. "}, 5, "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 b1@6 b2@7 S2@8 -@9 b3@10 b4@11 -@11.6 b5@12.6"},
    {{"2.4. "}, 5, "a1@0 a2@1 a3@2 S1@3 -@4 a4@5 -@5.6 b1@6.6 b2@7.6 b3@8.6 S2@9.6 -@10.6 b4@11.6 -@12.2 b5@13.2"},
    {{"2.6. "},
     5,
     "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 a5@6 -@6.6 b1@7.6 b2@8.6 b3@9.6 S2@10.6 -@11.6 b4@12.6 b5@13.6 -@14.2 "
     "b6@15.2"},
    {{"3.1. "}, 5.3, "a1@0 a2@1 S1@2 -@3 b1@4 b2@5 S2@6 -@7 b3@8 -@8.6"},
    {{"3.2.a"}, 5, "a1@0 a2@1 S1@2 -@3 a3@4 -@4.6 b1@5.6 b2@6.6 b3@7.6 S2@8.6 -@9.6 b4@10.6 -@11.2"},
    {{"3.2.b"}, 5, "a1@0 a2@1 a3@2 S1@3 -@4 b1@5 b2@6 S2@7 -@8 b3@9 -@9.6 b4@10.6 -@11.2"},
    {{"3.3.a"}, 5, "a1@0 a2@1 S1@2 -@3 a3@4 a4@5 -@5.6 b1@6.6 b2@7.6 b3@8.6 b4@9.6 S2@10.6 -@11.6 b5@12.6 -@13.2"},
    {{"3.3.b"}, 5, "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 b1@6 b2@7 S2@8 -@9 b3@10 b4@11 -@11.6 b5@12.6 -@13.2"},
    {{"3.4. "},
     5,
     "a1@0 a2@1 a3@2 S1@3 -@4 a4@5 -@5.6 b1@6.6 b2@7.6 b3@8.6 S2@9.6 -@10.6 b4@11.6 -@12.2 b5@13.2 -@13.8"},
    {{"3.6. "},
     5,
     "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 a5@6 -@6.6 b1@7.6 b2@8.6 b3@9.6 S2@10.6 -@11.6 b4@12.6 b5@13.6 -@14.2 "
     "b6@15.2 -@15.8"},
    {{"4.1. ", "5.1. "}, 5, "a1@0 a2@1 S1@2 -@3 a3@4 -@4.6 b1@5.6 b2@6.6 S2@7.6 -@8.6 b3@9.6 -@10.2"},
    {{"4.2.a", "5.2.a"}, 5, "a1@0 a2@1 S1@2 -@3 a3@4 -@4.6 b1@5.6 b2@6.6 b3@7.6 S2@8.6 -@9.6 b4@10.6 -@11.2"},
    {{"4.2.b", "5.2.b"}, 5, "a1@0 a2@1 a3@2 S1@3 -@4 a4@5 -@5.6 b1@6.6 b2@7.6 S2@8.6 -@9.6 b3@10.6 -@11.2"},
    {{"4.3.a", "5.3.a"}, 5, "a1@0 a2@1 S1@2 -@3 a3@4 -@4.6 b1@5.6 b2@6.6 b3@7.6 b4@8.6 S2@9.6 -@10.6 b5@11.6 -@12.2"},
    {{"4.3.b", "5.3.b"}, 5, "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 a5@6 -@6.6 b1@7.6 b2@8.6 S2@9.6 -@10.6 b3@11.6 -@12.2"},
    {{"4.4. ", "5.4. "}, 5, "a1@0 a2@1 a3@2 S1@3 -@4 a4@5 -@5.6 b1@6.6 b2@7.6 b3@8.6 S2@9.6 -@10.6 b4@11.6 -@12.2"},
    {{"4.6.a", "5.6.a"},
     5,
     "a1@0 a2@1 a3@2 S1@3 -@4 a4@5 -@5.6 b1@6.6 b2@7.6 b3@8.6 b4@9.6 S2@10.6 -@11.6 b5@12.6 -@13.2"},
    {{"4.6.b", "5.6.b"},
     5,
     "a1@0 a2@1 a3@2 a4@3 S1@4 -@5 a5@6 -@6.6 b1@7.6 b2@8.6 b3@9.6 S2@10.6 -@11.6 b4@12.6 -@13.2"},
};

CheckTableLayout parse(const ItemSequence& seq) {
    CheckTableLayout out;
    out.step = seq.step;
    std::istringstream tokens(seq.items);
    std::string token;
    double next_line = 0;
    while (tokens >> token) {
        CheckItem item;
        const auto at = token.find('@');
        item.line = at == std::string::npos ? next_line : std::strtod(token.c_str() + at + 1, nullptr);
        const std::string what = token.substr(0, at);
        // Any token other than S1, S2 or "-" is taken as a spacing row name, and its kind is left
        // as CheckItem starts it.
        if (what == "S1")
            item.kind = CheckItem::Kind::sum_1;
        else if (what == "S2")
            item.kind = CheckItem::Kind::sum_2;
        else if (what == "-")
            item.kind = CheckItem::Kind::separator;
        else
            item.row = what;
        next_line = item.line + 1;
        out.items.push_back(std::move(item));
    }
    return out;
}

// Built on the first call and shared afterwards; std::less<> lets find take a string_view without
// building a string. emplace would keep the first sequence if a code were listed twice.
const std::map<std::string, CheckTableLayout, std::less<>>& check_layouts() {
    static const auto layouts = [] {
        std::map<std::string, CheckTableLayout, std::less<>> m;
        for (const auto& seq : kSequences)
            for (const char* code : seq.codes)
                if (code != nullptr) m.emplace(code, parse(seq));
        return m;
    }();
    return layouts;
}

constexpr double kLineTop = 99;
constexpr const char* kSeparator = "-----------------------------------------------------";

// Words under each sum: member 1 and member 2 of the connection type.
constexpr TextId kChordWords[2] = {TextId::check_word_top_chord, TextId::check_word_bottom_chord};
constexpr TextId kBeamWords[2] = {TextId::check_word_beam, TextId::check_word_column};

// Types 1 and 3 label their sums with chord words; every other type uses beam and column words.
bool is_chord_type(int type) { return type == 1 || type == 3; }

void print_at(DrawingSurface& surface, double x, double y, std::string_view text) {
    surface.current_x = x;
    surface.current_y = y;
    surface.print(text);
}

// One of the two tables: its surface and which minima it shows.
struct Table {
    DrawingSurface& surface;
    Fastener fastener;
};

void print_row(const Table& t, const SpacingRow& row, double y) {
    const bool bolt = t.fastener == Fastener::bolt;
    print_at(t.surface, 2, y, row.label);
    print_at(t.surface, 25, y, "=");
    print_at(t.surface, 31, y, bolt ? row.bolt_text() : row.connector_text());
    print_at(t.surface, 85, y, "=");
    print_at(t.surface, 89, y, format_minimum(bolt ? row.bolt_min : row.connector_min));
}

void print_sum(const Table& t, const DesignState& s, const SpacingSum& sum, bool member_2, double y, double step) {
    const float value = sum_of(sum, t.fastener);
    // Member 1's sum is checked against h1 and member 2's against h2; the result picks both the
    // colour and the "< h" or "> h" mark.
    const bool fits = sum_fits(value, member_2 ? s.h2 : s.h1);
    print_at(t.surface, 2, y, sum.label);
    print_at(t.surface, 48, y, "=");
    // Bold and the green or red colour apply only to the value. Both are reset before the mark is
    // printed, so the next items print plain.
    t.surface.font.bold = true;
    t.surface.fore_colour = fits ? kGreen : kRed;
    print_at(t.surface, 58, y, format_whole(value));
    t.surface.fore_colour = kBlack;
    t.surface.font.bold = false;
    print_at(t.surface, 68, y, fits ? "  < h" : "  > h");

    const int type = type_digit(s);
    const TextId word = (is_chord_type(type) ? kChordWords : kBeamWords)[member_2 ? 1 : 0];
    // The word sits a little below the line; in some tables it follows the line spacing.
    const bool follows_step = !is_chord_type(type) || (member_2 && t.fastener == Fastener::bolt);
    const double below = follows_step ? 0.4 * step : 2;
    print_at(t.surface, 78, y - below, text(word, s.language));
}

void print_table(const Table& t, const DesignState& s, const SpacingTable& table, const CheckTableLayout& layout) {
    // Resets font and colour first, so whatever a previous drawing left on the surface does not
    // carry into the table.
    t.surface.font.bold = false;
    t.surface.fore_colour = kBlack;
    // A separator is drawn at least 0.6 of a line below the row before it: closer, its dashes
    // run through that row's descenders (layouts 1.6 place two at 0.4).
    double last_row = -1;
    for (const CheckItem& item : layout.items) {
        const double line = item.kind == CheckItem::Kind::separator ? std::max(item.line, last_row + 0.6) : item.line;
        if (item.kind != CheckItem::Kind::separator) last_row = item.line;
        const double y = kLineTop - line * layout.step;
        switch (item.kind) {
            case CheckItem::Kind::row:
                // A row name the spacing table does not know is skipped, and its line stays empty.
                if (const SpacingRow* row = table.row(item.row)) print_row(t, *row, y);
                break;
            case CheckItem::Kind::sum_1: print_sum(t, s, table.sum_1, false, y, layout.step); break;
            case CheckItem::Kind::sum_2: print_sum(t, s, table.sum_2, true, y, layout.step); break;
            case CheckItem::Kind::separator: print_at(t.surface, 2, y, kSeparator); break;
        }
    }
}

}  // namespace

// Returns null for a code with no item sequence; the pointer stays valid for the program's
// lifetime because the map is static.
const CheckTableLayout* find_check_table_layout(std::string_view layout_code) {
    const auto& layouts = check_layouts();
    const auto it = layouts.find(layout_code);
    return it == layouts.end() ? nullptr : &it->second;
}

void show_spacing_tables(const DesignState& s, const SpacingTable& table, DrawingSurface& bolt_surface,
                         DrawingSurface& connector_surface) {
    const Layout* layout = find_layout(type_digit(s), s.bolt_count, s.layout_alt);
    const CheckTableLayout* items = layout ? find_check_table_layout(layout->code) : nullptr;
    // Without a matching layout or item sequence, neither surface gets any output.
    if (items == nullptr) return;
    print_table({bolt_surface, Fastener::bolt}, s, table, *items);
    print_table({connector_surface, Fastener::connector}, s, table, *items);
    // The note is printed only on the bolt surface, and only when small_angle_note returns one for
    // this layout and language.
    if (const char* note = small_angle_note(layout->code, s.language)) print_at(bolt_surface, 1, 10, note);
}

std::string format_whole(double value) {
    // Pads to at least two digits: 5 gives "05", -3 gives "-03", 2.5 gives "03" and 123 stays
    // "123".
    const long n = std::lround(value);  // halves away from zero
    std::string digits = std::to_string(std::labs(n));
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

// Values below 100 get two leading blanks, so 45.4 prints as "  45" and 120 prints as "120".
std::string format_minimum(float value) { return (value >= 100.0f ? "" : "  ") + format_whole(value); }

}  // namespace lodrex
