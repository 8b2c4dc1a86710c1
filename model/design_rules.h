// The rules the inputs keep whoever changes them: the window's handlers and `lodrex new` build
// designs through these, so a combination the window could never produce cannot be made here.
// The new-project defaults are apply_new_project_defaults (design_state.h).
#pragma once

#include <optional>

#include "model/design_state.h"

namespace lodrex {

// The angle a connection type fixes: types 4 and 5 join the members at right angles; types 1
// to 3 leave alpha to the engineer.
std::optional<float> fixed_alpha(int connection_type);

// The doubled member for a wish per member; nothing when both are wished, as at most one
// member can be doubled.
std::optional<Doubled> doubled_member(bool member_1, bool member_2);

// Another connection type (1..5) starts a fresh connection: both members single, he from the
// layout again, the first spacing, and alpha 27 degrees or the type's fixed angle. The
// project's texts, the fasteners, the timber and the load stay.
void set_connection_type(DesignInputs& in, int type);

// Doubling member 1 or 2 makes the other single; making the doubled member single leaves
// neither doubled, making the other one single changes nothing.
void set_member_doubled(DesignInputs& in, int member, bool doubled);

// Bolts with toothed-plate connectors or bolts only. Choosing connectors starts from the
// second connector (D62); bolts only keep the last connector for a later choice.
void set_fasteners(DesignInputs& in, bool connectors);

// Another bolt or bolt count starts from the first spacing.
void set_bolt(DesignInputs& in, int bolt_index);
void set_bolt_count(DesignInputs& in, int bolt_count_index);

// A timber kind starts from standard sections, two usual rows of its list: sawn 36 x 123 and
// 48 x 198, glulam 90 x 315 and 90 x 360. The other kind's rows and both class choices stay.
void set_timber_kind(DesignInputs& in, MemberKind kind);

// The row of member 1 or 2 in the present kind's list of standard sections.
void set_section_row(DesignInputs& in, int member, int row);

// The load keeps its size and takes the direction.
void set_load_direction(DesignInputs& in, bool compression);

}  // namespace lodrex
