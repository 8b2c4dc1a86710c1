#include "detail/detail_sheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/connector_capacity.h"
#include "calc/verdict.h"
#include "detail/formula_pictures.h"
#include "model/parse_number.h"
#include "detail/sheet_texts.h"
#include "detail/sheet_writer.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

constexpr const char* kSheetFont = "MS Sans Serif";
constexpr double kSheetSize = 8;
constexpr const char* kGreekFont = "Symbol";
// The sheet was laid out for a box of about 4.6 x 4.8 points to a unit (the detail window over a
// main window of its designed size); in a smaller box every font and formula shrinks with it, so
// that its lines keep clear of each other.
constexpr double kDesignedPointsX = 4.6, kDesignedPointsY = 4.8;

double sheet_scale(const DrawingSurface& s) {
    const double y = s.points_per_unit_y();
    return std::min({1.0, y / kDesignedPointsY, y * s.aspect() / kDesignedPointsX});
}

// A value in kilonewtons with its unit; nothing at all when there is no value.
std::string kn(double value) {
    const std::string v = format_number(value, "0.00");
    return v.empty() ? v : v + "  kN";
}

// A failure-mode line: its label, its value, the step of L before it and the box its formula is
// painted in (left edge in sheet units, size in twips as the window was laid out).
struct ModeLine {
    FormulaId id;
    const char* label;
    float DesignState::*value;
    double step;
    double box_left;
    int box_width_twips, box_height_twips;
};

constexpr std::array<ModeLine, 6> kSingleShear = {{
    {FormulaId::a, "Rk(a) = ", &DesignState::rk_a, 1.5, 10, 2415, 735},
    {FormulaId::b, "Rk(b) =", &DesignState::rk_b, 1.6, 9, 2535, 735},
    {FormulaId::c, "Rk(c) =", &DesignState::rk_c, 2.9, 12, 6255, 855},
    {FormulaId::d, "Rk(d) =", &DesignState::rk_d, 3.5, 9, 6255, 735},
    {FormulaId::e, "Rk(e) = ", &DesignState::rk_e, 3.7, 9, 6255, 855},
    {FormulaId::f, "Rk(f)  = ", &DesignState::rk_f, 3.5, 9, 6255, 855},
}};
constexpr std::array<ModeLine, 4> kDoubleShear = {{
    {FormulaId::g, "Rk(g) = ", &DesignState::rk_g, 2.1, 10, 1935, 735},
    {FormulaId::h, "Rk(h) = ", &DesignState::rk_h, 2.2, 9, 2055, 735},
    {FormulaId::j, "Rk(j) = ", &DesignState::rk_j, 2.8, 9, 6255, 735},
    {FormulaId::k, "Rk(k) = ", &DesignState::rk_k, 3.2, 9, 6255, 735},
}};

class DetailSheet {
  public:
    DetailSheet(DrawingSurface& surface, const DesignState& s)
        : w_(surface), st_(s), nor_(s.language == Language::nor), doubled_(any_doubled(s)), k_(sheet_scale(surface)) {}

    void draw() {
        normal();
        header();
        embedment_block();
        beta_and_thicknesses();
        failure_modes();
        capacities();
    }

  private:
    DrawingSurface& surface() { return w_.surface(); }

    void normal() {
        surface().set_font(kSheetFont, kSheetSize * k_);
        surface().fore_colour = kBlack;
    }
    double bold(double x, double offset, const std::string& text) {
        surface().font.bold = true;
        const double end = w_.put(x, offset, text);
        surface().font.bold = false;
        return end;
    }
    // One Greek letter in the Greek face, then back to the sheet's face.
    double greek(double x, double offset, const char* letter, double size = kSheetSize) {
        surface().set_font(kGreekFont, size * k_);
        const double end = w_.put(x, offset, letter);
        normal();
        return end;
    }
    // A small index right after what it belongs to, whose text hangs from the line's offset: a
    // power raised, a subscript lowered, by a part of the letters' size.
    enum class Index { power, subscript };
    double index(double x, double offset, Index kind, const char* text) {
        const double em = kSheetSize * k_ / surface().points_per_unit_y();
        surface().set_font(kSheetFont, kSheetSize * k_ * 0.75);
        const double end = w_.overlay(x + 0.1 * em, w_.y(offset) + (kind == Index::power ? 0.15 : -0.4) * em, text);
        normal();
        return end;
    }

