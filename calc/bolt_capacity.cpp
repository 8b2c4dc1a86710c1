/*
 * Computes the characteristic capacity of one bolt per shear plane. bolt_capacity finds the shear
 * code in a fixed table of fifteen cases and sets k90. setup_shear_case then picks t1, t2 and
 * their grain angles, embedment derives fh1k, fh2k and beta, and bolt_values derives Fax. The
 * single- or double-shear mode function reads all of these back from the same DesignState, stores
 * each mode value and returns the smallest. Each step reads fields the step before it wrote, so
 * the parts work only in that order.
 */
#include "calc/bolt_capacity.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/min_max.h"

namespace lodrex {
namespace {

// Used to turn the table's degree angles into radians for the sine and cosine in embedment.
constexpr double kDegreesPerRadian = 57.297;
constexpr double kPi = 3.14159;

using enum GrainAngle;

// In double shear t1 is one piece of the doubled member and t2 the single middle member.
constexpr std::array<ShearCase, 15> kShearCases{{
    {"1.1", false, 1, 2, zero, alpha, "t1 = ", "t2 = "},
    {"1.2", true, 1, 2, zero, alpha, "t1 =  ", "t2 ="},
    {"1.3", true, 2, 1, alpha, zero, "t1 = ", "t2 =  "},
    {"2.1", false, 2, 1, zero, alpha, "t1 =  ", "t2 = "},
    {"2.2", true, 1, 2, alpha, zero, "t1 =  ", "t2 =  "},
    {"2.3", true, 2, 1, zero, alpha, "t1 =", "t2 = "},
    {"3.1", false, 2, 1, zero, alpha, "t1 =  ", "t2 = "},
    {"3.2", true, 1, 2, alpha, zero, "t1 =  ", "t2 =  "},
    {"3.3", true, 2, 1, zero, alpha, "t1 =  ", "t2 = "},
    {"4.1", false, 2, 1, zero, right, "t1 = ", "t2 = "},
    {"4.2", true, 1, 2, right, zero, "t1 =  ", "t2 = "},
    {"4.3", true, 2, 1, zero, alpha, "t1 =  ", "t2 = "},
    {"5.1", false, 2, 1, zero, alpha, "t1 =  ", "t2 = "},
    {"5.2", true, 1, 2, alpha, zero, "t1 = ", "t2 = "},
    {"5.3", true, 2, 1, zero, alpha, "t1 = ", "t2 = "},
}};

// Checks at compile time that entry i reads "t.s" with t = 1 + i/3 and s = 1 + i%3; for example, i
// = 10 must be "4.2". find_shear_case indexes the table by that formula, so a moved entry would
// give the wrong case.
constexpr bool listed_in_order() {
    for (std::size_t i = 0; i < kShearCases.size(); ++i) {
        const char* code = kShearCases[i].code;
        if (code[0] != static_cast<char>('1' + i / 3) || code[1] != '.' || code[2] != static_cast<char>('1' + i % 3) ||
            code[3] != '\0')
            return false;
    }
    return true;
}
static_assert(listed_in_order(), "find_shear_case reads a case by its place");

// The trailing return is reached only for a value outside the three enumerators.
double degrees_of(GrainAngle a, float alpha_deg) {
    switch (a) {
        case zero: return 0.0;
        case alpha: return alpha_deg;
        case right: return 90.0;
    }
    return 0.0;
}

// The rope effect adds a quarter of the withdrawal capacity, at most a quarter of the
// Johansen value itself.
float with_rope_effect(double johansen, float fax) {
    // Example: a Johansen value of 4000 N with Fax 20000 N adds min(5000, 1000) = 1000 and gives
    // 5000; with Fax 2000 N it adds 500 and gives 4500.
    return static_cast<float>(johansen + std::min(fax / 4.0, johansen / 4.0));
}

// Mode d (single) and j (double): one plastic hinge in the bolt, embedment in t1.
double one_hinge(double fh1k, double t1, double d, double beta, double my_rk) {
    // A zero fh1k, d or t1 divides by zero inside the root.
    return 1.05 * fh1k * t1 * d / (2.0 + beta) *
           (std::sqrt(2.0 * beta * (1.0 + beta) + 4.0 * beta * (2.0 + beta) * my_rk / (fh1k * d * t1 * t1)) - beta);
}

// Mode f (single) and k (double): two plastic hinges.
double two_hinges(double fh1k, double d, double beta, double my_rk) {
    // No thickness enters here, only fh1k, d, beta and the yield moment.
    return 1.15 * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * my_rk * fh1k * d);
}

}  // namespace

