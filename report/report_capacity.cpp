// Section 4.0 of page 1: embedment strengths, thicknesses, the Johansen failure modes with the
// images of their formulas, effective numbers, splitting and the design capacities. It prints in
// the font the heading left behind and only switches bold on and off.
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/connector_capacity.h"
#include "calc/splitting.h"
#include "calc/verdict.h"
#include "detail/formula_pictures.h"
#include "detail/sheet_texts.h"
#include "model/parse_number.h"
#include "report/report_parts.h"
#include "surface/picture.h"

namespace lodrex::report {
namespace {

bool double_form(const DesignState& d) { return any_doubled(d); }

std::string kn(float newtons) { return format_number(newtons / 1000.0, "0.00") + "  kN"; }

// Angle row: the label and the column of the value by the type digit of the shear code.
struct AngleRow {
    TextId label;
    double value_dx;
};
const AngleRow* angle_row(const DesignState& d) {
    static const AngleRow chords_1{TextId::report_angle_chords, 60};
    static const AngleRow beam_2{TextId::report_angle_beam_column, 70};
    static const AngleRow chords_3{TextId::report_angle_chords, 65};
    static const AngleRow beam_45{TextId::report_angle_beam_column, 56};
    const std::string& c = d.shear_code;
    if (c.size() != 3 || c[1] != '.' || c[2] < '1' || c[2] > '3') return nullptr;
    switch (c[0]) {
        case '1': return &chords_1;
        case '2': return &beam_2;
        case '3': return &chords_3;
        case '4':
        case '5': return &beam_45;
        default: return nullptr;
    }
}

// One embedment row: member, its angle and fhk = fh0k / (k90 sin^2 alpha + cos^2 alpha). The
// angle and the fraction start 15 units after the member name, or `shift` further on where a
// name is longer than that. The denominator is set piece by piece with the widths of its texts,
// each square a small raised 2 right after its "sin" or "cos"; the bar reaches over all of it and
// the value follows the bar.
void embedment_row(DrawingSurface& s, double x, double yr, double shift, const std::string& label, float angle,
                   const char* fhk_name, float fhk) {
    text_at(s, x, yr, label);
    x += shift;
    text_at(s, x + 15, yr, " alpha =");
    text_at(s, x + 27, yr, format_number(angle, "0.0"));
    const double X = x + 37;
    text_at(s, X - 3, yr, fhk_name);

    const double size = s.font.size;
    const auto piece = [&](double at, const char* text) {
        text_at(s, at, yr - 4, text);
        return at + s.text_width(text);
    };
    const auto square = [&](double at) {
        s.font.size = size * 0.7;
        text_at(s, at, yr - 3.4, "2");
        const double end = at + s.text_width("2 ");
        s.font.size = size;
        return end;
    };
    double end = piece(X + 7, "k90 x sin");
    end = piece(square(end), "alpha");
    end = piece(end, " +  cos");
    end = piece(square(end), "alpha");

    const std::string bar = "_____________________ ";
    const double bar_end = std::max(X + 6 + s.text_width(bar), end + 0.5);
    std::string long_bar = bar;
    while (X + 6 + s.text_width(long_bar) < bar_end) long_bar.insert(0, "_");
    text_at(s, X + 6, yr + 1.5, long_bar);
    text_at(s, (X + 7 + end - s.text_width("fh0k")) / 2, yr + 2, "fh0k");
    text_at(s, std::max(X + 42, X + 6 + s.text_width(long_bar) + 1), yr, "=  " + format_number(fhk, "0.00"));
}

// The right end of a result row: "=" at x+150 and the value in bold at x+153.
void value_column(DrawingSurface& s, double x, double y, const std::string& value) {
    text_at(s, x + 150, y, "=");
    bold_text_at(s, x + 153, y, value);
}

// Where the title block's frame ends on the right (its line is half a unit wide).
constexpr double kFrameInside = 184.5;

// A ratio in the value column with its verdict after it. A verdict that would run past the frame
// takes the ratio and its "=" left with it, so that it ends at the frame.
void ratio_with_verdict(DrawingSurface& s, const DesignState& d, double x, double y, const std::string& ratio,
                        bool ok) {
    s.font.bold = true;
    const double ratio_width = s.text_width(ratio);
    const double verdict_width = s.text_width(ok ? "OK" : text(TextId::not_ok, d.language));
    s.font.bold = false;
    const double eq = x + 150 - std::max(0.0, x + 153 + ratio_width + 2 + verdict_width - kFrameInside);
    text_at(s, eq, y, "=");
    bold_text_at(s, eq + 3, y, ratio);
    verdict_at(s, d, eq + 3 + ratio_width + 2, y, ok);
}

}  // namespace

void capacity_section(DrawingSurface& s, const DesignState& d, double x, double y) {
    const bool dbl = double_form(d);
    bold_text_at(s, x, y,
                 dbl ? text(TextId::report_double_shear, d.language) : text(TextId::report_single_shear, d.language));
    text_at(s, x, y - 5, text(TextId::report_embedment_heading, d.language));

    const std::string d00 = format_number(d.bolt_diameter, "00");
    text_at(s, x, y - 10, "k90 = 1.35 + 0.015 x d   = ");
    text_at(s, x + 35, y - 10, "1.35 + 0.015 x " + d00 + "  =");
    text_at(s, x + 63, y - 10, format_number(d.k90, "0.00"));
    text_at(s, x, y - 15, "fh0k = 0.082 x (1 - 0.01 x d) x pk  = ");
    text_at(s, x + 48, y - 15, " 0.082 x  ( 1 - 0.01  x " + d00 + ") x " + format_number(d.density, "00") + " = ");
    text_at(s, x + 95, y - 15, format_number(d.fh0k, "0.00"));

    if (const AngleRow* a = angle_row(d)) {
        const std::string label = text(a->label, d.language);
        text_at(s, x, y - 20, label);
        // At its column, or a blank's width after a label that reaches it.
        text_at(s, std::max(x + a->value_dx, x + s.text_width(label + " ")), y - 20, format_number(d.alpha, "0.0"));
    }

    // Both rows move together, so their fractions stay one above the other.
    // The same member names and role texts as the detail sheet.
    const MemberTexts names = member_names(d.shear_code, d.language);
    const std::string& first = names.t1;
    const std::string& second = names.t2;
    const double shift = std::max(0.0, std::max(s.text_width(first), s.text_width(second)) - 15.0);
    embedment_row(s, x, y - 27, shift, first, d.angle_1, "fh1k =", d.fh1k);
    embedment_row(s, x, y - 37, shift, second, d.angle_2, "fh2k =", d.fh2k);

    text_at(s, x, y - 46, "Beta :  fh2k / fh1k = " + format_number(d.beta, "0.00 "));
    const MemberTexts roles = role_texts(d.shear_code, d.language);
    text_at(s, x, y - 51, d.t1_label + format_number(d.t1, "0.00") + roles.t1);
    text_at(s, x, y - 56, d.t2_label + format_number(d.t2, "0.00") + roles.t2);

    if (dbl) {
        text_at(s, x, y - 61, text(TextId::report_shear_plane_heading, d.language));
        const struct {
            double dy;
            const char* label;
            float value;
        } modes[] = {
            {68, "Rk(g) = ", d.rk_g}, {75, "Rk(h) = ", d.rk_h}, {88, "Rk(j) = ", d.rk_j}, {105, "Rk(k) = ", d.rk_k}};
        for (const auto& m : modes) {
            text_at(s, x, y - m.dy, m.label);
            value_column(s, x, y - m.dy, kn(m.value));
        }
    } else {
        text_at(s, x, y - 62, text(TextId::report_shear_plane_heading_per_bolt, d.language));
        const struct {
            double dy;
            const char* label;
            float value;
        } modes[] = {{68, "Rk(a) = ", d.rk_a}, {75, "Rk(b) = ", d.rk_b},  {83, "Rk(c) = ", d.rk_c},
                     {99, "Rk(d) = ", d.rk_d}, {115, "Rk(e) = ", d.rk_e}, {130, "Rk(f) = ", d.rk_f}};
        for (const auto& m : modes) {
            text_at(s, x, y - m.dy, m.label);
            value_column(s, x, y - m.dy, kn(m.value));
        }
    }

    // Effective numbers: the plain count where the layout has no rows along the grain.
    const double yn = dbl ? y - 120 : y - 141;
    auto effective = [&](float nef) {
        return d.nef_applies ? format_number(nef, "0.00") : format_number(d.bolt_count, "0");
    };
    text_at(s, x, yn, text(TextId::report_effective_bolts, d.language));
    text_at(s, x + 75, yn, "=");
    bold_text_at(s, x + 80, yn, effective(d.nef_bolts));
    if (d.with_connectors) {
        text_at(s, x + 90, yn, text(TextId::report_effective_connectors, d.language));
        text_at(s, x + 150, yn, "=");
        bold_text_at(s, x + 153, yn, effective(d.nef_connectors));
    }

    text_at(s, x, yn - 6, text(TextId::report_splitting, d.language) + format_number(d.he, "0"));
    // The doubled splitting member takes half the load in each piece: the formula says so.
    text_at(
        s, x + 75, yn - 6,
        splitting_member_is_doubled(d.shear_code) ? "=  P/2 x sin alpha / F90,Rd =" : "=   P x sin alpha / F90,Rd =");
    text_at(s, x + 113, yn - 6, format_number(d.f_perp, "0.00") + " / " + format_number(d.f90_rd, "0.00"));
    ratio_with_verdict(s, d, x, yn - 6, format_number(d.splitting_ratio, "0.00"), splitting_passes(d));

    const double yb = yn - 12;
    text_at(s, x, yb, text(TextId::report_rd_bolts, d.language));
    text_at(s, x + 75, yb, "=");
    text_at(s, x + 80, yb,
            dbl ? text(TextId::report_rd_bolts_double, d.language) : text(TextId::report_rd_bolts_single, d.language));
    value_column(s, x, yb, format_number(d.rd_bolts, "0.00") + "  kN");

    const std::string p = format_number(std::fabs(d.load_p), "0.00");
    if (!d.with_connectors) {
        text_at(s, x, yb - 6, "Kontroll = P / Rd_b");
        text_at(s, x + 75, yb - 6, "=");
        text_at(s, x + 79, yb - 6, p + " / " + format_number(d.rd_bolts, "0.00"));
        ratio_with_verdict(s, d, x, yb - 6, format_number(d.utilisation, "0.00"), utilisation_passes(d));
    }
    if (d.with_connectors) {
        const double yc = yn - 18;
        text_at(s, x, yc, text(TextId::report_rd_connectors, d.language));
        text_at(s, x + 75, yc, "=");
        text_at(s, x + 80, yc,
                dbl ? text(TextId::report_rd_connectors_double, d.language)
                    : text(TextId::report_rd_connectors_single, d.language));
        value_column(s, x, yc, format_number(d.rd_connectors, "0.00") + "  kN");

        text_at(s, x, yc - 6, text(TextId::report_control_with_connectors, d.language));
        text_at(s, x + 75, yc - 6, "=");
        // The values on the line of their "=" (not two units lower, where they read as the next line).
        text_at(s, x + 79, yc - 6,
                p + " / " + " ( " + format_number(d.rd_bolts, "0.00") + " + " + format_number(d.rd_connectors, "0.00") +
                    " ) ");
        ratio_with_verdict(s, d, x, yc - 6, format_number(d.utilisation, "0.00"), utilisation_passes(d));
    }
}

void formula_images(DrawingSurface& s, const DesignState& d) {
    struct Place {
        FormulaId id;
        double x, y, w, h;
    };
    static constexpr Place kSingle[] = {{FormulaId::a, 30, 112, 18, 7},  {FormulaId::b, 30, 105, 18, 7},
                                        {FormulaId::c, 30, 98, 111, 15}, {FormulaId::d, 30, 84, 111, 15},
                                        {FormulaId::e, 30, 68, 109, 15}, {FormulaId::f, 30, 54, 60, 15}};
    static constexpr Place kDouble[] = {{FormulaId::g, 30, 112, 18, 7},
                                        {FormulaId::h, 30, 103, 18, 7},
                                        {FormulaId::j, 30, 94, 111, 15},
                                        {FormulaId::k, 30, 78, 60, 15}};
    // Fitted into the box at its natural size or smaller, never stretched.
    auto paint = [&](const Place& p) {
        if (auto picture = formula_picture(p.id))
            s.draw_picture(picture, fit_formula(*picture, s, Rect{p.x, p.y, p.w, -p.h}));
    };
    if (double_form(d))
        for (const auto& p : kDouble) paint(p);
    else
        for (const auto& p : kSingle) paint(p);
}

}  // namespace lodrex::report