    void header() {
        const std::string d = format_number(st_.bolt_diameter, "00");
        bold(
            2, 0,
            doubled_ ? text(TextId::sheet_double_shear, st_.language) : text(TextId::sheet_single_shear, st_.language));
        connector_thickness_line();
        w_.L += 1.5;
        w_.put(2, 0, text(TextId::sheet_k90_heading, st_.language));
        // The factors every design value carries, beside the first heading.
        w_.put(55, 0, "kmod = " + format_number(st_.kmod, "0.00") + "     ");
        const double m = index(greek(68, 0, "γ"), 0, Index::subscript, "M");
        w_.put(std::max(71.0, m + SheetWriter::kGap), 0, "= " + format_number(st_.gamma_m, "0.00"));
        w_.L += 1.2;
        w_.put(2, 0, "k90 = 1.35 + 0.015 x d   = ");
        w_.put(22, 0, "1.35 + 0.015 x " + d + "  =");
        w_.put(40, 0, format_number(st_.k90, "0.00"));
        w_.L += 1.5;
        w_.put(2, 0, text(TextId::sheet_embedment_heading, st_.language));
        w_.L += 1.2;
        w_.put(2, 0, "fh0k = 0.082 x (1 - 0.01 x d) x pk  = ");
        w_.put(29, 0, " 0.082 x  ( 1 - 0.01  x " + d + ") x " + format_number(st_.density, "00") + " = ");
        w_.put(55, 0, format_number(st_.fh0k, "0.00"));
    }

    // fhNk = fh0k / (k90 x sin²α + cos²α) for one member, as a two-storey fraction.
    void embedment_of(const std::string& name, double name_offset, float angle, const char* label, float value) {
        w_.put(2, name_offset, name);
        w_.L -= 0.1;
        greek(14, -0.5, "α", 12);
        w_.put(15, -1.6, format_number(angle, "0.00") + "  =   ");
        w_.L += 0.2;
        const double label_end = w_.put(25, -0.5, label);
        const double bar_top = w_.y(1);
        w_.L += 1;
        // k90 x sin²α + cos²α, each piece right after the one before it.
        const double den_left = w_.free_x(32, w_.y(0.5), w_.width("k90 x sin"));
        double den_right = w_.put(32, 0.5, "k90 x sin");
        den_right = greek(den_right + SheetWriter::kGap * k_, 0.5, "α");
        den_right = index(den_right, 0.5, Index::power, "2");
        den_right = w_.put(den_right + SheetWriter::kGap * k_ * 2, 0.5, "+  cos");
        den_right = greek(den_right + SheetWriter::kGap * k_, 0.5, "α");
        den_right = index(den_right, 0.5, Index::power, "2");
        // The bar is a row of underscores long enough to cover the denominator.
        const double bar_left = std::max(30.0, label_end + SheetWriter::kGap);
        const double underscore = w_.width("_");
        const int n = std::max(20, static_cast<int>(std::ceil((den_right + 0.5 - bar_left) / underscore)));
        w_.put_at(bar_left, bar_top, std::string(n, '_') + "  ");
        const double bar_right = bar_left + n * underscore;
        w_.overlay((den_left + den_right - w_.width("fh0k")) / 2, bar_top, "fh0k");
        w_.put(std::max(52.0, bar_right + SheetWriter::kGap), 3, "= " + format_number(value, "0.00"));
    }

    void embedment_block() {
        const MemberTexts names = member_names(st_.shear_code, st_.language);
        w_.L += 1.2;
        embedment_of(names.t1, -1.6, st_.angle_1, "fh1k =", st_.fh1k);
        w_.L += 1;
        embedment_of(names.t2, -1, st_.angle_2, "fh2k =", st_.fh2k);
    }