std::span<const ShearCase> all_shear_cases() { return kShearCases; }

// Example: "4.2" gives type 4 and shear 2, so the index is (4-1)*3 + 2-1 = 10. A wrong length, a
// digit out of range or a separator other than '.' returns nullptr.
const ShearCase* find_shear_case(std::string_view shear_code) {
    // "t.s": the table lists the cases by type, then shear case; the whole code must match.
    if (shear_code.size() != 3) return nullptr;
    const int type = shear_code[0] - '0', shear = shear_code[2] - '0';
    if (type < 1 || type > 5 || shear < 1 || shear > 3) return nullptr;
    // The case at that place is written "t.s" (checked below the table).
    return shear_code[1] == '.' ? &kShearCases[static_cast<std::size_t>((type - 1) * 3 + shear - 1)] : nullptr;
}

// For d = 16 mm this gives 1.35 + 0.24 = 1.59.
float k90_for(float d) { return static_cast<float>(1.35 + 0.015 * d); }

// The case's member numbers decide whether b1 or b2 becomes t1 and t2.
const ShearCase* setup_shear_case(DesignState& s) {
    const ShearCase* c = find_shear_case(s.shear_code);
    if (!c) return nullptr;
    s.t1 = c->t1_member == 1 ? s.b1 : s.b2;
    s.t2 = c->t2_member == 1 ? s.b1 : s.b2;
    s.t1_label = c->t1_label;
    s.t2_label = c->t2_label;
    // Stored in degrees, taken from the case's grain angle: 0, alpha or 90.
    s.angle_1 = static_cast<float>(degrees_of(c->angle_1, s.alpha) / kDegreesPerRadian * kDegreesPerRadian);
    s.angle_2 = static_cast<float>(degrees_of(c->angle_2, s.alpha) / kDegreesPerRadian * kDegreesPerRadian);
    return c;
}

// s.k90 must be set before this call, which bolt_capacity does through k90_for. One fh0k from
// diameter and density is reduced for each member by its angle to the grain.
void embedment(DesignState& s, double phi_1, double phi_2) {
    const double k90 = s.k90;
    s.fh0k = static_cast<float>(0.082 * (1.0 - 0.01 * s.bolt_diameter) * s.density);
    const auto along = [&](double phi) {
        const double sn = std::sin(phi), cs = std::cos(phi);
        // Example: with k90 = 1.59, a load at 90 degrees gives a divisor of 1.59, so fh becomes
        // fh0k/1.59; at 0 degrees fh stays fh0k.
        return static_cast<float>(s.fh0k / (k90 * sn * sn + cs * cs));
    };
    s.fh1k = along(phi_1);
    s.fh2k = along(phi_2);
    s.beta = static_cast<float>(static_cast<double>(s.fh2k) / s.fh1k);
}

// Fax is the smaller of the bolt's tensile capacity and the bearing under the washer; on a tie
// min_of keeps bolt_tensile.
float bolt_values(DesignState& s) {
    const double d = s.bolt_diameter;
    s.my_rk = static_cast<float>(0.3 * s.bolt_fuk * std::pow(d, 2.6));
    s.bolt_tensile = static_cast<float>(s.bolt_fuk * (kPi / 4.0) * d * d);
    // The hole under the washer is taken as d + 2 mm.
    const double dw = s.washer_diameter;
    // Example: dw = 50 and d = 16 give a ring area of pi/4 * (2500 - 324), about 1709 mm², which
    // is then multiplied by 3 fc90k.
    s.washer_bearing = static_cast<float>(3.0 * s.fc90k * (kPi / 4.0) * (dw * dw - (d + 2.0) * (d + 2.0)));
    return min_of(2, s.bolt_tensile, s.washer_bearing);
}

