#include "guide/explanation_pictures.h"

#include "detail/formula_layout.h"
#include "surface/picture.h"
#include "texts/texts.h"

namespace lodrex {
namespace {

using namespace formula;

constexpr double kFormulaSize = 12.0;  // points

Expr thin() { return space(0.17); }
Expr n() { return italic("n"); }
Expr h_e() { return sub(italic("h"), text("e")); }

// Sketch units: the picture is 0..100 both ways over 190 x 124 points, y upwards.
constexpr double kSketchWidthPt = 190, kSketchHeightPt = 124;
constexpr double kUnitX = kSketchWidthPt / 100, kUnitY = kSketchHeightPt / 100;  // points per unit

// A filled arrow head with its tip at (x, y), pointing up (dir +1) or down (dir -1).
void vertical_head(DrawingSurface& s, double x, double y, int dir, double length_pt = 6) {
    const double l = length_pt / kUnitY, w = length_pt * 0.35 / kUnitX;
    s.polygon({{x, y}, {x - w, y - dir * l}, {x + w, y - dir * l}}, true);
}

// A vertical dimension between y1 < y2 at x, with its label just right of the line.
void dimension(DrawingSurface& s, double x, double y1, double y2, const std::string& label, const char* sub = "") {
    s.line_style = LineStyle::solid;
    s.line(x, y1, x, y2);
    vertical_head(s, x, y1, -1, 5);
    vertical_head(s, x, y2, +1, 5);
    s.set_font("Times New Roman", 11, false, true);
    const double mid = (y1 + y2) / 2 + s.text_height() / 2;
    s.print_at(x + 1.2, mid, label);
    if (*sub) {
        const double after = x + 1.2 + s.text_width(label);
        s.set_font("Times New Roman", 8, false, false);
        s.print_at(after, mid - 4.5, sub);
    }
}

}  // namespace

std::shared_ptr<const Picture> effective_bolts_formula_picture() {
    const Expr a1_13d = frac(sub(italic("a"), text("1")), row({text("13"), thin(), italic("d")}));
    const Expr nef = row(
        {sub(n(), text("ef")), op("="), text("min"), thin(),
         parens(row({n(), text(" ;"), space(0.4), sup(n(), text("0,9")), thin(), sup(parens(a1_13d), text("0,25"))}))});
    return to_picture(nef, kFormulaSize, 3.0);
}

std::shared_ptr<const Picture> splitting_formula_picture() {
    const Expr f90 = row({sub(italic("F"), text("90,Rk")), op("="), text("14"), thin(), italic("b"), thin(),
                          italic("w"), thin(),
                          root(frac(h_e(), parens(row({text("1"), op("−"), frac(h_e(), italic("h"))}))))});
    return to_picture(f90, kFormulaSize, 3.0);
}

std::shared_ptr<const Picture> splitting_sketch_picture(Language language) {
    PictureRecorder s(kSketchWidthPt, kSketchHeightPt);
    constexpr double left = 3, right = 68, bottom = 36, top = 76;  // the member
    constexpr double bolt_x[] = {37, 49}, bolt_y[] = {52, 64};  // two rows of two bolts

    // The member with a few grain lines.
    s.line_width = 2;
    s.rectangle(left, bottom, right, top);
    s.line_width = 1;
    s.line_style = LineStyle::dot;
    for (double y : {44.0, 58.0, 70.0}) s.line(left + 2, y, right - 2, y);

    // The hanger carrying the load, behind the member up to the bolts.
    s.line_style = LineStyle::dash;
    s.line(32, bottom, 32, 70);
    s.line(54, bottom, 54, 70);
    s.line(32, 70, 54, 70);
    s.line_style = LineStyle::solid;
    s.line_width = 1.5;
    s.line(32, bottom, 32, 16);
    s.line(54, bottom, 54, 16);
    s.line(32, 16, 54, 16);

    s.line_width = 1;
    for (double x : bolt_x)
        for (double y : bolt_y) s.circle(x, y, 2.0, true);

    // The load hanging on the bolts.
    s.line_width = 2;
    s.line(43, 16, 43, 3);
    vertical_head(s, 43, 1.5, -1, 8);
    s.set_font("Times New Roman", 12, false, true);
    s.print_at(45, 12, "F");

    // Dimensions: he from the loaded edge to the farthest bolt, a from there to the unloaded edge, h.
    s.line_width = 1;
    s.line_style = LineStyle::dash;
    s.line(bolt_x[1] + 3, bolt_y[1], 80, bolt_y[1]);
    s.line(right, bottom, 94, bottom);
    s.line(right, top, 94, top);
    dimension(s, 78, bottom, bolt_y[1], "h", "e");
    dimension(s, 78, bolt_y[1], top, "a");
    dimension(s, 91, bottom, top, "h");

    // The two edges named.
    s.set_font("arial", 8, false, false);
    s.fore_colour = kBlue;
    s.print_at(left, bottom - 2, text(TextId::sketch_loaded_edge, language));
    s.print_at(left, top + 2 + s.text_height(), text(TextId::sketch_unloaded_edge, language));
    s.fore_colour = kBlack;
    return s.finish();
}

}  // namespace lodrex