    void beta_and_thicknesses() {
        const MemberTexts roles = role_texts(st_.shear_code, st_.language);
        w_.L += 1;
        w_.put(2, 0, "Beta :  fh2k / fh1k = " + format_number(st_.beta, "0.00 "));
        w_.L += 1.2;
        w_.put(2, 0, st_.t1_label + format_number(st_.t1, "0.00") + roles.t1);
        w_.L += 1;
        w_.put(2, 0, st_.t2_label + format_number(st_.t2, "0.00") + roles.t2);
        bolt_value(5.5, text(TextId::sheet_yield_moment, st_.language), st_.my_rk, "Nmm");
        bolt_value(2.6, text(TextId::sheet_bolt_tensile, st_.language), st_.bolt_tensile, "N");
        bolt_value(0, text(TextId::sheet_washer_bearing, st_.language), st_.washer_bearing, "N");
    }

    // A caption at 35, the value ending at 75 and its unit at 77.
    void bolt_value(double offset, const char* caption, float value, const char* unit) {
        w_.put(35, offset, caption);
        const std::string v = format_number(value, "0.00");
        w_.put(75 - w_.width(v), offset, v);
        w_.put(77, offset, unit);
    }

    void failure_modes() {
        w_.L += 1.5;
        const double title_end = w_.put(2, 0, text(TextId::sheet_shear_plane_heading, st_.language));
        rope_note(nor_ ? 40 : 45, title_end);
        if (doubled_)
            for (const auto& m : kDoubleShear) mode_line(m);
        else
            for (const auto& m : kSingleShear) mode_line(m);
    }

    // The blue note on the rope effect: its first part beside the title, its second on the next
    // line. When the installed face is too wide for the first part to fit beside the title, the
    // note's words run on over the two lines instead.
    void rope_note(double x, double title_end) {
        const std::string first = text(TextId::sheet_rope_note_1, st_.language);
        const std::string second = text(TextId::sheet_rope_note_2, st_.language);
        surface().fore_colour = kBlue;
        const double start = std::max(x, title_end + SheetWriter::kGap);
        if (start + w_.width(first) <= 99.5) {
            w_.put(x, 0, first);
            w_.L += 1;
            w_.put(2, 0, second);
        } else {
            run_on(start, first.back() == ' ' ? first + second : first + ' ' + second);
        }
        surface().fore_colour = kBlack;
    }

    void run_on(double x, const std::string& note) {
        std::string line;
        for (std::size_t i = 0; i < note.size();) {
            // A word with the blanks that follow it.
            std::size_t j = note.find(' ', i);
            j = j == std::string::npos ? note.size() : note.find_first_not_of(' ', j);
            if (j == std::string::npos) j = note.size();
            const std::string word = note.substr(i, j - i);
            if (!line.empty() && x + w_.width(line + word) > 99.5) {
                w_.put(x, 0, line);
                w_.L += 1;
                x = 2;
                line.clear();
            }
            line += word;
            i = j;
        }
        w_.put(x, 0, line);
    }

    void mode_line(const ModeLine& m) {
        w_.L += m.step;
        const double label_end = w_.put(2, 0, m.label);
        const double eq = w_.put(77, 0, "=") - w_.width("=");
        bold(79, 0, kn((st_.*m.value) / 1000.0));

        // The formula box is centred on the line's text, between the label and the "=".
        const double pt_y = surface().points_per_unit_y();
        const double pt_x = pt_y * surface().aspect();
        const double height = m.box_height_twips / 20.0 / pt_y * k_;
        const double left = std::max(m.box_left, label_end + SheetWriter::kGap);
        const double right = std::min(left + m.box_width_twips / 20.0 / pt_x * k_, eq - 1);
        const double centre = w_.y(0) - surface().text_height() / 2;
        draw_formula(surface(), m.id, Rect{left, centre + height / 2, right - left, -height});
    }

    std::string count(float effective) const {
        return st_.nef_applies ? format_number(effective, "0.00") : format_number(st_.bolt_count, "0");
    }

    // "Rk x kmod x nef x [2 ]/" and right after it γ with its subscript m.
    void capacity_formula(const std::string& formula) {
        const double end = w_.put(45, 0, formula);
        index(greek(end + SheetWriter::kGap * k_, 0, "γ"), 0, Index::subscript, "m");
    }

