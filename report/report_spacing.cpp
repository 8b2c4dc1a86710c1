// Sections 5.0 and 6.0 of page 2: beside the spacing diagram, the minimum distances of the layout
// one item per line, with the sum of each member compared with its depth. The bolt and connector
// sections share every printer and differ only in which column of the spacing table they print.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "calc/connector_capacity.h"
#include "drawings/drawings.h"
#include "spacing/layouts.h"
#include "model/parse_number.h"
#include "report/report_parts.h"

namespace lodrex::report {
namespace {

// Items of each layout, one per line: a row name, S1/S2 for the sum of member 1/2, "-" for a
// separator.
struct ItemSequence {
    const char* codes;  // layouts sharing the sequence, blank separated ("1.1." stands for "1.1. ")
    const char* items;
};
constexpr ItemSequence kSequences[] = {
    {"1.1.", "a1 a2 S1 - a3 - b1 b2 S2 - b3"},
    {"1.2.a", "a1 a2 a3 S1 - a4 - b1 b2 S2 - b3 - b4"},
    {"1.2.b", "a1 a2 S1 - a3 - a4 - b1 b2 b3 S2 - b4"},
    {"1.3.a", "a1 a2 a3 a4 S1 - a5 - b1 b2 S2 - b3 b4 - b5"},
    {"1.3.b", "a1 a2 S1 - a3 a4 - a5 - b1 b2 b3 b4 S2 - b5"},
    {"1.4.", "a1 a2 a3 S1 - a4 - a5 - b1 b2 b3 S2 - b4 - b5"},
    {"1.6.", "a1 a2 a3 a4 S1 - a5 - a6 - b1 b2 b3 S2 - b4 b5 - b6"},
    {"2.1.", "a1 a2 S1 - b1 b2 S2 - b3"},
    {"2.2.", "a1 a2 a3 S1 - b1 b2 S2 - b3 - b4"},
    {"2.3.", "a1 a2 a3 a4 S1 - b1 b2 S2 - b3 b4 - b5"},
    {"2.4.", "a1 a2 a3 S1 - a4 - b1 b2 b3 S2 - b4 - b5"},
    {"2.6.", "a1 a2 a3 a4 S1 - a5 - b1 b2 b3 S2 - b4 b5 - b6"},
    {"3.1.", "a1 a2 S1 - b1 b2 S2 - b3"},
    {"3.2.a", "a1 a2 S1 - a3 - b1 b2 b3 S2 - b4"},
    {"3.2.b", "a1 a2 a3 S1 - b1 b2 S2 - b3 - b4"},
    {"3.3.a", "a1 a2 S1 - a3 a4 - b1 b2 b3 b4 S2 - b5"},
    {"3.3.b", "a1 a2 a3 a4 S1 - b1 b2 S2 - b3 b4 - b5"},
    {"3.4.", "a1 a2 a3 S1 - a4 - b1 b2 b3 S2 - b4 b5"},
    {"3.6.", "a1 a2 a3 a4 S1 - a5 - b1 b2 b3 S2 - b4 b5 - b6"},
    {"4.1. 5.1.", "a1 a2 S1 - a3 - b1 b2 S2 - b3"},
    {"4.2.a 5.2.a", "a1 a2 S1 - a3 - b1 b2 b3 S2 - b4"},
    {"4.2.b 5.2.b", "a1 a2 a3 S1 - a4 - b1 b2 S2 - b3"},
    {"4.3.a 5.3.a", "a1 a2 S1 - a3 - b1 b2 b3 b4 S2 - b5"},
    {"4.3.b 5.3.b", "a1 a2 a3 a4 S1 - a5 - b1 b2 S2 - b3"},
    {"4.4. 5.4.", "a1 a2 a3 S1 - a4 - b1 b2 b3 S2 - b4"},
    {"4.6.a 5.6.a", "a1 a2 a3 S1 - a4 - b1 b2 b3 b4 S2 - b5"},
    {"4.6.b 5.6.b", "a1 a2 a3 a4 S1 - a5 - b1 b2 b3 S2 - b4"},
};

constexpr const char* kSeparator = "---------------------------------------------------------";  // 57

// Columns of the rows from the section's x. The rows begin five units right of the diagram (x to
// x+65), so that the verdict after the member's name ends inside the frame in either language.
constexpr double kRowX = 70, kEqX = 120, kValueX = 125, kDepthX = 130, kMemberX = 137, kVerdictX = 152;

// The words are blank separated; trailing blanks of the layout code are not written in the table.
bool lists_code(std::string_view codes, std::string_view code) {
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    while (!codes.empty()) {
        const std::size_t blank = codes.find(' ');
        if (codes.substr(0, blank) == code) return true;
        codes = blank == std::string_view::npos ? std::string_view{} : codes.substr(blank + 1);
    }
    return false;
}

const char* items_of(std::string_view layout_code) {
    for (const auto& seq : kSequences)
        if (lists_code(seq.codes, layout_code)) return seq.items;
    return nullptr;
}

const Layout* current_layout(const DesignState& d) { return find_layout(type_digit(d), d.bolt_count, d.layout_alt); }

// Layout "1.6. " and every layout of types 3, 4 and 5 print a fixed name before the formula;
// the others print the row's label with "   =  ".
bool fixed_names(const Layout& l) { return l.type >= 3 || std::string_view(l.code) == "1.6. "; }

std::string row_text(const Layout& l, const SpacingRow& row, std::string_view name, bool after_sum_2,
                     const std::string& formula) {
    if (!fixed_names(l)) return std::string(row.label) + "   =  " + formula;
    const bool late_b = name[0] == 'b' && after_sum_2;
    return std::string(name) + (late_b ? "  = " : "   = ") + formula;
}

const char* member_word(const DesignState& d, int member) {
    const bool chords = d.connection_type == 1 || d.connection_type == 3;
    if (member == 1)
        return chords ? text(TextId::report_word_top_chord, d.language) : text(TextId::report_word_beam, d.language);
    return chords ? text(TextId::report_word_bottom_chord, d.language) : text(TextId::report_word_column, d.language);
}

// The sum against the member's depth: only a sum greater than the depth fails, as on the
// window's check table; a sum equal to the depth fits.
const char* depth_check(float sum, float depth) {
    if (!std::isfinite(sum) || !std::isfinite(depth)) return "";
    return sum > depth ? "  > h" : "  < h";
}

}  // namespace

void spacing_diagram_box(DrawingSurface& s, const DesignState& d, double x, double y, double w, double h) {
    if (auto picture = spacing_diagram(type_digit(d), d.bolt_count, d.layout_alt, is_compression(d)))
        s.draw_picture(picture, Rect{x, y, w, -h});
}

void spacing_rows(DrawingSurface& s, const DesignState& d, const SpacingTable& t, SpacingKind kind, double x,
                  double y) {
    const Layout* layout = current_layout(d);
    const char* items = layout ? items_of(layout->code) : nullptr;
    if (!items) return;
    const bool bolt = kind == SpacingKind::bolt;

    int k = 0;
    bool after_sum_2 = false;
    for (std::string_view rest = items; !rest.empty();) {
        const std::size_t blank = rest.find(' ');
        const std::string_view item = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
        const double yk = y - 4.0 * ++k;

        if (item == "-") {
            text_at(s, x + kRowX, yk, kSeparator);
        } else if (item == "S1" || item == "S2") {
            const int member = item == "S1" ? 1 : 2;
            const SpacingSum& sum = member == 1 ? t.sum_1 : t.sum_2;
            const float value = bolt ? sum.bolt_sum : sum.connector_sum;
            text_at(s, x + kRowX, yk, sum.label);
            text_at(s, x + kEqX, yk, "=");
            text_at(s, x + kValueX, yk, format_number(value, "00"));
            text_at(s, x + kDepthX, yk, depth_check(value, member == 1 ? d.h1 : d.h2));
            const char* word = member_word(d, member);
            text_at(s, x + kMemberX, yk - 1, word);
            const float depth = member == 1 ? d.h1 : d.h2;
            verdict_at(s, d, std::max(x + kVerdictX, x + kMemberX + s.text_width(word) + 1.5), yk,
                       std::isfinite(value) && std::isfinite(depth) && value <= depth);
            after_sum_2 = after_sum_2 || member == 2;
        } else if (const SpacingRow* row = t.row(item)) {
            text_at(s, x + kRowX, yk,
                    row_text(*layout, *row, item, after_sum_2, bolt ? row->bolt_text() : row->connector_text()));
            text_at(s, x + kEqX, yk, "=");
            text_at(s, x + kValueX, yk, format_number(bolt ? row->bolt_min : row->connector_min, "00"));
        }
    }
}

void connector_thickness_line(DrawingSurface& s, const DesignState& d, double x, double y) {
    const auto t = connector_thickness(d);
    if (!t) return;
    const auto member = [&](const char* b, float present, float needed, bool fits) {
        return std::string(b) + " = " + format_number(present, "0") + (fits ? " >= " : " < ") +
               format_number(needed, "0.0") + " mm";
    };
    const std::string line = std::string(text(TextId::report_connector_thickness, d.language)) +
                             member("b1", t->present_1, t->needed_1, t->fits_1()) + ",  " +
                             member("b2", t->present_2, t->needed_2, t->fits_2());
    text_at(s, x, y, line);
    verdict_at(s, d, x + s.text_width(line) + 2, y, t->fits());
}

}  // namespace lodrex::report
