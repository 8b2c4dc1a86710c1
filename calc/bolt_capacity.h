// Characteristic capacity of one bolt per shear plane, fv_rk, from the Johansen failure modes
// (single shear a..f, double shear g, h, j, k) with the rope effect of the bolt's withdrawal
// capacity. Every intermediate value is kept in the design state for the detail sheet and the
// report.
#pragma once

#include <span>
#include <string_view>

#include "model/design_state.h"

namespace lodrex {

// Force-to-grain angle of a member in a shear case.
enum class GrainAngle { zero, alpha, right };  // 0, the angle alpha between the members, 90

// Which member acts as t1 and which as t2 for one shear code, at which angles to the grain they
// are loaded, and the texts printed before t1 and t2 (their trailing blanks are part of them).
struct ShearCase {
    const char* code;  // "t.s"
    bool double_shear;  // modes g, h, j, k instead of a..f
    int t1_member;  // 1: t1 = b1, 2: t1 = b2
    int t2_member;
    GrainAngle angle_1;  // of the member acting as t1
    GrainAngle angle_2;  // of the member acting as t2
    const char* t1_label;
    const char* t2_label;
};

std::span<const ShearCase> all_shear_cases();
const ShearCase* find_shear_case(std::string_view shear_code);

// 1.35 + 0.015 d, for every timber class and kind.
float k90_for(float d);

// Sets t1, t2, their labels and angle_1, angle_2 (degrees) for the present shear code.
// Returns the case, or nullptr (and changes nothing) for a code outside the table.
const ShearCase* setup_shear_case(DesignState& s);

// fh0k, fh1k, fh2k and beta from the two force-to-grain angles in radians (reads k90, d, density).
void embedment(DesignState& s, double phi_1, double phi_2);

// my_rk, bolt_tensile and washer_bearing; returns Fax, the smaller of the last two.
float bolt_values(DesignState& s);

// The mode values of one shear kind; each returns their minimum. They read fh1k, fh2k, beta,
// t1, t2, d and my_rk from the state and take Fax for the rope effect.
float single_shear_modes(DesignState& s, float fax);
float double_shear_modes(DesignState& s, float fax);

// The whole computation for the present shear code; stores and returns fv_rk in newtons.
// An unknown shear code leaves every field as it was and returns the previous fv_rk.
float bolt_capacity(DesignState& s);

}  // namespace lodrex
