// Sections 1.0 to 3.0 of page 1: what was designed (fasteners, timber, classes), the connection
// picture beside the table of member dimensions, and the design load.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/verdict.h"
#include "drawings/drawings.h"
#include "model/tables.h"
#include "model/parse_number.h"
#include "report/text_cut.h"
#include "report/report_parts.h"

namespace lodrex::report {
namespace {

// Returns the name at index, or an empty string when the index is negative or at or beyond N, so
// an unset index prints an empty cell. For example, index 5 in the five connector names gives "".
template <std::size_t N>
std::string name_at(const std::array<const char*, N>& names, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[static_cast<std::size_t>(index)] : "";
}

constexpr std::array<const char*, 8> kBoltNames{"M12x4.6", "M16x4.6", "M20x4.6", "M24x4.6",
                                                "M12x8.8", "M16x8.8", "M20x8.8", "M24x8.8"};
constexpr std::array<const char*, 5> kConnectorNames{"D50", "D62", "D75", "D95", "D117"};
constexpr std::array<const char*, 5> kSawnNames{"C14", "C18", "C24", "C30", "C40"};
constexpr std::array<const char*, 7> kGlulamNames{"GL24C", "GL28C", "GL32C", "GL36C", "GL24H", "GL28H", "GL32H"};

// One cell of the general data grid: a label at the column's x, then the value ending at the
// column's end, then an optional unit running on past the end.
struct Cell {
    std::string label, value, unit;
};

// The class table is chosen by member kind; any other kind leaves the class cell empty.
std::string class_name(const DesignState& d) {
    if (d.member_kind == MemberKind::sawn) return name_at(kSawnNames, d.sawn_class_index);
    if (d.member_kind == MemberKind::glulam) return name_at(kGlulamNames, d.glulam_class_index);
    return {};
}

// Types 1 and 3 name their members top and bottom chord. Every other type names them beam and
// column, both in the table headings below.
bool types_1_or_3(const DesignState& d) { return d.connection_type == 1 || d.connection_type == 3; }

}  // namespace

void general_data_block(DrawingSurface& s, const DesignState& d, double x, double y, double size) {
    s.set_font("Times New Roman", size);
    // Each column prints its label at starts[c], its value ending at ends[c] and its unit from
    // ends[c] on. With x = 10 the second column's label begins at 68 and its value ends at 95.
    const double starts[3] = {x, x + 58, x + 98};
    const double ends[3] = {x + 52, x + 85, x + 143};
    std::vector<std::array<Cell, 3>> rows;
    rows.push_back({{{text(TextId::report_bolt_type, d.language), name_at(kBoltNames, d.bolt_index), ""},
                     {text(TextId::report_bolt_count, d.language), format_number(d.bolt_count, "0"), ""},
                     {"fuk=", format_number(d.bolt_fuk, "0"), " MPa"}}});
    // The connector row exists only with connectors, so there are three or four rows, and each row
    // after it moves 5 units down.
    if (d.with_connectors)
        rows.push_back(
            {{{text(TextId::report_connector, d.language), text(TextId::report_connector_double_sided, d.language), ""},
              {text(TextId::report_connector_dimension, d.language), name_at(kConnectorNames, d.connector_index), ""},
              {text(TextId::report_connector_capacity, d.language), format_number(d.connector_rk, "0.00"), "  kN"}}});
    rows.push_back({{{text(TextId::report_strength_class, d.language), class_name(d), ""},
                     {text(TextId::report_density, d.language), format_number(d.density, "0"), " Kg/m3"},
                     {"fc90k =", format_number(d.fc90k, "0.00"), ""}}});
    rows.push_back({{{text(TextId::report_load_duration, d.language), utf8_left(d.load_duration_text, 9), ""},
                     {text(TextId::report_service_class, d.language), format_number(d.service_class, "0"), ""},
                     {"kmod =", format_number(d.kmod, "0.00"), ""}}});
    // The material factor beside kmod: every design value is divided by it.
    const double gamma_y = y - 5.0 * static_cast<double>(rows.size() - 1);
    text_at(s, x + 150, gamma_y, "\xCE\xB3M =");
    right_aligned(s, x + 168, gamma_y, format_number(d.gamma_m, "0.00"));

    // Row r sits 5 units below row r - 1. An empty unit is skipped rather than drawn.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double ry = y - 5.0 * static_cast<double>(r);
        for (int c = 0; c < 3; ++c) {
            const Cell& cell = rows[r][static_cast<std::size_t>(c)];
            text_at(s, starts[c], ry, cell.label);
            right_aligned(s, ends[c], ry, cell.value);
            if (!cell.unit.empty()) text_at(s, ends[c], ry, cell.unit);
        }
    }
}