    void capacities() {
        w_.L += doubled_ ? 2.9 : 2.2;
        w_.put(2, 0, text(TextId::sheet_effective_bolts, st_.language));
        w_.put(42, 0, "=");
        bold(45, 0, count(st_.nef_bolts));
        if (st_.with_connectors) {
            w_.put(50, 0, text(TextId::sheet_effective_connectors, st_.language));
            w_.put(77, 0, "=");
            bold(80, 0, count(st_.nef_connectors));
        }

        w_.L += 1.1;
        w_.put(2, 0, text(TextId::sheet_rd_bolts, st_.language));
        w_.put(42, 0, "=");
        capacity_formula(doubled_ ? "Rk x kmod x nef_b x 2 /" : "Rk x kmod x nef_b /");
        w_.put(77, 0, "=");
        bold(79, 0, kn(st_.rd_bolts));

        const std::string p = format_number(std::fabs(st_.load_p), "0.00");
        const std::string rd_b = format_number(st_.rd_bolts, "0.00");
        const Colour verdict = utilisation_passes(st_) ? kGreen : kDarkRed;
        if (!st_.with_connectors) {
            w_.L += 1.5;
            w_.put(2, 0, "Kontroll  = P / Rd_bolt                                               =");
            w_.put(45, 0, p + " / " + rd_b);
            surface().fore_colour = verdict;
            w_.put(77, 0, "=");
            bold(79, 0, format_number(st_.utilisation, "0.00"));
            surface().fore_colour = kBlack;
        }
        if (st_.with_connectors) connector_lines(p, rd_b, verdict);
    }

    // With connectors, on the first line beside the heading (the sheet has no room below): the
    // thickness the teeth need in each member (2.25 he outside, 3.75 he in the middle) against b1
    // and b2, and the verdict.
    void connector_thickness_line() {
        const auto t = connector_thickness(st_);
        if (!t) return;
        const auto member = [](const char* b, float present, float needed, bool fits) {
            return std::string(b) + " = " + format_number(present, "0") + (fits ? " >= " : " < ") +
                   format_number(needed, "0.0");
        };
        const double end = w_.put(30, 0,
                                  std::string(text(TextId::sheet_connector_thickness, st_.language)) +
                                      member("b1", t->present_1, t->needed_1, t->fits_1()) + ",  " +
                                      member("b2", t->present_2, t->needed_2, t->fits_2()));
        surface().fore_colour = t->fits() ? kGreen : kDarkRed;
        bold(end + SheetWriter::kGap, 0, t->fits() ? "OK" : text(TextId::not_ok, st_.language));
        surface().fore_colour = kBlack;
    }

    void connector_lines(const std::string& p, const std::string& rd_b, Colour verdict) {
        w_.L += 1.3;
        w_.put(2, 0, text(TextId::sheet_rd_connectors, st_.language));
        w_.put(42, 0, "=");
        const char* formula = doubled_ ? text(TextId::sheet_rd_connectors_double, st_.language)
                                       : text(TextId::sheet_rd_connectors_single, st_.language);
        capacity_formula(formula);
        w_.put(77, 0, "=");
        bold(79, 0, kn(st_.rd_connectors));

        w_.L += 1.5;
        w_.put(2, 0, text(TextId::sheet_control_with_connectors, st_.language));
        w_.put(42, 0, "=");
        w_.put(45, 0, p + " / " + " ( " + rd_b + " + " + format_number(st_.rd_connectors, "0.00") + " ) ");
        w_.put(77, 0, "=");
        surface().fore_colour = verdict;
        bold(79, 0, format_number(st_.utilisation, "0.00"));
        surface().fore_colour = kBlack;
    }

    SheetWriter w_;
    const DesignState& st_;
    const bool nor_;
    const bool doubled_;
    const double k_;  // fonts and formula boxes against their designed size
};

}  // namespace

void draw_detail_sheet(DrawingSurface& surface, const DesignState& s, const SpacingTable&) {
    surface.set_scale(0, 100, 100, 0);
    surface.clear();
    DetailSheet(surface, s).draw();
}

}  // namespace lodrex