// Needs embedment and bolt_values to have run first. Modes a and b are plain embedment, while c to
// f get the rope effect.
float single_shear_modes(DesignState& s, float fax) {
    const double fh1k = s.fh1k, fh2k = s.fh2k, beta = s.beta;
    const double t1 = s.t1, t2 = s.t2, d = s.bolt_diameter, my_rk = s.my_rk;
    // Ratio of the member thicknesses, used only in mode c.
    const double r = t2 / t1;
    s.fax_rk = fax;
    s.rk_a = static_cast<float>(fh1k * t1 * d);
    s.rk_b = static_cast<float>(fh2k * t2 * d);
    const double jc = fh1k * t1 * d / (1.0 + beta) *
                      (std::sqrt(beta + 2.0 * beta * beta * (1.0 + r + r * r) + beta * beta * beta * r * r) -
                       beta * (1.0 + r));
    s.rk_c = with_rope_effect(jc, fax);
    s.rk_d = with_rope_effect(one_hinge(fh1k, t1, d, beta, my_rk), fax);
    const double je =
        1.05 * fh1k * t2 * d / (1.0 + 2.0 * beta) *
        (std::sqrt(2.0 * beta * beta * (1.0 + beta) + 4.0 * beta * (1.0 + 2.0 * beta) * my_rk / (fh1k * d * t2 * t2)) -
         beta);
    s.rk_e = with_rope_effect(je, fax);
    s.rk_f = with_rope_effect(two_hinges(fh1k, d, beta, my_rk), fax);
    // The four hinge modes are compared first and then against a and b, so on equal values the
    // earlier argument wins.
    const float hinges = min_of(4, s.rk_c, s.rk_d, s.rk_e, s.rk_f);
    return min_of(3, hinges, s.rk_a, s.rk_b);
}

// rk_h takes half of fh2k t2 d because the middle member t2 serves both shear planes.
float double_shear_modes(DesignState& s, float fax) {
    const double fh1k = s.fh1k, fh2k = s.fh2k, beta = s.beta;
    const double t1 = s.t1, t2 = s.t2, d = s.bolt_diameter, my_rk = s.my_rk;
    s.fax_rk = fax;
    s.rk_g = static_cast<float>(fh1k * t1 * d);
    s.rk_h = static_cast<float>(0.5 * fh2k * t2 * d);
    s.rk_j = with_rope_effect(one_hinge(fh1k, t1, d, beta, my_rk), fax);
    s.rk_k = with_rope_effect(two_hinges(fh1k, d, beta, my_rk), fax);
    const float hinges = min_of(2, s.rk_j, s.rk_k);
    return min_of(3, hinges, s.rk_g, s.rk_h);
}

// An unknown code returns before anything is written. Otherwise the steps run in order: k90, the
// case's thicknesses and angles, embedment, Fax, then the modes.
float bolt_capacity(DesignState& s) {
    const ShearCase* c = find_shear_case(s.shear_code);
    if (!c) return s.fv_rk;
    s.k90 = k90_for(s.bolt_diameter);
    setup_shear_case(s);
    // The angles are recomputed from the case in radians here, not read back from angle_1 and
    // angle_2.
    embedment(s, degrees_of(c->angle_1, s.alpha) / kDegreesPerRadian,
              degrees_of(c->angle_2, s.alpha) / kDegreesPerRadian);
    const float fax = bolt_values(s);
    s.fv_rk = c->double_shear ? double_shear_modes(s, fax) : single_shear_modes(s, fax);
    return s.fv_rk;
}

}  // namespace lodrex