// The negative height makes the box hang down from y by h, in the page's upward y.
void connection_picture_box(DrawingSurface& s, const DesignState& d, double x, double y, double w, double h) {
    // Until a picture exists for the shear code its frame stays empty.
    if (auto picture = connection_picture(d.shear_code)) s.draw_picture(picture, Rect{x, y, w, -h});
}

void connection_table(DrawingSurface& s, const DesignState& d, double x, double y, double size) {
    s.set_font("Times New Roman", size);
    s.line_width = 1;
    // A 94 by 38 frame. Its header band is 5 units high, and a second line at y - 10 runs only
    // from x + 40, under the member names. The divider at x + 67 starts at y - 5, so the
    // dimensions heading spans both member columns.
    s.line(x, y, x + 94, y);
    s.line(x, y - 5, x + 94, y - 5);
    s.line(x + 40, y - 10, x + 94, y - 10);
    s.line(x, y - 38, x + 94, y - 38);
    s.line(x, y - 38, x, y);
    s.line(x + 40, y - 38, x + 40, y);
    s.line(x + 67, y - 38, x + 67, y - 5);
    s.line(x + 94, y - 38, x + 94, y);

    const bool chords = types_1_or_3(d);
    text_at(s, x + 10, y - 1, text(TextId::report_connection, d.language));
    text_at(s, x + 50, y - 1, text(TextId::report_dimensions, d.language));
    text_at(s, x + 45, y - 6,
            chords ? text(TextId::report_top_chord, d.language) : text(TextId::report_beam, d.language));
    text_at(s, x + 72, y - 6,
            chords ? text(TextId::report_bottom_chord, d.language) : text(TextId::report_column, d.language));
    // Member 1's b and h go in the column from x + 41 to x + 60, and member 2's from x + 68 to x +
    // 87, on the lines y - 17 and y - 23.
    const struct {
        double label_x, end_x, dy;
        float value;
        const char* label;
    } cells[] = {
        {41, 60, 17, d.b1, "b  ="}, {41, 60, 23, d.h1, "h  ="}, {68, 87, 17, d.b2, "b  ="}, {68, 87, 23, d.h2, "h  ="}};
    for (const auto& c : cells) {
        text_at(s, x + c.label_x, y - c.dy, c.label);
        right_aligned(s, x + c.end_x, y - c.dy, format_number(c.value, "0.00"));
    }
}

void load_line(DrawingSurface& s, const DesignState& d, double x, double y, double size) {
    s.set_font("Times New Roman", size);
    s.line_width = 1;
    text_at(s, x, y, "P=");
    // Only the magnitude is printed; the sign becomes the word. A positive load reads compression,
    // and zero or negative reads tension, so -12.5 prints "12.50" with the tension text.
    right_aligned(s, x + 25, y, format_number(std::fabs(d.load_p), "0.00"));
    const bool compression = d.load_p > 0.0f;
    text_at(s, x + 35, y,
            compression ? text(TextId::report_compression, d.language) : text(TextId::report_tension, d.language));
}

void overall_verdict_line(DrawingSurface& s, const DesignState& d, const SpacingTable& t, double x, double y) {
    const Verdict v = judge_design(d, t);
    // The label is measured while still bold, so the 1-unit gap before the verdict matches its
    // printed width. Bold is switched off again before the verdict is drawn.
    s.font.bold = true;
    const std::string label = text(TextId::report_all_checks, d.language);
    text_at(s, x, y, label);
    const double after = x + s.text_width(label) + 1;
    s.font.bold = false;
    verdict_at(s, d, after, y, v.passes());
}

}  // namespace lodrex::report
