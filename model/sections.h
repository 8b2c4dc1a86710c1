// Standard cross-sections of sawn and glued laminated timber. Files store the row positions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/design_state.h"

namespace lodrex {

struct Section {
    float b;
    float h;
    std::string text;  // list text, e.g. "73 x 198" or "90 x  90"
};

// The standard sections of the member kind.
const std::vector<Section>& section_list(MemberKind member_kind);

std::optional<Section> lookup_section(MemberKind member_kind, int row);

// Sets b and h of member 1 or 2 from the row of the kind's list; an unknown row changes nothing.
// Returns whether it changed them.
bool section_of(DesignInputs& s, MemberKind member_kind, int member, int row);

}  // namespace lodrex
