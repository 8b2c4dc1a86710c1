// The Johansen failure modes of EN 1995-1-1, eq. 8.6 (a)-(f) for single shear and 8.7 (g)-(k)
// for double shear, with the rope-effect term Fax,Rk/4 where the mode has one.
#include "detail/formula_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "detail/formula_layout.h"
#include "surface/picture.h"

namespace lodrex {
namespace {

using namespace formula;

constexpr double kFormulaSize = 12.0;  // points

Expr thin() { return space(0.17); }
Expr num(const char* s) { return text(s); }
Expr beta() { return italic("β"); }
Expr d() { return italic("d"); }
// f_h,1,k and f_h,2,k
Expr fh(int member) { return sub(italic("f"), text(member == 1 ? "h,1,k" : "h,2,k")); }
Expr t(int member) { return sub(italic("t"), text(member == 1 ? "1" : "2")); }
Expr t_squared(int member) { return subsup(italic("t"), text(member == 1 ? "1" : "2"), num("2")); }
Expr my_rk() { return sub(italic("M"), text("y,Rk")); }
Expr fax_rk() { return sub(italic("F"), text("ax,Rk")); }
Expr rope() { return row({op("+"), frac(fax_rk(), num("4"))}); }
Expr plus() { return op("+"); }
Expr minus() { return op("−"); }
Expr embedment(int fh_member, int t_member) { return row({fh(fh_member), thin(), t(t_member), thin(), d()}); }
Expr ratio() { return scaled(frac(t(2), t(1)), 0.9); }  // t2/t1

// (a), (g): fh,1,k t1 d;  (b): fh,2,k t2 d;  (h): 0,5 fh,2,k t2 d
Expr mode_a() { return embedment(1, 1); }
Expr mode_b() { return embedment(2, 2); }
Expr mode_h() { return row({num("0,5"), thin(), embedment(2, 2)}); }

// (c): fh,1,k t1 d/(1+β) [ √(β + 2β²[1 + t2/t1 + (t2/t1)²] + β³(t2/t1)²) − β(1 + t2/t1) ] + Fax,Rk/4
Expr mode_c() {
    const Expr inner = brackets(row({num("1"), plus(), ratio(), plus(), sup(parens(ratio()), num("2"))}));
    const Expr radicand = row({beta(), plus(), num("2"), sup(beta(), num("2")), inner, plus(), sup(beta(), num("3")),
                               sup(parens(ratio()), num("2"))});
    return row({frac(embedment(1, 1), row({num("1"), plus(), beta()})), thin(),
                brackets(row({root(radicand), minus(), beta(), parens(row({num("1"), plus(), ratio()}))})), rope()});
}

// (d), (j): 1,05 fh,1,k t1 d/(2+β) [ √(2β(1+β) + 4β(2+β) My,Rk/(fh,1,k d t1²)) − β ] + Fax,Rk/4
Expr mode_d() {
    const Expr moment = frac(row({num("4"), beta(), parens(row({num("2"), plus(), beta()})), thin(), my_rk()}),
                             row({fh(1), thin(), d(), thin(), t_squared(1)}));
    const Expr radicand = row({num("2"), beta(), parens(row({num("1"), plus(), beta()})), plus(), moment});
    return row({num("1,05"), thin(), frac(embedment(1, 1), row({num("2"), plus(), beta()})), thin(),
                brackets(row({root(radicand), minus(), beta()})), rope()});
}

// (e): 1,05 fh,1,k t2 d/(1+2β) [ √(2β²(1+β) + 4β(1+2β) My,Rk/(fh,1,k d t2²)) − β ] + Fax,Rk/4
Expr mode_e() {
    const Expr moment = frac(
        row({num("4"), beta(), parens(row({num("1"), plus(), num("2"), beta()})), thin(), my_rk()}),
        row({fh(1), thin(), d(), thin(), t_squared(2)}));
    const Expr radicand = row(
        {num("2"), sup(beta(), num("2")), parens(row({num("1"), plus(), beta()})), plus(), moment});
    return row({num("1,05"), thin(), frac(embedment(1, 2), row({num("1"), plus(), num("2"), beta()})), thin(),
                brackets(row({root(radicand), minus(), beta()})), rope()});
}

// (f), (k): 1,15 √(2β/(1+β)) √(2 My,Rk fh,1,k d) + Fax,Rk/4
Expr mode_f() {
    return row({num("1,15"), thin(), root(frac(row({num("2"), beta()}), row({num("1"), plus(), beta()}))), thin(),
                root(row({num("2"), thin(), my_rk(), thin(), fh(1), thin(), d()})), rope()});
}

Expr formula_of(FormulaId id) {
    switch (id) {
        case FormulaId::a:
        case FormulaId::g: return mode_a();
        case FormulaId::b: return mode_b();
        case FormulaId::c: return mode_c();
        case FormulaId::d:
        case FormulaId::j: return mode_d();
        case FormulaId::e: return mode_e();
        case FormulaId::f:
        case FormulaId::k: return mode_f();
        case FormulaId::h: return mode_h();
    }
    return mode_a();
}

}  // namespace

std::shared_ptr<const Picture> formula_picture(FormulaId id) {
    static const auto pictures = [] {
        std::array<std::shared_ptr<const Picture>, 10> all;
        for (int i = 0; i < 10; ++i) all[i] = to_picture(formula_of(static_cast<FormulaId>(i)), kFormulaSize);
        return all;
    }();
    return pictures[static_cast<int>(id)];
}

Rect fit_formula(const Picture& picture, const DrawingSurface& surface, const Rect& box) {
    const double pt_y = surface.points_per_unit_y();
    const double pt_x = pt_y * surface.aspect();
    if (!(pt_y > 0) || !(pt_x > 0)) return box;  // a surface with no size yet: nothing to fit
    const double k = std::min(
        {1.0, std::fabs(box.width) * pt_x / picture.width_pt(), std::fabs(box.height) * pt_y / picture.height_pt()});
    const double w = picture.width_pt() * k / pt_x;
    const double h = picture.height_pt() * k / pt_y;
    const double down = box.height < 0 ? -1.0 : 1.0;  // the direction from the top to the bottom
    return Rect{box.left, box.top + down * (std::fabs(box.height) - h) / 2, w, down * h};
}

void draw_formula(DrawingSurface& surface, FormulaId id, const Rect& box) {
    const auto picture = formula_picture(id);
    surface.draw_picture(picture, fit_formula(*picture, surface, box));
}

}  // namespace lodrex
